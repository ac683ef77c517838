#pragma once
#include <QObject>
#include <functional>

class QWidget;

// For the start-up benchmark: calls back once the window has been painted for the first time
// (every widget of that first repaint drawn and the window flushed).
class FirstPaintWatch : public QObject {
    Q_OBJECT
public:
    FirstPaintWatch(QWidget* window, std::function<void()> painted);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    std::function<void()> m_painted;
    bool m_seen = false;
};
