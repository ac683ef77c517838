#pragma once
#include "core/StartupProgress.h"

#include <QElapsedTimer>
#include <QList>
#include <QPair>
#include <QPixmap>
#include <QWidget>

class QLabel;
class QProgressBar;

// The splash window: a picture, one line of text and a progress bar, repainted at once after
// every change because no event loop runs during start-up.
class SplashScreen : public QWidget, public StartupProgress {
    Q_OBJECT
public:
    explicit SplashScreen(bool visible = true);

    void step(int bar, const QString& text) override;
    void setText(const QString& text) override;
    int bar() const;
    QString text() const;

private:
    void paintEvent(QPaintEvent*) override;
    static QPixmap picture(QSize size, qreal ratio);
    void showChanges();
    QPixmap m_picture;
    static constexpr int kFrameMs = 16;
    QElapsedTimer m_shown; // since the last repaint
    int m_value = 0;
    QString m_text = QStringLiteral("Инициализация");
    QLabel* m_label;
    QProgressBar* m_bar;
    bool m_visible;
};
