/*
 * Waits as an event filter for the widget's first Show event, sets the font there once and then
 * removes itself.
 */
#include "core/DeferredFont.h"

#include <QEvent>
#include <QWidget>

DeferredFont::DeferredFont(QWidget* widget, const QFont& font) : QObject(widget), m_font(font) {
    widget->installEventFilter(this);
}

bool DeferredFont::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        auto* w = static_cast<QWidget*>(watched);
        w->removeEventFilter(this);
        w->setFont(m_font);
        deleteLater();
    }
    return false;
}
