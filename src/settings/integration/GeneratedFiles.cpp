/*
 * Guards writes and deletes with a look at what is on disk: put() and remove() ask isOurs(), which
 * searches the content for the program's mark. replace() only writes and asks nothing, so a caller
 * that uses it directly must have settled already that the path may be overwritten. Outcomes
 * collect in three lists until report() joins them and clear() empties them.
 */
#include "settings/integration/GeneratedFiles.h"
#include "settings/integration/DesktopEntry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {
QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

constexpr QFileDevice::Permissions kExecutable =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
    QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
} // namespace

QByteArray GeneratedFiles::read(const QString& path, bool* ok) {
    // What this program edits is a few kilobytes; a larger file is not read in part, so it is
    // never written back cut short.
    constexpr qint64 kLimit = 16 << 20;
    QFile f(path);
    const bool opened = f.open(QIODevice::ReadOnly);
    // One byte more than the limit is asked for: a file of exactly 16 MiB gives 16777216 bytes and
    // passes, a longer one gives 16777217 and is refused.
    QByteArray bytes = opened ? f.read(kLimit + 1) : QByteArray();
    const bool whole = opened && bytes.size() <= kLimit;
    if (ok) *ok = whole;
    return whole ? bytes : QByteArray();
}

bool GeneratedFiles::isOurs(const QString& path) {
    const QFileInfo fi(path);
    // A link is not ours, even when its target carries the mark.
    if (!fi.isFile() || fi.isSymLink()) return false;
    bool ok = false;
    const QByteArray content = read(path, &ok);
    return ok && DesktopEntry::isGenerated(content);
}

bool GeneratedFiles::replace(const QString& path, const QByteArray& content, QString* error, Mode mode) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        if (error) *error = QStringLiteral("Не удалось создать папку %1").arg(native(folder));
        return false;
    }
    QSaveFile f(path);
    // Until commit() succeeds the old file stays in place, so a failed or short write does not
    // damage it.
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size() || !f.commit()) {
        if (error)
            *error = QStringLiteral("Не удалось записать файл %1: %2").arg(native(path), f.errorString());
        return false;
    }
    // Permissions come after commit(), when the new file stands under its name. A failure here
    // returns false with the new content already in place.
    if (mode == Mode::Executable && !QFile::setPermissions(path, kExecutable)) {
        if (error) *error = QStringLiteral("Не удалось сделать файл %1 исполняемым").arg(native(path));
        return false;
    }
    return true;
}

bool GeneratedFiles::put(const QString& path, const QByteArray& content, Mode mode) {
    const QFileInfo fi(path);
    // exists() follows links and is false for a dangling one, so isSymLink() is asked as well.
    if (fi.exists() || fi.isSymLink()) {
        if (!isOurs(path)) {
            keepForeign(path);
            return false;
        }
        // Equal content without the run permissions is written again, since replace() is what sets
        // them. For a plain file the permissions are not compared.
        const bool permsOk = mode == Mode::Plain || (fi.permissions() & kExecutable) == kExecutable;
        if (read(path) == content && permsOk) return true;
    }
    QString error;
    if (!replace(path, content, &error, mode)) {
        m_failures << error;
        return false;
    }
    return true;
}

bool GeneratedFiles::remove(const QString& path) {
    const QFileInfo fi(path);
    if (!fi.exists() && !fi.isSymLink()) return true;
    if (!isOurs(path)) return false; // the user's file: left as it is
    if (!QFile::remove(path)) {
        m_failures << QStringLiteral("Не удалось удалить файл %1").arg(native(path));
        return false;
    }
    return true;
}

QString GeneratedFiles::report() const {
    QStringList parts;
    if (!m_foreign.isEmpty()) {
        QStringList files;
        for (const QString& f : m_foreign)
            files << native(f);
        parts << QStringLiteral("Эти файлы созданы не Pagelor, они оставлены как есть:\n") +
                     files.join(QLatin1Char('\n'));
    }
    parts += m_failures;
    parts += m_notes;
    return parts.join(QStringLiteral("\n\n"));
}

void GeneratedFiles::clear() {
    m_foreign.clear();
    m_failures.clear();
    m_notes.clear();
}
