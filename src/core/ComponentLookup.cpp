/*
 * Finds a form's widgets by object name, reports missing ones to the log, and shows or hides
 * widgets. setShown() and isShown() both ask toolBarSlot() first, so they work on the same flag,
 * the action's or the widget's.
 */
#include "core/ComponentLookup.h"

#include <QAction>
#include <QQueue>
#include <QToolBar>
#include <QWidget>

Q_LOGGING_CATEGORY(lcWiring, "pagelor.wiring")

namespace Components {

void reportMissing(const QString& name, const QString& form) {
    qCWarning(lcWiring).noquote() << "no component" << name << "in" << form;
}

QWidget* findInForm(QWidget* form, const QString& name) {
    if (!form) return nullptr;
    // Breadth first, like findChild, but without entering other windows.
    QQueue<const QObject*> queue;
    queue.enqueue(form);
    while (!queue.isEmpty()) {
        const QObject* o = queue.dequeue();
        for (QObject* child : o->children()) {
            auto* w = qobject_cast<QWidget*>(child);
            // A window is not queued, so nothing below it is searched either.
            if (!w || w->isWindow()) continue;
            if (w->objectName() == name) return w;
            queue.enqueue(w);
        }
    }
    return nullptr;
}

QAction* toolBarSlot(QWidget* w) {
    auto* bar = w ? qobject_cast<QToolBar*>(w->parentWidget()) : nullptr;
    if (!bar) return nullptr;
    const QList<QAction*> all = bar->actions();
    for (QAction* a : all)
        if (bar->widgetForAction(a) == w) return a;
    return nullptr;
}

void setShown(QWidget* w, bool on) {
    if (!w) return;
    // Hiding a widget on a tool bar alone does not stick: the bar shows it again.
    if (QAction* slot = toolBarSlot(w))
        slot->setVisible(on);
    else
        w->setVisible(on);
}

bool isShown(QWidget* w) {
    if (!w) return false;
    if (QAction* slot = toolBarSlot(w)) return slot->isVisible();
    // isHidden() rather than isVisible(): a widget not hidden itself counts as shown even while
    // its form is not on screen yet.
    return !w->isHidden();
}

} // namespace Components
