/*
 * Keeps one table that serves both the list of the character-set box and the META line of each
 * entry. An entry is found by its exact caption, so a new row reaches the list and the lookup
 * together.
 */
#include "content/wizard/CharsetLines.h"

namespace CharsetLines {

namespace {

struct Row {
    const char* name;
    const char* charset; // nullptr: no line
    int trailingBlanks;
};

// Some lines end in blanks; pages made by earlier versions have them, so they stay.
constexpr Row kRows[] = {
    {"По умолчанию", nullptr, 0},
    {"Arabic (Windows)", "windows-1256", 0},
    {"Baltic (Windows)", "windows-1257", 1},
    {"Central European (ISO)", "iso-8859-2", 1},
    {"Central European (Windows)", "windows-1250", 1},
    {"Cyrillic (KOI8-R)", "koi8-r", 0},
    {"Cyrillic (Windows)", "windows-1251", 0},
    {"Greek (Windows)", "windows-1253", 2},
    {"Korean", "ks_c_5601-1987", 1},
    {"Unicode", "unicode", 3},
    {"Unicode (UTF-8)", nullptr, 0},
};

} // namespace

QStringList names() {
    QStringList out;
    for (const Row& r : kRows)
        out << QString::fromUtf8(r.name);
    return out;
}

std::optional<QString> line(const QString& boxText) {
    for (const Row& r : kRows) {
        if (boxText != QString::fromUtf8(r.name)) continue;
        // An empty string, not std::nullopt: the entry is known and wants no line, which a caller
        // can tell from text typed in freely.
        if (!r.charset) return QString();
        // Baltic (Windows) gives the line for windows-1257 with one blank after it, Greek
        // (Windows) the one for windows-1253 with two.
        return QStringLiteral("<meta http-equiv=\"content-type\" content=\"text/html; charset=") +
               QString::fromLatin1(r.charset) + QStringLiteral("\">") +
               QString(r.trailingBlanks, QLatin1Char(' '));
    }
    return std::nullopt;
}

} // namespace CharsetLines
