#pragma once
#include <QString>
#include <QStringList>

// Where the user's own templates and fragments live. The shipped folders under DataDir are
// used while they are writable (a portable copy); an installed copy puts what the user adds
// into the per-user folder instead, and the lists show both.
namespace ContentFolders {

// "UserTemplates" or "Passages": the folder's name under DataDir and in the per-user folder.
QString shippedFolder(const QString& name);
QString perUserFolder(const QString& name);

// Where a new file goes: the given folder while it is writable, else the per-user folder
// named name (made when missing).
QString saveFolder(const QString& folder, const QString& name);
// What a list shows: the folder, and the per-user folder named name when the first one is not
// writable and the per-user one exists.
QStringList listedFolders(const QString& folder, const QString& name);

// The regular files of the folders matching mask ("*.html;*.htm", "*.*" = all), by name
// without regard to case; a name in a later folder shadows the same name in an earlier one.
// Full paths.
QStringList files(const QStringList& folders, const QString& mask);

} // namespace ContentFolders
