/*
 * Turns an unsaved document into one self-checking file and back. header() gives the magic line
 * and the key=value lines, write() adds the body's length, a blank line and the body, and read()
 * verifies all of that before it fills a snapshot. The keys and the order of the stamp numbers are
 * a contract between header() and read(), so they must change together.
 */
#include "documents/RecoverySnapshot.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QUrl>

namespace {

constexpr QByteArrayView kMagic("Pagelor recovery 1\n");
// The header is a few short lines; anything longer is not ours.
constexpr qsizetype kMaxHeader = 64 * 1024;

QByteArray line(const char* key, const QByteArray& value) {
    return QByteArray(key) + '=' + value + '\n';
}

// Percent-encoding keeps line breaks out of the values, so no name can end its line early or fake
// the blank line that closes the header.
QByteArray text(const QString& s) {
    return QUrl::toPercentEncoding(s);
}

} // namespace

QByteArray RecoverySnapshot::header() const {
    QByteArray h = kMagic.toByteArray();
    h += line("name", text(name));
    h += line("file", text(file));
    h += line("stamp", QByteArray::number(fileStamp.exists) + ' ' + QByteArray::number(fileStamp.size) + ' ' +
                           QByteArray::number(fileStamp.modifiedNs) + ' ' +
                           QByteArray::number(fileStamp.device) + ' ' + QByteArray::number(fileStamp.inode));
    h += line("encoding", QByteArray::number(int(format.encoding)));
    h += line("bom", format.bom ? "1" : "0");
    h += line("lineEnd", format.lineEnd == Codec::LineEnd::Lf ? "LF" : "CRLF");
    return h;
}

bool RecoverySnapshot::write(const QString& path, const QByteArray& header, QByteArrayView body,
                             QString* error) {
    QSaveFile f(path);
    // line() ends with one line break and the second makes the blank line: a body of 5 bytes gives
    // "length=5" and then an empty line.
    const QByteArray length = line("length", QByteArray::number(body.size())) + '\n';
    // The chain stops at the first failure. Without commit() QSaveFile discards its temporary
    // file, so an older copy at this path survives. Permissions are narrowed before the first byte
    // is written.
    const bool ok = f.open(QIODevice::WriteOnly) &&
                    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
                    f.write(header) == header.size() && f.write(length) == length.size() &&
                    f.write(body.data(), body.size()) == body.size() && f.commit();
    if (!ok && error)
        *error = QStringLiteral("Не удалось записать копию для восстановления %1: %2")
                     .arg(QDir::toNativeSeparators(path), f.errorString());
    return ok;
}

bool RecoverySnapshot::read(const QString& path, RecoverySnapshot* out) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.size() > DocumentFile::kMaxBytes + kMaxHeader) return false;
    const QByteArray all = f.readAll();
    if (!all.startsWith(kMagic)) return false;
    // The first blank line ends the header; later ones belong to the text.
    const qsizetype end = all.indexOf("\n\n");
    if (end < 0 || end > kMaxHeader) return false;
    QHash<QByteArray, QByteArray> values;
    for (const QByteArray& l : all.left(end).split('\n')) {
        // The magic line has no equals sign and drops out here. A missing key later reads as an
        // empty value, which fails the number checks for length and encoding.
        const qsizetype eq = l.indexOf('=');
        if (eq > 0) values.insert(l.left(eq), l.mid(eq + 1));
    }
    bool ok = false;
    const qsizetype length = values.value("length").toLongLong(&ok);
    // The body starts two bytes after end: in a file of 200 bytes with end at 150, length must be
    // 48.
    if (!ok || length != all.size() - (end + 2)) return false; // not a whole snapshot
    const int encoding = values.value("encoding").toInt(&ok);
    // Windows1252 is the highest value accepted; an encoding numbered above it needs this bound
    // raised.
    if (!ok || encoding < 0 || encoding > int(Codec::Encoding::Windows1252)) return false;
    const QList<QByteArray> stamp = values.value("stamp").split(' ');
    if (stamp.size() != 5) return false;
    RecoverySnapshot s;
    s.name = QUrl::fromPercentEncoding(values.value("name"));
    s.file = QUrl::fromPercentEncoding(values.value("file"));
    s.fileStamp.exists = stamp[0] == "1";
    s.fileStamp.size = stamp[1].toLongLong();
    s.fileStamp.modifiedNs = stamp[2].toLongLong();
    s.fileStamp.device = stamp[3].toULongLong();
    s.fileStamp.inode = stamp[4].toULongLong();
    s.format.encoding = Codec::Encoding(encoding);
    s.format.bom = values.value("bom") == "1";
    s.format.lineEnd = values.value("lineEnd") == "LF" ? Codec::LineEnd::Lf : Codec::LineEnd::CrLf;
    s.utf8 = all.mid(end + 2);
    // out is assigned after the last check, so a failed read leaves the caller's snapshot as it
    // was.
    if (s.name.isEmpty()) return false;
    *out = std::move(s);
    return true;
}
