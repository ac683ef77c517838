#pragma once
#include <QString>

class QAction;
class QWidget;
class Workbench;

// Main-window components by name, as the settings reach them: a menu item (a named separator
// included) or a widget, a tool button through its place on the bar. A name that is neither
// is logged.
namespace MainItems {
QAction* action(Workbench& wb, const QString& name);
void setShown(Workbench& wb, const QString& name, bool on);
bool isShown(Workbench& wb, const QString& name);
void setEnabled(Workbench& wb, const QString& name, bool on);
void setChecked(Workbench& wb, const QString& name, bool on);
bool isChecked(Workbench& wb, const QString& name);
} // namespace MainItems
