/*
 * Reads and sets main-window items by name. For visibility and enabling, an action of that name is
 * tried first and a widget second; check marks exist on actions alone, so those two functions have
 * no widget branch.
 */
#include "settings/MainItems.h"
#include "core/ComponentLookup.h"
#include "core/Workbench.h"

#include <QAction>
#include <QWidget>

namespace MainItems {

QAction* action(Workbench& wb, const QString& name) {
    return wb.action(name);
}

void setShown(Workbench& wb, const QString& name, bool on) {
    // Hiding the action removes it from each menu and bar that holds it.
    if (QAction* a = wb.findAction(name))
        a->setVisible(on);
    else
        Components::setShown(wb.widget(name), on);
}

bool isShown(Workbench& wb, const QString& name) {
    if (QAction* a = wb.findAction(name)) return a->isVisible();
    return Components::isShown(wb.widget(name));
}

void setEnabled(Workbench& wb, const QString& name, bool on) {
    if (QAction* a = wb.findAction(name))
        a->setEnabled(on);
    else if (QWidget* w = wb.widget(name))
        w->setEnabled(on);
}

void setChecked(Workbench& wb, const QString& name, bool on) {
    if (QAction* a = wb.action(name)) a->setChecked(on);
}

bool isChecked(Workbench& wb, const QString& name) {
    QAction* a = wb.action(name);
    // A missing action reads as unchecked.
    return a && a->isChecked();
}

} // namespace MainItems
