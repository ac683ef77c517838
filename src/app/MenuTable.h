#pragma once
#include <QString>
#include <QVector>

// The main menus as data. One row per item, in menu order; a row's parent is the objectName of
// the menu (or submenu item) it belongs to. Top-level menus have parent "" and kind Submenu.
namespace MenuTable {

enum class Kind { Item, Check, Radio, Submenu, Separator };

struct Row {
    const char* bar;      // menu bar: "MainMenu1" (source page), or the bar of another page
    const char* parent;   // parent menu's objectName, "" for a top-level menu
    const char* name;     // objectName of the QAction / QMenu ("" allowed for separators)
    const char* caption;  // exact caption; "-" for a separator
    const char* shortcut; // QKeySequence portable text ("Ctrl+Alt+Z", "F7"), "" for none
    Kind kind;
    const char* handler; // handler run on trigger; nullptr for the usual name + "Click"
    bool checked;        // initial check mark (check and radio items)
    bool visible;        // false for hidden items that keep working through their shortcut
    const char* group;   // radio group name, "" for none
};

const QVector<Row>& rows();

// The handler a row runs: its own name + "Click" unless the row names another; none for
// submenus and separators.
QString handler(const Row& row);

} // namespace MenuTable
