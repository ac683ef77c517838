/*
 * Chooses between a shipped folder and its per-user twin by asking whether the first is writable,
 * and merges the files of both for the lists. Saving and listing use the same test, so a file
 * saved into the per-user folder is also listed.
 */
#include "content/ContentFolders.h"
#include "core/FileList.h"
#include "platform/AppPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>

namespace ContentFolders {

namespace {

QString clean(const QString& folder) {
    return QDir::cleanPath(AppPaths::fromWindowsPath(folder));
}

} // namespace

QString shippedFolder(const QString& name) {
    return QDir::cleanPath(AppPaths::dataFile(name));
}

QString perUserFolder(const QString& name) {
    return QDir::cleanPath(AppPaths::writableFile(name));
}

QString saveFolder(const QString& folder, const QString& name) {
    if (AppPaths::isWritableFolder(folder)) return clean(folder);
    const QString own = perUserFolder(name);
    QDir().mkpath(own);
    return own;
}

QStringList listedFolders(const QString& folder, const QString& name) {
    QStringList out{clean(folder)};
    const QString own = perUserFolder(name);
    // The comparison keeps one folder from being listed twice when both paths are the same.
    if (!AppPaths::isWritableFolder(folder) && own != out.first() && QFileInfo(own).isDir()) out << own;
    return out;
}

QStringList files(const QStringList& folders, const QString& mask) {
    // The map sorts by its key, and insert() replaces an earlier entry: "A.html" in the second
    // folder takes the place of "a.html" in the first.
    QMap<QString, QString> byName; // lower-case name -> path
    const QStringList filters = FileList::nameFilters(mask);
    for (const QString& folder : folders) {
        QDir dir(folder);
        // An empty path would make QDir read the current directory.
        if (folder.isEmpty() || !dir.exists()) continue;
        dir.setNameFilters(filters);
        // Regular files only: no pipes, devices or hidden placeholders.
        dir.setFilter(QDir::Files);
        for (const QFileInfo& fi : dir.entryInfoList()) {
            if (!fi.isFile()) continue;
            byName.insert(fi.fileName().toLower(), fi.absoluteFilePath());
        }
    }
    return byName.values();
}

} // namespace ContentFolders
