#pragma once
#include <QStringList>

// The Windows fonts the program's forms name ("Courier New", "Tahoma", "MS Sans Serif", the
// splash's "Century Gothic") mapped
// to metric-compatible fonts: the Liberation fonts through substitution, and the Tahoma and
// MS Sans Serif files Wine ships outside fontconfig's folders, added to the application.
// Where none is installed, a close sans (or mono) font answers instead of whatever the system
// would pick.
namespace WindowsFonts {
// Starts reading the system's font configuration on a thread of its own, before the
// application object exists: Qt needs it for the first text, and reading it (several ms)
// overlaps the connection to the display. install() waits for it.
void prepareInBackground();
// Once per application, before the first font is resolved.
QStringList defaultFolders();
void install(const QStringList& folders = defaultFolders());
// Resolves these families for Latin and Cyrillic text on a thread of its own while the windows
// are built: for a family the system lacks (an alias, a Windows name) the font database sorts
// every installed font into a fallback list, milliseconds per family and script, and those
// lists serve all threads. After install(); the first call only.
void resolveInBackground(const QStringList& families);
} // namespace WindowsFonts
