/*
 * Stores each key as a small text file and gives typed access to the values in it. Value reads
 * parse the file afresh (storagePath, readValues, findValue), so a Registry object holds nothing
 * but its key path. Changes go through modify, which takes the lock, reads the file again, lets a
 * callback edit the list and replaces the file. Reads take no lock and rely on that replacement
 * being atomic. The root folder override is shared by the whole process.
 */
#include "platform/Registry.h"

#include "platform/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QVector>

// Storage: one UTF-8 file per key, one value per line: name=type:data, with '\\', CR, LF (and
// '=' in names) escaped. Types: "sz" (string) and "dword" (32-bit integer, decimal).

namespace {

constexpr auto kString = "sz";
constexpr auto kDword = "dword";

// Built on first use; an empty string means that root() works out the default folder.
QString& overriddenRoot() {
    static QString root;
    return root;
}

constexpr QFileDevice::Permissions kPrivateDir =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

struct Value {
    QString name;
    QString type;
    QString data;
};

// '=' is escaped only in names, because the first bare one splits the line; data may hold it as it
// is. The name a=b is stored as a\eb.
QString escape(const QString& s, bool name) {
    QString out;
    out.reserve(s.size());
    for (const QChar c : s) {
        if (c == QLatin1Char('\\'))
            out += QLatin1String("\\\\");
        else if (c == QLatin1Char('\n'))
            out += QLatin1String("\\n");
        else if (c == QLatin1Char('\r'))
            out += QLatin1String("\\r");
        else if (name && c == QLatin1Char('='))
            out += QLatin1String("\\e");
        else
            out += c;
    }
    return out;
}

QString unescape(QStringView s) {
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        // A backslash at the very end has nothing to escape and is kept.
        if (c != QLatin1Char('\\') || i + 1 == s.size()) {
            out += c;
            continue;
        }
        // An unknown escape gives the character itself, which is also how a doubled backslash
        // becomes a single one.
        const QChar n = s[++i];
        if (n == QLatin1Char('n'))
            out += QLatin1Char('\n');
        else if (n == QLatin1Char('r'))
            out += QLatin1Char('\r');
        else if (n == QLatin1Char('e'))
            out += QLatin1Char('=');
        else
            out += n;
    }
    return out;
}

// The first '=' that is not escaped ends the name.
qsizetype nameEnd(const QString& line) {
    // Stepping over the character after a backslash keeps a hand-written a\=b=sz:1 intact: the
    // result is 4, the second '='.
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == QLatin1Char('\\'))
            ++i;
        else if (line[i] == QLatin1Char('='))
            return i;
    }
    return -1;
}

// A missing file gives an empty list, which is what modify starts a new key from.
QVector<Value> readValues(const QString& path, bool* ok = nullptr) {
    QVector<Value> values;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (ok) *ok = false;
        return values;
    }
    if (ok) *ok = true;
    const QString text = QString::fromUtf8(file.readAll());
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString line : lines) {
        // Tolerates files saved with CRLF; a real CR at the end of the data is stored escaped, so
        // it isn't lost here.
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        if (line.startsWith(QLatin1Char(';'))) continue;
        const qsizetype eq = nameEnd(line);
        // Lines without a '=' or a type are skipped, and since only parsed values are written
        // back, the next change drops them from the file.
        if (eq < 0) continue;
        // The first colon after the name ends the type, so data may contain more: path=sz:C:/x
        // gives type sz and data C:/x.
        const qsizetype colon = line.indexOf(QLatin1Char(':'), eq + 1);
        if (colon < 0) continue;
        values.append(Value{unescape(QStringView(line).left(eq)), line.mid(eq + 1, colon - eq - 1),
                            unescape(QStringView(line).mid(colon + 1))});
    }
    return values;
}

// The first line names the key for a human reader; readValues skips it as a comment.
QByteArray serialize(const QString& keyPath, const QVector<Value>& values) {
    QString out = QStringLiteral("; ") + escape(keyPath, false) + QLatin1Char('\n');
    for (const Value& v : values)
        out += escape(v.name, true) + QLatin1Char('=') + v.type + QLatin1Char(':') + escape(v.data, false) +
               QLatin1Char('\n');
    return out.toUtf8();
}

// The result points into values, so the caller must keep that list alive and unchanged while using
// it.
const Value* findValue(const QVector<Value>& values, const QString& name) {
    for (const Value& v : values)
        if (v.name.compare(name, Qt::CaseInsensitive) == 0) return &v;
    return nullptr;
}

// Components of a key path; "." and ".." are dropped so a key never leaves the store.
QStringList keyParts(const QString& keyPath) {
    QString p = keyPath;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QStringList parts;
    for (const QString& part : p.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        // Trimmed before the comparison, so that dots with spaces around them are dropped too.
        const QString t = part.trimmed();
        if (t.isEmpty() || t == QLatin1String(".") || t == QLatin1String("..")) continue;
        parts.append(t);
    }
    return parts;
}

// Climbs to the nearest existing ancestor, then creates the missing folders on the way back down,
// each open to the owner only. Folders that already exist keep their permissions.
bool makePrivateDirs(const QString& dir) {
    const QString abs = QDir::cleanPath(QDir(dir).absolutePath());
    if (QFileInfo(abs).isDir()) return true;
    const QString parent = QFileInfo(abs).path();
    if (parent != abs && !makePrivateDirs(parent)) return false;
    // The second check accepts a folder that another process made after the first one.
    return QDir().mkdir(abs, kPrivateDir) || QFileInfo(abs).isDir();
}

// QSaveFile writes to a temporary file and renames it on commit, so a reader sees either the old
// or the new content, and a failed write leaves the old file in place.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// Runs a read-modify-write of one key file under its lock. change() returns false to leave
// the file as it is.
template <typename F> bool modify(const QString& keyPath, const QString& path, F change) {
    // The folder must exist first, as the lock file is created beside the key file.
    if (!makePrivateDirs(QFileInfo(path).path())) return false;
    QLockFile lock(path + QStringLiteral(".lock"));
    lock.setStaleLockTime(10000);
    // Waits up to 5 seconds for another holder, then gives up without changing anything.
    if (!lock.tryLock(5000)) return false;
    // Read only once the lock is held; an earlier copy could miss another process's change and
    // write over it.
    QVector<Value> values = readValues(path);
    if (!change(values)) return false;
    return writeFile(path, serialize(keyPath, values));
}

} // namespace

Registry::Registry(const QString& keyPath) : m_keyPath(keyPath) {}

QString Registry::root() {
    if (!overriddenRoot().isEmpty()) return overriddenRoot();
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/Pagelor/registry/");
}

// The added slash matches the form of the default root; an empty dir brings the default back.
void Registry::overrideRoot(const QString& dir) {
    QString d = dir;
    if (!d.isEmpty() && !d.endsWith(QLatin1Char('/'))) d += QLatin1Char('/');
    overriddenRoot() = d;
}

// \Software\Dorvane\Pagelor becomes Software/Dorvane/Pagelor.reg under the root. A path with no
// usable component is stored as _root.reg.
QString Registry::storagePath() const {
    QStringList parts = keyParts(m_keyPath);
    if (parts.isEmpty()) parts.append(QStringLiteral("_root"));
    // Key names compare without case: reuse whatever spelling is already on disk.
    const QString rel = parts.join(QLatin1Char('/')) + QStringLiteral(".reg");
    return AppPaths::findCaseInsensitive(root(), rel);
}

bool Registry::exists() const {
    return QFileInfo(storagePath()).isFile();
}

bool Registry::create() {
    const QString path = storagePath();
    if (QFileInfo(path).isFile()) return true;
    // Writes a file with just the header line. If another process created the key in the meantime,
    // its values are read under the lock and written back.
    return modify(m_keyPath, path, [](QVector<Value>&) { return true; });
}

bool Registry::hasValue(const QString& name) const {
    return findValue(readValues(storagePath()), name) != nullptr;
}

std::optional<QString> Registry::readString(const QString& name) const {
    const QVector<Value> values = readValues(storagePath());
    const Value* v = findValue(values, name);
    // The stored type must match: a dword is not converted to a string, nor a string to a number
    // in readInteger.
    if (!v || v->type != QLatin1String(kString)) return std::nullopt;
    return v->data;
}

std::optional<qint32> Registry::readInteger(const QString& name) const {
    const QVector<Value> values = readValues(storagePath());
    const Value* v = findValue(values, name);
    if (!v || v->type != QLatin1String(kDword)) return std::nullopt;
    bool ok = false;
    // Text that is not a number, or lies outside 32 bits such as 2147483648, counts as no value.
    const qint32 n = v->data.toInt(&ok);
    if (!ok) return std::nullopt;
    return n;
}

std::optional<bool> Registry::readBool(const QString& name) const {
    const auto n = readInteger(name);
    if (!n) return std::nullopt;
    return *n != 0;
}

bool Registry::writeValue(const QString& name, const QString& type, const QString& data) {
    // An existing value keeps its place and the spelling of its name, while its type may change; a
    // new one goes to the end.
    return modify(m_keyPath, storagePath(), [&](QVector<Value>& values) {
        for (Value& v : values) {
            if (v.name.compare(name, Qt::CaseInsensitive) == 0) {
                v.type = type;
                v.data = data;
                return true;
            }
        }
        values.append(Value{name, type, data});
        return true;
    });
}

bool Registry::writeString(const QString& name, const QString& value) {
    return writeValue(name, QLatin1String(kString), value);
}

bool Registry::writeInteger(const QString& name, qint32 value) {
    return writeValue(name, QLatin1String(kDword), QString::number(value));
}

bool Registry::writeBool(const QString& name, bool value) {
    return writeInteger(name, value ? 1 : 0);
}

bool Registry::deleteValue(const QString& name) {
    const QString path = storagePath();
    // Checked here because modify would create the folders and a lock file for a key that doesn't
    // exist.
    if (!QFileInfo(path).isFile()) return false;
    return modify(m_keyPath, path, [&](QVector<Value>& values) {
        for (qsizetype i = 0; i < values.size(); ++i) {
            if (values[i].name.compare(name, Qt::CaseInsensitive) == 0) {
                values.remove(i);
                return true;
            }
        }
        // Leaves the file unwritten and makes deleteValue answer false for an unknown name.
        return false;
    });
}

namespace InstanceKey {

bool allowOneCopy() {
    const Registry key(QString::fromLatin1(path()));
    const auto v = key.readInteger(QStringLiteral("Allow1copy"));
    // A value of another type or with unreadable data also counts as absent, so only a stored 0
    // gives false.
    return !v || *v != 0;
}

void setAllowOneCopy(bool value) {
    Registry key(QString::fromLatin1(path()));
    key.writeBool(QStringLiteral("Allow1copy"), value);
}

} // namespace InstanceKey
