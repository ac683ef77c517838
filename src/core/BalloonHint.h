#pragma once
#include <QObject>
#include <QPointer>

class QFrame;
class QLabel;
class QTimer;

// Balloon hints for the whole application: while active, a widget's tool tip shows in a
// styled balloon with a header ("Подсказка Pagelor"), an icon and a close button.
class BalloonHint : public QObject {
    Q_OBJECT
public:
    explicit BalloonHint(QObject* parent = nullptr);
    ~BalloonHint() override;

    void setActive(bool on);
    bool isActive() const { return m_active; }
    QString header() const { return m_header; }

    // Shows the balloon with a text near a global position; hides it on an empty text.
    void showHint(const QString& text, const QPoint& globalPos);
    void hideHint();
    QFrame* balloon() const { return m_balloon; }
    QString text() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();

    bool m_active = false;
    QString m_header;
    QPointer<QFrame> m_balloon;
    QLabel* m_text = nullptr;
    QTimer* m_hide = nullptr;
};
