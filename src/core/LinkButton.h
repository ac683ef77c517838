#pragma once
#include <QPushButton>

// A text link ("По умолчанию", "Поиск браузеров..."): blue and underlined, red under the mouse,
// hand cursor; a click is a button click. Painted by hand: no style sheet to polish.
class LinkButton : public QPushButton {
    Q_OBJECT
public:
    LinkButton(const QString& name, const QString& text, bool bold, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    bool isHot() const { return m_hot; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    bool m_hot = false;
};
