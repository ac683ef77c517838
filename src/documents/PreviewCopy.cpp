/*
 * Keeps a file's bytes and a small record of hashes, and later uses both to undo what the preview
 * wrote. The copy is made first and yields the original hash; the record is then written with the
 * hash of the coming preview text. To undo, stateOfFile compares the file on disk with those
 * hashes, and putBack follows only when the file still holds preview text. Copy and record both go
 * through QSaveFile, so a failed write leaves the earlier one in place.
 */
#include "documents/PreviewCopy.h"

#include "platform/FileReplace.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QUrl>

namespace {

constexpr QByteArrayView kMagic("Pagelor preview copy 1\n");
constexpr qint64 kMaxRecord = 64 * 1024; // a few short lines; anything longer is not ours
constexpr qint64 kChunk = 1024 * 1024;
constexpr auto kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// Several times faster than Qt's SHA-256: the preview hashes the whole page at every refresh.
constexpr auto kHash = QCryptographicHash::Blake2b_256;

// Values must hold no line break, because read splits the record at each one; hex and
// percent-encoding see to that.
QByteArray line(const char* key, const QByteArray& value) {
    return QByteArray(key) + '=' + value + '\n';
}

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

} // namespace

// Adding the parts in turn gives the same hash as one joined block, so the result can be compared
// with hashOfFile.
QByteArray PreviewCopy::hashOf(QByteArrayView head, QByteArrayView body) {
    QCryptographicHash hash(kHash);
    hash.addData(head);
    hash.addData(body);
    return hash.result();
}

QByteArray PreviewCopy::hashOf(QIODevice* device) {
    QCryptographicHash hash(kHash);
    return hash.addData(device) ? hash.result() : QByteArray();
}

QByteArray PreviewCopy::hashOfFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? hashOf(&f) : QByteArray();
}

// Hashes the same chunks it writes, so the hash describes the copy even if the source changes
// meanwhile. On failure *hash is left alone.
bool PreviewCopy::copyFile(const QString& path, const QString& copyPath, QByteArray* hash, QString* error) {
    QFile in(path);
    QSaveFile out(copyPath);
    QCryptographicHash h(kHash);
    bool ok = in.open(QIODevice::ReadOnly);
    ok = ok && out.open(QIODevice::WriteOnly) && out.setPermissions(kOwnerOnly);
    while (ok && !in.atEnd()) {
        const QByteArray chunk = in.read(kChunk);
        // An empty chunk can mean the end or a failed read; only the error state tells them apart.
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError) ok = false;
        h.addData(chunk);
        ok = ok && out.write(chunk) == chunk.size();
    }
    ok = ok && in.error() == QFileDevice::NoError && out.commit();
    if (!ok) {
        const QString reason = in.error() != QFileDevice::NoError ? in.errorString() : out.errorString();
        if (error)
            *error = QStringLiteral("Не удалось сохранить копию файла %1 в %2: %3")
                         .arg(native(path), native(copyPath), reason);
        return false;
    }
    *hash = h.result();
    return true;
}

PreviewCopy::State PreviewCopy::stateOfFile() const {
    const bool there = QFile::exists(file);
    // The preview's file was never made or is already gone, so there is nothing to undo.
    if (!existed && !there) return State::Original;
    const QByteArray now = there ? hashOfFile(file) : QByteArray();
    if (now.isEmpty()) return State::Changed; // gone, or no longer readable
    // Tested before the preview's hashes: if the preview wrote the very bytes the file had, no
    // put-back is needed.
    if (existed && now == original) return State::Original;
    // Say the preview wrote A, then recorded B and crashed before writing it: the file still holds
    // A, which matches previous. A half-written B matches neither hash and counts as Changed.
    if (now == written || (!previous.isEmpty() && now == previous)) return State::Preview;
    return State::Changed;
}

// Does not look at what the target holds now, so call stateOfFile first and come here only for
// State::Preview.
bool PreviewCopy::putBack(const QString& copyPath, QString* error) const {
    if (!existed) {
        QFile f(file);
        if (f.remove()) return true;
        if (error)
            *error = QStringLiteral("Не удалось удалить файл %1: %2").arg(native(file), f.errorString());
        return false;
    }
    QFile copy(copyPath);
    if (!copy.open(QIODevice::ReadOnly)) {
        if (error)
            *error =
                QStringLiteral("Не удалось прочитать копию %1: %2").arg(native(copyPath), copy.errorString());
        return false;
    }
    const QByteArray bytes = copy.readAll();
    // Checked before the target is touched, and the bytes checked are the very ones written below.
    if (copy.error() != QFileDevice::NoError || QCryptographicHash::hash(bytes, kHash) != original) {
        if (error) *error = QStringLiteral("Копия %1 повреждена.").arg(native(copyPath));
        return false;
    }
    // The preview's writes kept the file's mode and links; so does this one.
    return FileReplace::write(file, bytes, error, FileReplace::ReadOnly::Replace);
}

bool PreviewCopy::write(const QString& path, QString* error) const {
    QByteArray record = kMagic.toByteArray();
    record += line("file", QUrl::toPercentEncoding(file));
    record += line("existed", existed ? "1" : "0");
    record += line("original", original.toHex());
    record += line("previous", previous.toHex());
    record += line("written", written.toHex());
    // Last on purpose: read demands this line at the end, which shows up a record that was cut
    // short.
    record += line("end", "1");
    QSaveFile f(path);
    const bool ok = f.open(QIODevice::WriteOnly) && f.setPermissions(kOwnerOnly) &&
                    f.write(record) == record.size() && f.commit();
    if (!ok && error)
        *error = QStringLiteral("Не удалось записать файл %1: %2").arg(native(path), f.errorString());
    return ok;
}

bool PreviewCopy::read(const QString& path, PreviewCopy* out) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.size() > kMaxRecord) return false;
    const QByteArray all = f.readAll();
    if (!all.startsWith(kMagic) || !all.endsWith("end=1\n")) return false;
    QHash<QByteArray, QByteArray> values;
    for (const QByteArray& l : all.split('\n')) {
        // Splits at the first '='. The first line and the empty piece after the last line break
        // have none and are skipped.
        const qsizetype eq = l.indexOf('=');
        if (eq > 0) values.insert(l.left(eq), l.mid(eq + 1));
    }
    PreviewCopy c;
    c.file = QUrl::fromPercentEncoding(values.value("file"));
    c.existed = values.value("existed") == "1";
    c.original = QByteArray::fromHex(values.value("original"));
    c.previous = QByteArray::fromHex(values.value("previous"));
    c.written = QByteArray::fromHex(values.value("written"));
    // 256 bits are 32 bytes, written as 64 hex digits in the record.
    constexpr qsizetype kSize = 32;
    // The original hash matters only if the file existed, and previous may be empty because no
    // preview write had gone through yet. A relative path would depend on the current folder, so
    // it is refused.
    if (c.file.isEmpty() || !QDir::isAbsolutePath(c.file) || c.written.size() != kSize ||
        (c.existed && c.original.size() != kSize) || (!c.previous.isEmpty() && c.previous.size() != kSize))
        return false;
    *out = std::move(c);
    return true;
}
