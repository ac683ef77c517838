/*
 * Finds the charset a page declares and compares it with the encoding it was read in. declared()
 * takes the label out of the page's first bytes, encodingOf() turns it into an encoding, and
 * agrees() judges the pair.
 */
#include "documents/MetaCharset.h"

#include <QRegularExpression>

namespace MetaCharset {

QString declared(QByteArrayView head) {
    // Only ASCII matters for a declaration; other bytes stand as they are.
    const QString text = QString::fromLatin1(head.first(qMin(head.size(), kHeadBytes)));
    // A tag needs its closing ">" to match, so one cut off by the limit does not count.
    static const QRegularExpression meta(QStringLiteral("<meta\\b[^>]*>"),
                                         QRegularExpression::CaseInsensitiveOption);
    // Fits both forms of declaration, as it looks for the word anywhere in the tag: charset =
    // "Windows-1251" gives "windows-1251".
    static const QRegularExpression charset(QStringLiteral("charset\\s*=\\s*[\"']?\\s*([A-Za-z0-9_.:\\-]+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    auto it = meta.globalMatch(text);
    // Tags without a charset are passed over, and the first one that has it decides.
    while (it.hasNext()) {
        const QRegularExpressionMatch m = charset.match(it.next().captured(0));
        if (m.hasMatch()) return m.captured(1).toLower();
    }
    return QString();
}

// Compares exactly and expects lower case, as declared() returns it; "CP1251" would give nullopt.
std::optional<Codec::Encoding> encodingOf(const QString& label) {
    using E = Codec::Encoding;
    static const struct {
        const char* label;
        E encoding;
    } known[] = {
        {"utf-8", E::Utf8},
        {"utf8", E::Utf8},
        {"windows-1251", E::Windows1251},
        {"cp1251", E::Windows1251},
        {"x-cp1251", E::Windows1251},
        {"win-1251", E::Windows1251},
        {"koi8-r", E::Koi8R},
        {"koi8r", E::Koi8R},
        {"ibm866", E::Cp866},
        {"cp866", E::Cp866},
        {"866", E::Cp866},
        {"iso-8859-5", E::Iso88595},
        {"iso8859-5", E::Iso88595},
        {"windows-1252", E::Windows1252},
        {"cp1252", E::Windows1252},
        {"iso-8859-1", E::Windows1252},
        {"latin1", E::Windows1252},
        {"us-ascii", E::Windows1252},
        {"ascii", E::Windows1252},
        {"utf-16", E::Utf16LE},
        {"utf-16le", E::Utf16LE},
        {"utf-16be", E::Utf16BE},
    };
    for (const auto& k : known)
        if (label == QLatin1String(k.label)) return k.encoding;
    return std::nullopt;
}

// An ASCII-only page declared as windows-1251 and read as UTF-8 agrees, since the bytes are the
// same in both. Declared as UTF-16 it does not, because UTF-16 takes two bytes for such a
// character.
bool agrees(Codec::Encoding declared, Codec::Encoding read, bool asciiOnly) {
    if (declared == read) return true;
    if (Codec::isUtf16(declared) && Codec::isUtf16(read)) return true; // the BOM tells the order
    return asciiOnly && !Codec::isUtf16(declared) && !Codec::isUtf16(read);
}

} // namespace MetaCharset
