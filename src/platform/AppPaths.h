#pragma once
#include <QString>

// Where the program's files live. AppDir is the folder of the running program with a trailing
// '/', DataDir is AppDir + "Data/". What the program writes goes beside it for a portable copy,
// or to $XDG_DATA_HOME/Pagelor/ when the program folder is not writable or holds the file
// "Installed.txt" that the install puts there.
namespace AppPaths {

QString appDir();
QString dataDir();
// Folder for Settings.ini, Window.ini, the logs, Temp/ and new projects (trailing '/').
QString writableDir();
// Full path of a file the program writes, e.g. writableFile("Window.ini").
QString writableFile(const QString& name);
// A data file named in code ("Tags\\html.dat"), looked up case-insensitively inside DataDir.
// Returns the existing path, or DataDir + name with '/' separators when nothing matches.
QString dataFile(const QString& relative);
// Case-insensitive lookup of a relative path below any folder.
QString findCaseInsensitive(const QString& base, const QString& relative);
// Windows path text to a native one: '\\' to '/', "C:\\" alone to the home folder.
QString fromWindowsPath(const QString& path);

// Tests and the start-up benchmark point the program at another folder.
void overrideAppDir(const QString& dir);

// Library folders of an installed copy: what the user adds lives beside the shipped data.
// A folder that can take new files: there, a folder, writable, and with its owner's write bit
// (root passes access checks whatever the mode, so the mode decides).
bool isWritableFolder(const QString& folder);
// The per-user copy of a folder inside DataDir (writableFile() + its path below DataDir) while
// that folder cannot take files; empty for a writable folder or one outside DataDir. Nothing is
// created.
QString userDataFolder(const QString& folder);

} // namespace AppPaths
