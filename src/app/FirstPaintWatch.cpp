#include "app/FirstPaintWatch.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

FirstPaintWatch::FirstPaintWatch(QWidget* window, std::function<void()> painted)
    : QObject(window), m_window(window), m_painted(std::move(painted)) {
    qApp->installEventFilter(this);
}

bool FirstPaintWatch::eventFilter(QObject* watched, QEvent* event) {
    if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == m_window) {
        // The paint of one widget: the rest of the window and the flush follow before the event
        // loop gets to a timer.
        m_seen = true;
        qApp->removeEventFilter(this);
        QTimer::singleShot(0, this, m_painted);
    }
    return QObject::eventFilter(watched, event);
}
