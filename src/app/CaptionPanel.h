#pragma once
#include <QFrame>

class QLabel;
class QToolButton;
class QVBoxLayout;

// A panel with a caption bar and a close button ("  История событий" and its "Закрыть").
class CaptionPanel : public QFrame {
    Q_OBJECT
public:
    CaptionPanel(const QString& name, const QString& caption, const QString& closeName,
                 const QString& closeHint, QWidget* parent = nullptr);
    void setContent(QWidget* w);
    QToolButton* closeButton() const { return m_close; }
    QLabel* captionLabel() const { return m_caption; }

private:
    QLabel* m_caption;
    QToolButton* m_close;
    QVBoxLayout* m_layout;
};
