#pragma once
#include <QVector>

// The page "Интеграция" and the autorun box on this desktop: which files each control writes
// and takes back, in the order "OK" applies them. Paths are below the row's folder.
namespace IntegrationTable {

enum class Trigger {
    Live,  // acts the moment the setting changes (and at start-up)
    Ok,    // applied in both directions by "OK"
    Click, // a link: acts once
};

enum class Action {
    File,            // a generated file, there while the setting is on
    ProgramEntry,    // Pagelor's own entry, shared by several settings: there while one needs it
    SourceViewer,    // kept in the program's registry store only: no desktop has such a viewer
    Association,     // Pagelor first among the added associations of the web page types
    MenuFile,        // the menu folder: only Pagelor's own items leave it
    MenuDirectory,   // the folder's name and icon: goes with the menu file
    DesktopLauncher, // a launcher in the desktop folder, when there is one
    Unavailable,     // nothing on this desktop: the user is told
    DefaultForPages, // `xdg-mime default` for the page extensions, asked for by the user
};

enum class Folder { None, ConfigHome, DataHome, Desktop };

enum class Content {
    None,
    Autostart,
    EditEntry,       // "Редактировать в Pagelor" for text files and the web types
    EditServiceMenu, // the same for every file in KDE's file manager
    ProgramEntry,
    OpenEntry, // "Открыть страницу в Pagelor"
    SendTo,
    GroupProgram,
    GroupReadme,
    GroupHomePage,
    MenuFile,
    MenuDirectory,
    Launcher,
};

struct Row {
    const char* control; // the dialog's component
    const char* setting; // its Settings.ini key; null for the links
    Trigger trigger;
    Action action;
    Folder folder = Folder::None;
    const char* path = nullptr;
    Content content = Content::None;
    bool executable = false; // file managers run launchers and KDE service menus only then
    bool reset = false;      // "По умолчанию" takes it back at once
};

const QVector<Row>& rows();

// Pagelor's own desktop entry id and the entry ids of its menu folder.
inline const char* programEntryId() {
    return "pagelor.desktop";
}
const char* const kGroupEntries[] = {"pagelor-group-program.desktop", "pagelor-group-readme.desktop",
                                     "pagelor-group-homepage.desktop"};
// The page extensions and the web types Pagelor edits.
const char* const kPageExtensions[] = {"html", "htm"};

} // namespace IntegrationTable
