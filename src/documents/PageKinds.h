#pragma once
#include <QString>
#include <QStringList>

class Workbench;
class Documents;

// The kinds of new page of the "Создать" submenu besides the default page: eleven read from
// Data/Templates, three built in.
namespace PageKinds {

struct FileKind {
    const char* handler;   // "N99Click"
    const char* file;      // below DataDir
    const char* extension; // default extension of the save dialog
    const char* name;      // CurrentFileName
    const char* history;   // "" for none
};

struct BuiltInKind {
    const char* handler;
    const char* extension;
    const char* name;
    int highlighter;      // EditorSurface::Highlighter
    const char* language; // "" leaves the settings' language box as it is
    const char* history;
    QStringList lines;
};

const QList<FileKind>& fileKinds();
const QList<BuiltInKind>& builtInKinds();

// Registers the fourteen handlers.
void install(Workbench& wb, Documents& docs);

} // namespace PageKinds
