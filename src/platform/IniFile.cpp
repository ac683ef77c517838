/*
 * Holds an INI file in memory as a list of sections, each with a list of entries, so that writing
 * it out keeps the order in which names first appeared. Beside each list, a hash maps the folded
 * name to a position in it; nothing is removed or reordered singly, so these positions stay right.
 * Reads go through find, while parsing, writes and merging go through sectionFor and put, which
 * create what is missing. Changes stay in memory until save, which writes the serialized text.
 */
#include "platform/IniFile.h"

#include "platform/Codec.h"
#include "platform/StartupFile.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace {

// Lookup form of a name: " Main " and "MAIN" both give "main". The stored name keeps its own
// spelling.
QString fold(const QString& s) {
    return s.trimmed().toCaseFolded();
}

// A value or key must stay on its own line, or it would turn into other keys on the next read.
QString oneLine(QString s) {
    // CR and LF are replaced one by one, so a CR LF pair leaves two spaces.
    for (QChar& c : s)
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) c = QLatin1Char(' ');
    return s;
}

// Gives -1 for what is not a hex digit, which parseInteger takes as a reason to reject the whole
// text.
int hexDigit(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

} // namespace

IniFile::IniFile(const QString& path) {
    load(path);
}

bool IniFile::load(const QString& path, QString* error) {
    // Cleared before the read, so that a failed load leaves no entries of an earlier file behind.
    m_sections.clear();
    m_sectionIndex.clear();
    QByteArray bytes;
    QString reason;
    if (!StartupFile::readBytes(path, StartupFile::kIniBytes, &bytes, &reason)) {
        if (error) *error = reason.isEmpty() ? QString() : StartupFile::message(path, reason);
        return false;
    }
    if (error) error->clear();
    parse(bytes);
    return true;
}

void IniFile::parse(const QByteArray& bytes) {
    m_sections.clear();
    m_sectionIndex.clear();
    const QStringList lines = Codec::splitLines(Codec::decode1251(bytes));
    // Points into m_sections, where adding a section may move the elements. It stays good because
    // whatever sectionFor returns here is stored in it at once.
    Section* current = nullptr;
    for (const QString& line : lines) {
        qsizetype first = 0;
        while (first < line.size() && line.at(first).isSpace())
            ++first;
        if (first < line.size() && line.at(first) == QLatin1Char('[')) {
            // A header without "]" runs to the end of its line, so "[Main" still opens Main. A
            // header seen before leads back to its first section, and the keys of both blocks end
            // up together there.
            qsizetype close = line.indexOf(QLatin1Char(']'), first + 1);
            if (close < 0) close = line.size();
            current = &sectionFor(line.mid(first + 1, close - first - 1).trimmed());
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Lines without "=" are dropped, so blank lines and plain comments do not come back on
        // save. A line such as ";a=b" is kept, as an entry with the key ";a".
        if (eq < 0) continue;
        const QString key = line.left(eq).trimmed();
        if (key.isEmpty()) continue;
        if (!current) current = &sectionFor(QString());
        // The value is all that follows the first "=", spaces included: "a = b=c" gives the key
        // "a" and the value " b=c".
        put(*current, key, line.mid(eq + 1), false); // the first of duplicate keys wins
    }
}

QByteArray IniFile::serialize() const {
    QString out;
    for (const Section& s : m_sections) {
        // Keys found before any section header go out first, again without a header.
        const bool headless = s.name.isEmpty() && &s == &m_sections.first() && !s.entries.isEmpty();
        // An unnamed section further down still gets "[]", or its keys would join the section
        // written before it on the next read.
        if (!headless) {
            out += QLatin1Char('[');
            out += s.name;
            out += QLatin1String("]\r\n");
        }
        for (const Entry& e : s.entries) {
            out += e.key;
            out += QLatin1Char('=');
            out += e.value;
            out += QLatin1String("\r\n");
        }
    }
    return Codec::encode1251(out);
}

bool IniFile::save(const QString& path, QString* error) const {
    // The rename would put a regular file in place of a pipe or a device a link points to.
    struct stat st {};
    // stat follows links, so the check is on the target. When it fails, as for a file that does
    // not exist yet, the write goes ahead and reports its own errors.
    if (::stat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
        if (error)
            *error = QStringLiteral("Не удалось записать файл %1: это не обычный файл.")
                         .arg(QDir::toNativeSeparators(path));
        return false;
    }
    return TextFile::writeBytes(path, serialize(), error);
}

// The pointer leads into m_sections and holds only until a section is added or the file is parsed
// again.
const IniFile::Section* IniFile::findSection(const QString& name) const {
    const auto it = m_sectionIndex.constFind(fold(name));
    return it == m_sectionIndex.constEnd() ? nullptr : &m_sections.at(*it);
}

const IniFile::Entry* IniFile::find(const QString& section, const QString& key) const {
    const Section* s = findSection(section);
    if (!s) return nullptr;
    const auto it = s->index.constFind(fold(key));
    return it == s->index.constEnd() ? nullptr : &s->entries.at(*it);
}

// Finds the section or appends an empty one. The reference is good until the next section is
// added, so use it at once.
IniFile::Section& IniFile::sectionFor(const QString& name) {
    const QString folded = fold(name);
    const auto it = m_sectionIndex.constFind(folded);
    if (it != m_sectionIndex.constEnd()) return m_sections[*it];
    // The size before the append is the position the new section will get; with the two steps
    // swapped the index would point one past it.
    m_sectionIndex.insert(folded, m_sections.size());
    m_sections.append(Section{name.trimmed(), {}, {}});
    return m_sections.last();
}

// With replace false an existing key keeps its value, as parse and addMissingFrom need. With
// replace true only the value changes: the key keeps its place and its first spelling.
void IniFile::put(Section& s, const QString& key, const QString& value, bool replace) {
    const QString folded = fold(key);
    const auto it = s.index.constFind(folded);
    if (it != s.index.constEnd()) {
        if (replace) s.entries[*it].value = value;
        return;
    }
    s.index.insert(folded, s.entries.size());
    s.entries.append(Entry{key.trimmed(), value});
}

bool IniFile::contains(const QString& section, const QString& key) const {
    return find(section, key) != nullptr;
}

QString IniFile::readString(const QString& section, const QString& key, const QString& def) const {
    const Entry* e = find(section, key);
    return e ? e->value : def;
}

int IniFile::readInteger(const QString& section, const QString& key, int def) const {
    const Entry* e = find(section, key);
    int v = 0;
    return e && parseInteger(e->value, &v) ? v : def;
}

// "2" and "-1" are true and "0" is false, while words such as "true" are not integers and give
// def.
bool IniFile::readBool(const QString& section, const QString& key, bool def) const {
    const Entry* e = find(section, key);
    int v = 0;
    return e && parseInteger(e->value, &v) ? v != 0 : def;
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value) {
    put(sectionFor(oneLine(section)), oneLine(key), oneLine(value), true);
}

void IniFile::writeInteger(const QString& section, const QString& key, int value) {
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value) {
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::addMissingFrom(const IniFile& other) {
    auto damaged = [](const QString& key) {
        for (QChar c : key)
            if (c.unicode() < 0x20 || c.unicode() == 0x7F) return true;
        return false;
    };
    for (const Section& s : other.m_sections) {
        for (const Entry& e : s.entries) {
            // The check comes before sectionFor, so a section is created here only when it is
            // about to receive an entry.
            if (s.name.isEmpty() || damaged(e.key) || damaged(s.name) || contains(s.name, e.key)) continue;
            put(sectionFor(s.name), e.key, e.value, false);
        }
    }
}

QStringList IniFile::sections() const {
    QStringList names;
    names.reserve(m_sections.size());
    for (const Section& s : m_sections)
        names.append(s.name);
    return names;
}

QStringList IniFile::keys(const QString& section) const {
    QStringList names;
    if (const Section* s = findSection(section)) {
        names.reserve(s->entries.size());
        for (const Entry& e : s->entries)
            names.append(e.key);
    }
    return names;
}

// Spaces around the number are allowed, but other text after it makes the parse fail. *value is
// written only on success, and a null value just tests the text.
bool IniFile::parseInteger(const QString& text, int* value) {
    const QString t = text.trimmed();
    const qsizetype n = t.size();
    qsizetype i = 0;
    bool negative = false;
    if (i < n && (t.at(i) == QLatin1Char('-') || t.at(i) == QLatin1Char('+'))) {
        negative = t.at(i) == QLatin1Char('-');
        ++i;
    }
    bool hex = false;
    if (i < n && t.at(i) == QLatin1Char('$')) {
        hex = true;
        ++i;
    } else if (i + 1 < n && t.at(i) == QLatin1Char('0') &&
               (t.at(i + 1) == QLatin1Char('x') || t.at(i + 1) == QLatin1Char('X'))) {
        hex = true;
        i += 2;
    }
    // Empty text, a lone sign and a bare "$" or "0x" have no digits and are rejected.
    if (i >= n) return false;

    quint64 acc = 0;
    // Decimal limits are those of a 32-bit int: "-2147483648" passes, "2147483648" does not. Hex
    // may use all 32 bits.
    const quint64 limit = hex ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
    for (; i < n; ++i) {
        const char16_t c = t.at(i).unicode();
        int d;
        if (hex) {
            d = hexDigit(c);
        } else {
            d = (c >= u'0' && c <= u'9') ? c - u'0' : -1;
        }
        if (d < 0) return false;
        acc = acc * (hex ? 16 : 10) + quint64(d);
        // Checked after each digit, so acc is at most 0xFFFFFFFF before the next step and cannot
        // overflow 64 bits however long the text is.
        if (acc > limit) return false;
    }
    // Hex above 0x7FFFFFFF wraps, so system colours (top bit set) read back as written.
    quint32 bits = quint32(acc);
    // Negated as unsigned, where wrapping is defined: 0x80000000 stays as it is and becomes
    // -2147483648 below. "$FFFFFFFF" arrives here unnegated and reads as -1.
    if (negative) bits = 0u - bits;
    if (value) *value = qint32(bits);
    return true;
}
