#include "settings/MainItems.h"
#include "core/Workbench.h"

#include <QAction>
#include <QToolBar>
#include <QWidget>

namespace MainItems {

namespace {
// The action a tool bar keeps for a widget placed on it: its visibility is the widget's.
QAction* toolBarAction(QWidget* w) {
    auto* bar = w ? qobject_cast<QToolBar*>(w->parentWidget()) : nullptr;
    if (!bar) return nullptr;
    const QList<QAction*> all = bar->actions();
    for (QAction* a : all)
        if (bar->widgetForAction(a) == w) return a;
    return nullptr;
}
} // namespace

QAction* action(Workbench& wb, const QString& name) {
    if (QAction* a = wb.action(name)) return a;
    // Named separators are not in the main window's item list.
    QWidget* win = wb.window();
    return win ? win->findChild<QAction*>(name) : nullptr;
}

void setShown(Workbench& wb, const QString& name, bool on) {
    if (QAction* a = action(wb, name)) {
        a->setVisible(on);
        return;
    }
    QWidget* w = wb.widget(name);
    if (!w) return;
    if (QAction* a = toolBarAction(w)) a->setVisible(on);
    else w->setVisible(on);
}

bool isShown(Workbench& wb, const QString& name) {
    if (QAction* a = action(wb, name)) return a->isVisible();
    QWidget* w = wb.widget(name);
    if (!w) return false;
    if (QAction* a = toolBarAction(w)) return a->isVisible();
    return !w->isHidden();
}

void setEnabled(Workbench& wb, const QString& name, bool on) {
    if (QAction* a = action(wb, name)) a->setEnabled(on);
    else if (QWidget* w = wb.widget(name)) w->setEnabled(on);
}

void setChecked(Workbench& wb, const QString& name, bool on) {
    if (QAction* a = action(wb, name)) a->setChecked(on);
}

bool isChecked(Workbench& wb, const QString& name) {
    QAction* a = action(wb, name);
    return a && a->isChecked();
}

} // namespace MainItems
