#pragma once
#include <QString>
#include <QVariant>
#include <QVector>

// Settings.ini, section "Settings": one row per key, in the order the keys are written. The
// load walks the same rows (with "UserDir" read right after "UserMask"). The table is the one
// place that names each key's type, default and the component that shows it.
namespace SettingsTable {

enum class Type { Bool, Int, Colour, String };

enum class Holder {
    Control,     // a control of the settings dialog (check box, radio button, edit, colour button, ...)
    ListItem,    // an item of the check list CheckListBox1 (index)
    MainVisible, // visibility of a main-window widget
    MainCheck,   // check mark of a main-window menu item
    Scheme,      // the dialog's scheme index
    FileOnly,    // no control: kept in the file for the program's own use
};

// What runs after a main-window item got its value at load.
enum class After { None, ReadOnly, PopupMenu, Font };

struct Row {
    const char* key;
    Type type;
    const char* def; // default as written; "@UserDir" for the user-template folder
    Holder holder;
    const char* holderName; // control / item name
    int index = -1;         // CheckListBox1 item
    After after = After::None;
    bool reset = true; // "По умолчанию" puts it back to its default
};

const QVector<Row>& rows();
// The rows of rows() in load order.
const QVector<const Row*>& loadOrder();
const char* section();
// The row of a key (exact spelling), or null.
const Row* find(const QString& key);
// The row a dialog control holds (CheckBox4 -> "Wizard"), or null.
const Row* rowOfControl(const QString& control);
// A row's default as a value of its type: bool, int (colours too) or QString.
QVariant defaultValue(const Row& r);
// The default of a key; invalid for an unknown key.
QVariant defaultValue(const QString& key);

// A utility or browser slot of the page "Программы": its three keys and its components.
struct ProgramSlot {
    const char* enabled;    // the row's check box: the item is shown
    const char* name;       // the item's caption
    const char* path;       // the program it starts
    const char* pickButton; // "..." beside the path
    const char* item;       // the main-window item
    const char* separator;  // shown and hidden with the item, or null
};
const QVector<ProgramSlot>& utilities();
const QVector<ProgramSlot>& browsers();
// Slots are numbered 1..4; null outside.
const ProgramSlot* utility(int slot);
const ProgramSlot* browser(int slot);

} // namespace SettingsTable
