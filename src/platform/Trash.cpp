/*
 * Moves a file to the user's trash through Qt, after making sure that the trash folders exist.
 * move() clears both outputs first, then fills *where on success or *reason on failure.
 */
#include "platform/Trash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace Trash {

namespace {

QString homeTrash() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // A relative base would be resolved against the current folder, so it counts as no trash at
    // all.
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) return {};
    return base + QStringLiteral("/Trash");
}

void set(QString* out, const QString& text) {
    if (out) *out = text;
}

} // namespace

bool available() {
    // Without a usable trash folder Qt would make one in the current folder.
    const QString trash = homeTrash();
    return !trash.isEmpty() && QDir().mkpath(trash + QStringLiteral("/files")) &&
           QDir().mkpath(trash + QStringLiteral("/info"));
}

bool move(const QString& path, QString* where, QString* reason) {
    set(where, QString());
    set(reason, QString());
    const QFileInfo fi(path);
    // exists() follows links and is false for a link whose target is gone; the second test lets
    // such a link be trashed too.
    if (!fi.exists() && !fi.isSymLink()) {
        set(reason, QStringLiteral("файл не найден"));
        return false;
    }
    if (!available()) {
        set(reason, QStringLiteral("корзина недоступна"));
        return false;
    }
    QString place;
    if (!QFile::moveToTrash(path, &place)) {
        set(reason, QFileInfo(fi.absolutePath()).isWritable()
                        ? QStringLiteral("корзина не принимает его")
                        : QStringLiteral("нет прав на изменение папки"));
        return false;
    }
    set(where, QFileInfo(place).absoluteFilePath());
    return true;
}

} // namespace Trash
