#pragma once
#include <QVector>

// Settings.ini, section "Settings": one row per key, in the order the keys are written. The
// load walks the same rows (with "UserDir" read right after "UserMask").
namespace SettingsTable {

enum class Type { Bool, Int, Colour, String };

enum class Holder {
    Control,     // a control of the settings dialog (check box, radio button, edit, colour button, ...)
    ListItem,    // an item of the check list CheckListBox1 (index)
    MainVisible, // visibility of a main-window widget
    MainCheck,   // check mark of a main-window menu item
    Scheme,      // the dialog's scheme index
};

// What runs after a main-window item got its value at load.
enum class After { None, ReadOnly, PopupMenu, Font };

struct Row {
    const char* key;
    Type type;
    const char* def;    // default as written; "@UserDir" for the user-template folder
    Holder holder;
    const char* holderName; // control / item name
    int index = -1;         // CheckListBox1 item
    After after = After::None;
};

const QVector<Row>& rows();
// The rows in load order.
const QVector<Row>& loadOrder();
const char* section();

} // namespace SettingsTable
