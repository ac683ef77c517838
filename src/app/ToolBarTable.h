#pragma once
#include <QVector>

// The tool bars and the component panel as data, one row per button in bar order.
namespace ToolBarTable {

struct Button {
    const char* bar;          // "ToolBar1", "JvToolBar2", "JvPanel1", or another page's bar
    const char* name;         // objectName of the button ("" for a separator)
    const char* caption;      // text of the button (the bars show images only)
    const char* hint;         // tool tip; a "|" splits it into tool tip and status-bar text
    const char* handler;      // handler run on a click ("bold1Click"), "" for none
    const char* dropDownMenu; // objectName of a menu shown from the button's drop-down, or ""
    const char* icon;         // freedesktop icon-theme name, or ""
    bool separator;
    bool hidden = false;    // not shown at start (shown later by a setting)
    bool checkable = false; // a button that stays down
    bool checked = false;
};

const QVector<Button>& buttons();

} // namespace ToolBarTable
