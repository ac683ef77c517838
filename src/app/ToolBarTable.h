#pragma once
#include <QString>
#include <QStringList>
#include <QVector>

// The tool bars and the component panel as data, one row per button in bar order.
namespace ToolBarTable {

struct Button {
    const char* bar;     // "ToolBar1", "JvToolBar2", "JvPanel1", or another page's bar
    const char* name;    // objectName of the button ("" for a separator)
    const char* caption; // text of the button (the bars show images only)
    const char* hint;    // tool tip; a "|" splits it into tool tip and status-bar text
    // The menu item whose command the button shows ("bold1"): the button runs it and follows
    // its enabled and checked state. "" for a button with a command of its own, which runs
    // name + "Click".
    const char* item;
    const char* dropDownMenu; // objectName of a menu shown from the button's drop-down, or ""
    const char* icon;         // freedesktop icon-theme name, or ""
    bool separator;
    bool hidden = false;    // not shown at start (shown later by a setting)
    bool checkable = false; // a button that stays down
    bool checked = false;
    bool menuOnly = false; // no command: the button only opens its drop-down menu
    // The menu the button is shown and hidden with; by default its drop-down menu.
    const char* shownWith = "";
};

const QVector<Button>& buttons();
// The icon names of the buttons, each once.
QStringList iconNames();

// The handler of a button with a command of its own (name + "Click"); "" for one that shows a
// menu item's command or only opens a menu.
QString ownHandler(const Button& b);
// The menu the button is shown and hidden with, or "".
QString shownWith(const Button& b);

} // namespace ToolBarTable
