#pragma once
#include <QVector>

// The library panel's lists and tree as data: each component, its context menu and the
// handlers of its commands (run by the menu items and by a double click).
namespace LibraryLists {

struct List {
    const char* widget;
    const char* menu;
    const char* open;
    const char* addToText;
    const char* run;
    const char* remove;
    const char* refresh;
    bool doubleClickAdds; // a double click pastes the item instead of opening it
};

struct Tree {
    const char* widget;
    const char* menu;
    const char* open;
    const char* addToText;
    const char* run;
};

const QVector<List>& lists();
const Tree& scriptTree();

} // namespace LibraryLists
