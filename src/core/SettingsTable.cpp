/*
 * Describes the program's settings as rows of key, type, default text and the place that holds the
 * value. The table, the key index and the load order are each built on first use and kept for the
 * whole run; the index stores positions in the table and the load order stores addresses, so the
 * table must stay unchanged once built. Defaults remain text until defaultValue() converts them by
 * the row's type. The utility and browser tables stand apart and refer to settings by key.
 */
#include "core/SettingsTable.h"
#include "platform/AppPaths.h"

#include <QHash>
#include <cstring>

namespace SettingsTable {

namespace {
// The short builders serve rows whose value sits in a named control; the fields they leave out
// keep the defaults of Row.
Row b(const char* key, const char* def, const char* control) {
    return {key, Type::Bool, def, Holder::Control, control};
}
Row s(const char* key, const char* def, const char* control) {
    return {key, Type::String, def, Holder::Control, control};
}
// The default must be written in decimal, because defaultValue() reads it with a plain toInt():
// "255" gives 255, while "0xFF" would give 0.
Row c(const char* key, const char* def, const char* control) {
    return {key, Type::Colour, def, Holder::Control, control};
}
// The default is fixed at "1", so a bar listed this way is shown unless a stored value says
// otherwise.
Row visible(const char* key, const char* widget) {
    return {key, Type::Bool, "1", Holder::MainVisible, widget};
}
// The -1 fills the place where ListItem rows give an item number; it has to be written out to
// reach the field after it.
Row check(const char* key, const char* def, const char* item, After after = After::None) {
    return {key, Type::Bool, def, Holder::MainCheck, item, -1, after};
}

// clang-format off
QVector<Row> build() {
    // A key may appear only once: find() would answer the last of two equal keys, and the earlier
    // row could no longer be reached by key. The order counts too, as loadOrder() follows it
    // except for UserDir.
    return {
        check("Read_Only", "0", "Readonly1", After::ReadOnly),
        visible("ToolBar", "ToolBar1"),
        visible("HTMLBar", "JvToolBar2"),
        visible("CompBar", "JvPanel1"),
        visible("StatusBar", "StatusBar1"),
        check("ToolBarCB", "1", "vistoolbar1"),
        check("HTMLBarCB", "1", "HTML2"),
        check("CompBarCB", "1", "viscomp"),
        check("StatusBarCB", "1", "visstatusbar1"),
        check("PopupMenuStd", "1", "StandPM"),
        check("PopupMenuSys", "0", "SysPM", After::PopupMenu),
        b("Syntax", "0", "CheckBox1"),
        b("SmartTab", "1", "CheckBox2"),
        b("DoubleLine", "0", "CheckBox3"),
        b("Wizard", "1", "CheckBox4"),
        b("CloseQuery", "1", "CheckBox5"),
        b("NewPageOnStartWizard", "0", "CheckBox6"),
        b("StartWindows", "0", "CheckBox7"),
        b("DragDrop", "1", "CheckBox8"),
        b("BracketTag", "1", "CheckBox9"),
        b("RightMargin", "1", "CheckBox10"),
        b("CursorEOF", "0", "CheckBox11"),
        b("BigHint", "0", "CheckBox12"),
        b("VIS1", "1", "CheckBox13"),
        b("VIS2", "1", "CheckBox14"),
        b("VIS3", "1", "CheckBox15"),
        b("VIS4", "1", "CheckBox16"),
        b("VIS5", "1", "CheckBox17"),
        b("VIS6", "1", "CheckBox18"),
        b("VIS7", "1", "CheckBox19"),
        b("VIS8", "1", "CheckBox20"),
        b("VIS9", "1", "CheckBox21"),
        b("VIS10", "1", "CheckBox22"),
        b("VIS11", "1", "CheckBox23"),
        b("MultiLineTempl", "0", "CheckBox24"),
        b("StartWizard", "0", "CheckBox25"),
        b("OpenWizard", "0", "CheckBox26"),
        b("Ut1", "0", "CheckBox27"),
        b("Ut2", "0", "CheckBox28"),
        b("Ut3", "0", "CheckBox29"),
        b("Ut4", "0", "CheckBox30"),
        b("UtEnabled", "0", "CheckBox31"),
        b("Browser1", "0", "CheckBox32"),
        b("Browser2", "0", "CheckBox33"),
        b("Browser3", "0", "CheckBox34"),
        b("Browser4", "0", "CheckBox35"),
        b("LoadPlugins", "1", "CheckBox36"),
        b("TabTop", "1", "RadioButton1"),
        b("TabDown", "0", "RadioButton2"),
        b("TabLeft", "0", "RadioButton3"),
        b("TabRight", "0", "RadioButton4"),
        b("Mode1", "0", "M1"),
        b("Mode2", "0", "M2"),
        b("Mode3", "1", "M3"),
        b("RegisterSysMenu", "0", "RegisterSysMenu"),
        b("RegisterSysMenu2", "0", "RegisterSysMenu2"),
        b("RegisterSysMenu3", "0", "RegisterSysMenu3"),
        b("RegisterSysMenu4", "0", "RegisterSysMenu4"),
        b("RegisterSysMenu5", "0", "RegisterSysMenu5"),
        {"LinksReg0", Type::Bool, "0", Holder::ListItem, "CheckListBox1", 0},
        {"LinksReg1", Type::Bool, "0", Holder::ListItem, "CheckListBox1", 1},
        {"LinksReg2", Type::Bool, "0", Holder::ListItem, "CheckListBox1", 2},
        {"LinksReg3", Type::Bool, "0", Holder::ListItem, "CheckListBox1", 3},
        {"Font", Type::String, "Courier New", Holder::Control, "FontComboBox1", -1, After::Font},
        c("Color1", "16711680", "COL1"),
        c("Color2", "255", "COL2"),
        c("Color3", "32768", "COL3"),
        c("Color4", "16711935", "COL4"),
        c("Color5", "33023", "COL5"),
        c("Color6", "16776960", "COL6"),
        c("Color7", "65535", "COL7"),
        c("ColorCurLine", "8454143", "JvColorComboBox1"),
        // The reset leaves the scheme the user applied.
        {"Scheme", Type::Int, "0", Holder::Scheme, "", -1, After::None, false},
        s("SyntaxType", "HTML", "ComboBox1"),
        s("PagesMask", "*.html;*.htm;*.hta", "Edit1"),
        s("UserMask", "*.*", "Edit2"),
        s("Ut1Name", "", "Edit3"),
        s("Ut1Path", "", "Edit4"),
        s("Ut2Name", "", "Edit5"),
        s("Ut2Path", "", "Edit6"),
        s("Ut3Name", "", "Edit7"),
        s("Ut3Path", "", "Edit8"),
        s("Ut4Name", "", "Edit9"),
        s("Ut4Path", "", "Edit10"),
        s("UserDir", "@UserDir", "UserDirEdit"),
        s("Browser1Name", "", "Edit11"),
        s("Browser1Path", "", "Edit12"),
        s("Browser2Name", "", "Edit13"),
        s("Browser2Path", "", "Edit14"),
        s("Browser3Name", "", "Edit15"),
        s("Browser3Path", "", "Edit16"),
        s("Browser4Name", "", "Edit17"),
        s("Browser4Path", "", "Edit18"),
        s("UserName", "Пользователь", "EditName"),
        s("UserEMail", "", "EditEMail"),
        // The Flash player's download addresses, for the pages that embed a Flash movie.
        {"FlashCodebase", Type::String,
         "http://download.macromedia.com/pub/shockwave/cabs/flash/swflash.cab#version=6,0,29,0", Holder::FileOnly, ""},
        {"FlashPluginsPage", Type::String, "http://www.macromedia.com/go/getflashplayer", Holder::FileOnly, ""},
        // The maker's mail address and web site, for "Помощь" and the about dialog.
        {"MakerEMail", Type::String, "pagelor@dorvane.example", Holder::FileOnly, ""},
        {"MakerSite", Type::String, "https://dorvane.example/pagelor/", Holder::FileOnly, ""},
    };
}
// clang-format on

QVector<const Row*> buildLoadOrder() {
    // Gives the rows in table order, with UserDir moved up to stand right after UserMask. The
    // table has UserMask, Ut1Name and so on to Ut4Path, then UserDir; here it is UserMask,
    // UserDir, Ut1Name.
    QVector<const Row*> out;
    // Taken by reference, since the pointers collected below must point into the lasting table and
    // not into a local copy.
    const QVector<Row>& all = rows();
    const Row* userDir = nullptr;
    for (const Row& r : all)
        if (std::strcmp(r.key, "UserDir") == 0) userDir = &r;
    for (const Row& r : all) {
        // Skipped at its own place, or the row would be listed twice.
        if (&r == userDir) continue;
        out.append(&r);
        // Relies on both keys being in the table: without UserMask the UserDir row would drop out
        // of the order, and without UserDir a null pointer would be added.
        if (std::strcmp(r.key, "UserMask") == 0) out.append(userDir);
    }
    return out;
}
} // namespace

// The static table is const, so its rows do not move and the pointers given out by find(),
// rowOfControl() and loadOrder() hold for the rest of the run.
const QVector<Row>& rows() {
    static const QVector<Row> table = build();
    return table;
}

const QVector<const Row*>& loadOrder() {
    static const QVector<const Row*> order = buildLoadOrder();
    return order;
}

const char* section() {
    return "Settings";
}

// Matches the key exactly, case included, and returns nullptr for an unknown one. The index is
// filled from rows() at the first call.
const Row* find(const QString& key) {
    static const QHash<QString, qsizetype> index = [] {
        QHash<QString, qsizetype> h;
        // The keys are plain ASCII, so Latin-1 reads them correctly.
        for (qsizetype i = 0; i < rows().size(); ++i)
            h.insert(QString::fromLatin1(rows().at(i).key), i);
        return h;
    }();
    const auto it = index.constFind(key);
    return it == index.constEnd() ? nullptr : &rows().at(*it);
}

// Walks the table, as only keys are indexed. Rows with another kind of holder do not count:
// "FontComboBox1" finds the Font row, but "CheckListBox1" gives nullptr although four rows name
// it.
const Row* rowOfControl(const QString& control) {
    for (const Row& r : rows())
        if (r.holder == Holder::Control && control == QLatin1String(r.holderName)) return &r;
    return nullptr;
}

QVariant defaultValue(const Row& r) {
    // Default texts can hold Cyrillic, such as "Пользователь", so they are decoded as UTF-8.
    const QString def = QString::fromUtf8(r.def);
    // The type of the result follows the row: bool, int or QString. Text rows leave the switch and
    // are handled below it.
    switch (r.type) {
    case Type::Bool:
        // Only the exact text "1" is true; "true" or an empty text would give false.
        return def == QLatin1String("1");
    case Type::Int:
    case Type::Colour:
        return def.toInt();
    case Type::String:
        break;
    }
    // "@UserDir" is a marker for a path known only at run time, which the constant table cannot
    // hold. The folder name is appended as it is, so dataDir() has to end with a separator.
    if (def == QLatin1String("@UserDir")) return AppPaths::dataDir() + QStringLiteral("UserTemplates");
    return def;
}

// An invalid QVariant sets an unknown key apart from a setting whose default is false, 0 or an
// empty text.
QVariant defaultValue(const QString& key) {
    const Row* r = find(key);
    return r ? defaultValue(*r) : QVariant();
}

// clang-format off
const QVector<ProgramSlot>& utilities() {
    // The first three texts of an entry are keys of the settings table, so a key renamed there
    // must be renamed here as well. The entries stand in slot order, which utility() depends on.
    static const QVector<ProgramSlot> table = {
        {"Ut1", "Ut1Name", "Ut1Path", "SpeedButton1", "u1", nullptr},
        {"Ut2", "Ut2Name", "Ut2Path", "SpeedButton2", "u2", nullptr},
        {"Ut3", "Ut3Name", "Ut3Path", "SpeedButton3", "u3", nullptr},
        {"Ut4", "Ut4Name", "Ut4Path", "SpeedButton4", "u4", nullptr},
    };
    return table;
}

const QVector<ProgramSlot>& browsers() {
    // Laid out like the utilities. The last field is null in all entries but the first, so it
    // needs a test before use.
    static const QVector<ProgramSlot> table = {
        {"Browser1", "Browser1Name", "Browser1Path", "SpeedButton5", "b1", "sepopen"},
        {"Browser2", "Browser2Name", "Browser2Path", "SpeedButton6", "b2", nullptr},
        {"Browser3", "Browser3Name", "Browser3Path", "SpeedButton7", "b3", nullptr},
        {"Browser4", "Browser4Name", "Browser4Path", "SpeedButton8", "b4", nullptr},
    };
    return table;
}
// clang-format on

const ProgramSlot* utility(int slot) {
    // Slots count from 1 and the table from 0: slot 4 is the entry at index 3, while 0, 5 and
    // negative numbers give nullptr.
    return slot >= 1 && slot <= utilities().size() ? &utilities().at(slot - 1) : nullptr;
}

const ProgramSlot* browser(int slot) {
    // Counted like the utilities, so slot 1 is the Browser1 entry; the range test comes before
    // at(), which must not get an index outside the table.
    return slot >= 1 && slot <= browsers().size() ? &browsers().at(slot - 1) : nullptr;
}

} // namespace SettingsTable
