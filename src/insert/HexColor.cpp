/*
 * Writes colours as the document's hex text through Colors::hexColor and reads such text back
 * strictly.
 */
#include "insert/HexColor.h"

#include <cctype>

namespace HexColor {

QString fromColor(const QColor& c) {
    return Colors::hexColor(c);
}

QString fromTColor(Colors::TColor c) {
    return Colors::hexColor(c);
}

std::optional<QColor> parse(const QString& text) {
    if (text.size() != 6) return std::nullopt;
    int rgb[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const QString pair = text.mid(i * 2, 2);
        // toInt alone would accept a sign, so "+1" would pass as 1; testing both characters first
        // rejects it.
        for (QChar ch : pair)
            if (!isxdigit(ch.unicode() < 128 ? ch.toLatin1() : 'x')) return std::nullopt;
        rgb[i] = pair.toInt(&ok, 16);
        if (!ok) return std::nullopt;
    }
    return QColor(rgb[0], rgb[1], rgb[2]);
}

} // namespace HexColor
