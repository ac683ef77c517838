#pragma once
#include <QString>

class QAction;
class QWidget;
class Workbench;

// Main-window components by name, as the settings reach them: menu items (named separators
// included), tool buttons sitting on a tool bar, and plain widgets.
namespace MainItems {
QAction* action(Workbench& wb, const QString& name);
// Shows or hides a menu item, a tool-bar button (through its tool-bar action) or a widget.
void setShown(Workbench& wb, const QString& name, bool on);
bool isShown(Workbench& wb, const QString& name);
void setEnabled(Workbench& wb, const QString& name, bool on);
void setChecked(Workbench& wb, const QString& name, bool on);
bool isChecked(Workbench& wb, const QString& name);
} // namespace MainItems
