/*
 * Converts between file bytes and QString for UTF-8, UTF-16 and five 8-bit code pages, and splits,
 * joins and labels text. decodeDocument chooses between UTF-8 and windows-1251 from the bytes and
 * notes the BOM, which encodeDocument takes back when the text is written. It doesn't look for
 * UTF-16: detectUtf16 is the separate test for that, and decodeAs takes its answer. decodeAs, the
 * checks for unencodable characters and encodeAs (windows-1251 aside) share tables built once from
 * Qt's decoders, which map bytes to characters and back.
 */
#include "platform/Codec.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <vector>

namespace Codec {

namespace {

constexpr const char* kCodePage = "windows-1251";
constexpr char kBom[] = "\xEF\xBB\xBF";

bool hasBom(const QByteArray& bytes) {
    // The length is given because the array also holds a terminating zero.
    return bytes.startsWith(QByteArrayView(kBom, 3));
}

bool hasNonAscii(const QByteArray& bytes) {
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    return false;
}

} // namespace

QString decodeUtf8(QByteArrayView bytes) {
    // QString::fromUtf8 drops a BOM at the start; here each one is a character of the text.
    const QByteArrayView bom(kBom, 3);
    // Counts the leading BOMs so that the rest handed to fromUtf8 starts with none for it to drop.
    // EF BB BF EF BB BF 41 gives two U+FEFF and then "A".
    qsizetype boms = 0;
    while (bytes.size() - 3 * boms >= 3 && bytes.sliced(3 * boms).startsWith(bom))
        ++boms;
    if (boms == 0) return QString::fromUtf8(bytes);
    QString text(boms, QChar(0xFEFF));
    text += QString::fromUtf8(bytes.sliced(3 * boms));
    return text;
}

QString decode1251(const QByteArray& bytes) {
    QStringDecoder decoder(kCodePage);
    return decoder.decode(bytes);
}

QByteArray encode1251(const QString& text) {
    QStringEncoder encoder(kCodePage);
    return encoder.encode(text);
}

namespace {

// The byte of each BMP character in the code page, -1 for none: the decoder's 256 characters
// turned round, so both directions agree on every byte.
const std::vector<qint16>& bytesOf1251() {
    static const std::vector<qint16> table = [] {
        std::vector<qint16> t(0x10000, -1);
        QByteArray all(256, '\0');
        for (int i = 0; i < 256; ++i)
            all[i] = char(i);
        const QString chars = decode1251(all);
        for (int i = 0; i < 256 && i < chars.size(); ++i)
            t[chars.at(i).unicode()] = qint16(i);
        return t;
    }();
    return table;
}

} // namespace

// Goes straight from UTF-8 to windows-1251 without a QString between. False means some character
// has no byte there or the input is malformed, and *out then keeps its old value. A BOM fails too,
// since U+FEFF isn't in the code page. Empty input succeeds with an empty result.
bool encode1251FromUtf8(QByteArrayView utf8, QByteArray* out) {
    const std::vector<qint16>& table = bytesOf1251();
    const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
    const qsizetype n = utf8.size();
    QByteArray bytes(n, Qt::Uninitialized); // never longer than the UTF-8
    char* d = bytes.data();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = s[i];
        char32_t u;
        if (c < 0x80) {
            u = c;
            i += 1;
        } else if (c >= 0xC2 && c <= 0xDF && i + 1 < n && (s[i + 1] & 0xC0) == 0x80) {
            // D0 AF: 0x10 << 6 is 0x400, and 0x2F added gives U+042F, which the table turns into
            // the byte DF. Lead bytes C0 and C1 are refused because they could encode just ASCII,
            // overlong.
            u = char32_t(c & 0x1F) << 6 | (s[i + 1] & 0x3F);
            i += 2;
        } else if (c >= 0xE0 && c <= 0xEF && i + 2 < n && (s[i + 1] & 0xC0) == 0x80 &&
                   (s[i + 2] & 0xC0) == 0x80) {
            // At most 0xFFFF comes out, so the table lookup stays in range. E2 82 AC gives 0x2000
            // | 0x80 | 0x2C = U+20AC.
            u = char32_t(c & 0x0F) << 12 | char32_t(s[i + 1] & 0x3F) << 6 | (s[i + 2] & 0x3F);
            if (u < 0x800 || (u >= 0xD800 && u < 0xE000)) return false; // overlong, surrogate
            i += 3;
        } else {
            return false; // beyond the BMP (no byte for it) or not UTF-8
        }
        const qint16 b = table[u];
        if (b < 0) return false;
        *d++ = char(b);
    }
    bytes.truncate(d - bytes.data());
    *out = std::move(bytes);
    return true;
}

QStringList splitLines(const QString& text) {
    QStringList lines;
    const qsizetype n = text.size();
    const QChar* p = text.constData();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i].unicode();
        if (c != u'\n' && c != u'\r') continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < n && p[i + 1].unicode() == u'\n') ++i;
        start = i + 1;
    }
    // A final line end adds no empty line: "a\n" gives one line, "a\n\n" gives two, and an empty
    // text none.
    if (start < n) lines.append(text.mid(start));
    return lines;
}

QByteArray joinLines1251(const QStringList& lines) {
    qsizetype total = 0;
    for (const QString& l : lines)
        total += l.size() + 2;
    QString joined;
    joined.reserve(total);
    for (const QString& l : lines) {
        joined += l;
        // The last line gets its CR LF too, so text split without a final line end gains one.
        joined += QLatin1String("\r\n");
    }
    return encode1251(joined);
}

bool isValidUtf8(const QByteArray& bytes) {
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int extra;
        // The lead byte narrows just the second byte's range; later ones may be anything from 80
        // to BF. ED A0 80, which would be U+D800, fails because A0 is above 9F.
        unsigned char lo = 0x80, hi = 0xBF; // allowed range of the second byte
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            if (c == 0xE0)
                lo = 0xA0; // overlong
            else if (c == 0xED)
                hi = 0x9F; // surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            if (c == 0xF0)
                lo = 0x90; // overlong
            else if (c == 0xF4)
                hi = 0x8F; // above U+10FFFF
        } else {
            return false;
        }
        // The sequence runs past the end: with E2 82 as the last two bytes, n - i is 2 and extra
        // is 2. The test also keeps the reads below in range.
        if (n - i <= extra) return false;
        if (s[i + 1] < lo || s[i + 1] > hi) return false;
        for (int k = 2; k <= extra; ++k)
            if ((s[i + k] & 0xC0) != 0x80) return false;
        i += extra + 1;
    }
    return true;
}

DecodedText decodeDocument(const QByteArray& bytes) {
    DecodedText result;
    // A BOM before bytes that are not UTF-8 falls through to 1251, which keeps every byte.
    if (hasBom(bytes) && isValidUtf8(bytes)) {
        result.encoding = Encoding::Utf8;
        result.bom = true;
        // The file's own BOM is cut off and remembered in bom; a second one stays in the text as
        // U+FEFF.
        result.text = decodeUtf8(QByteArrayView(bytes).sliced(3));
    } else if (hasNonAscii(bytes) && isValidUtf8(bytes)) {
        result.encoding = Encoding::Utf8;
        result.text = decodeUtf8(bytes);
    } else {
        // Pure ASCII and empty input land here as well, since nothing in them tells the two
        // encodings apart; the characters are the same either way.
        result.encoding = Encoding::Windows1251;
        result.text = decode1251(bytes);
    }
    result.lineEnd = firstLineEnd(result.text);
    return result;
}

QByteArray encodeDocument(const QString& text, Encoding encoding, bool bom) {
    // encodeAs hands UTF-8 back to this method, and this one hands it everything but UTF-8 and
    // windows-1251, so the two can't call each other without end.
    if (encoding != Encoding::Utf8 && encoding != Encoding::Windows1251) return encodeAs(text, encoding, bom);
    if (encoding == Encoding::Utf8) {
        QByteArray out;
        if (bom) {
            out.reserve(text.size() * 3 / 2 + 3);
            out.append(kBom, 3);
            out.append(text.toUtf8());
            return out;
        }
        return text.toUtf8();
    }
    // bom has no meaning for an 8-bit text and is ignored.
    return encode1251(text);
}

} // namespace Codec

namespace Codec {

LineEnd firstLineEnd(const QString& text) {
    const qsizetype n = text.size();
    const QChar* p = text.constData();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i].unicode();
        if (c == u'\n') return LineEnd::Lf;
        if (c == u'\r') return LineEnd::CrLf; // CR LF, or a lone CR kept as is
    }
    return LineEnd::CrLf;
}

bool isUtf16(Encoding e) {
    return e == Encoding::Utf16LE || e == Encoding::Utf16BE;
}

bool isEightBit(Encoding e) {
    return e != Encoding::Utf8 && !isUtf16(e);
}

QString label(Encoding e, bool bom) {
    switch (e) {
    case Encoding::Windows1251:
        return QStringLiteral("Windows-1251");
    case Encoding::Utf8:
        return bom ? QStringLiteral("UTF-8 BOM") : QStringLiteral("UTF-8");
    case Encoding::Utf16LE:
        return QStringLiteral("UTF-16");
    case Encoding::Utf16BE:
        return QStringLiteral("UTF-16 BE");
    case Encoding::Koi8R:
        return QStringLiteral("KOI8-R");
    case Encoding::Cp866:
        return QStringLiteral("CP866");
    case Encoding::Iso88595:
        return QStringLiteral("ISO-8859-5");
    case Encoding::Windows1252:
        return QStringLiteral("Windows-1252");
    }
    return QString();
}

QString lineEndLabel(LineEnd e) {
    return e == LineEnd::Lf ? QStringLiteral("LF") : QStringLiteral("CR LF");
}

namespace {

const char* codecName(Encoding e) {
    switch (e) {
    case Encoding::Koi8R:
        return "KOI8-R";
    case Encoding::Cp866:
        return "IBM866";
    case Encoding::Iso88595:
        return "ISO-8859-5";
    case Encoding::Windows1252:
        return "windows-1252";
    default:
        // Covers windows-1251, and also UTF-8 and UTF-16, so callers must sort those out first.
        return kCodePage;
    }
}

// The 256 characters of an 8-bit encoding and the byte of each BMP character (-1 for none).
struct ByteTable {
    QString chars;
    std::vector<qint16> bytes;
};

ByteTable makeTable(Encoding e) {
    ByteTable t;
    QByteArray all(256, '\0');
    for (int i = 0; i < 256; ++i)
        all[i] = char(i);
    QStringDecoder decoder(codecName(e));
    t.chars = decoder.decode(all);
    t.bytes.assign(0x10000, -1);
    // A byte the encoding leaves undefined decodes to U+FFFD (or not at all): it maps nowhere.
    if (t.chars.size() != 256) {
        // A decoder that doesn't give one character per byte leaves a table where each byte reads
        // as U+FFFD and no character has a byte.
        t.chars = QString(256, QChar(0xFFFD));
        return t;
    }
    // If two bytes decode to the same character, the lower byte keeps it.
    for (int i = 0; i < 256; ++i)
        if (t.chars.at(i).unicode() != 0xFFFD && t.bytes[t.chars.at(i).unicode()] < 0)
            t.bytes[t.chars.at(i).unicode()] = qint16(i);
    return t;
}

const ByteTable& tableOf(Encoding e) {
    // All five are built on the first call, once even with several threads, and stay until exit.
    // Each reverse table takes 65536 * 2 bytes, 128 KiB.
    static const ByteTable cp1251 = makeTable(Encoding::Windows1251), koi8 = makeTable(Encoding::Koi8R),
                           cp866 = makeTable(Encoding::Cp866), iso5 = makeTable(Encoding::Iso88595),
                           cp1252 = makeTable(Encoding::Windows1252);
    switch (e) {
    case Encoding::Koi8R:
        return koi8;
    case Encoding::Cp866:
        return cp866;
    case Encoding::Iso88595:
        return iso5;
    case Encoding::Windows1252:
        return cp1252;
    default:
        return cp1251;
    }
}

bool isControl(char16_t c) {
    return c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r' && c != u'\f';
}

// Code units of UTF-16 bytes (an even count) as a text, each unit kept.
QString unitsOf(QByteArrayView bytes, bool bigEndian) {
    const qsizetype n = bytes.size() / 2;
    QString text(n, Qt::Uninitialized);
    char16_t* d = reinterpret_cast<char16_t*>(text.data());
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    // The bytes 16 04 read low byte first give U+0416, high byte first U+1604.
    for (qsizetype i = 0; i < n; ++i)
        d[i] = bigEndian ? char16_t(s[2 * i] << 8 | s[2 * i + 1]) : char16_t(s[2 * i + 1] << 8 | s[2 * i]);
    return text;
}

// A high surrogate (D800 to DBFF) must have a low one (DC00 to DFFF) right after it, and a low one
// may not stand alone.
bool pairedSurrogates(const QString& text) {
    const char16_t* p = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (p[i] >= 0xD800 && p[i] < 0xDC00) {
            if (i + 1 >= n || p[i + 1] < 0xDC00 || p[i + 1] >= 0xE000) return false;
            ++i;
        } else if (p[i] >= 0xDC00 && p[i] < 0xE000) {
            return false;
        }
    }
    return true;
}

} // namespace

bool detectUtf16(QByteArrayView bytes, Utf16Form* form) {
    const qsizetype n = bytes.size();
    if (n % 2 != 0) return false;
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    if (n >= 2 && ((s[0] == 0xFF && s[1] == 0xFE) || (s[0] == 0xFE && s[1] == 0xFF))) {
        // The BOM decides the byte order, and a file of the two BOM bytes alone passes as empty
        // text.
        const bool be = s[0] == 0xFE;
        // Surrogates out of pairs would not survive the editor: such a file is not taken as text.
        if (!pairedSurrogates(unitsOf(bytes.sliced(2), be))) return false;
        if (form) *form = {be ? Encoding::Utf16BE : Encoding::Utf16LE, true};
        return true;
    }
    if (n < kMinBomlessUtf16Bytes) return false;
    // The pattern is judged on the start (an ordinary page fails at once), then the whole text
    // is checked.
    const qsizetype sample = qMin<qsizetype>(n, 64 * 1024);
    qsizetype zeroEven = 0, zeroOdd = 0;
    for (qsizetype i = 0; i < sample; i += 2) {
        if (s[i] == 0) ++zeroEven;
        if (s[i + 1] == 0) ++zeroOdd;
    }
    // Latin text and markup put a zero in the high byte of most units, and seldom in the low one
    // (U+0100, U+0400, a low surrogate such as U+DE00).
    const qsizetype units = sample / 2;
    // For 1000 units with 400 zero high bytes, 400 * 4 passes the quarter test and up to 25 zero
    // low bytes are allowed (25 * 16 = 400).
    bool be;
    if (zeroOdd * 4 >= units && zeroEven * 16 <= zeroOdd)
        be = false;
    else if (zeroEven * 4 >= units && zeroOdd * 16 <= zeroEven)
        be = true;
    else
        return false;
    const QString text = unitsOf(bytes, be);
    const char16_t* p = reinterpret_cast<const char16_t*>(text.constData());
    for (qsizetype i = 0; i < text.size(); ++i)
        if (isControl(p[i])) return false; // NUL included
    if (!pairedSurrogates(text)) return false;
    if (form) *form = {be ? Encoding::Utf16BE : Encoding::Utf16LE, false};
    return true;
}

QString decodeAs(QByteArrayView bytes, Encoding e) {
    if (e == Encoding::Utf8) return decodeUtf8(bytes);
    // Clearing the lowest bit drops an odd last byte: 5 bytes are read as 4. A BOM isn't removed
    // here; it would become U+FEFF.
    if (isUtf16(e)) return unitsOf(bytes.first(bytes.size() & ~qsizetype(1)), e == Encoding::Utf16BE);
    const ByteTable& t = tableOf(e);
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* d = text.data();
    for (const char c : bytes)
        *d++ = t.chars.at(uchar(c));
    return text;
}

QByteArray encodeAs(const QString& text, Encoding e, bool bom) {
    if (e == Encoding::Utf8) return encodeDocument(text, e, bom);
    if (isUtf16(e)) {
        const bool be = e == Encoding::Utf16BE;
        const qsizetype head = bom ? 2 : 0;
        QByteArray out(head + 2 * text.size(), Qt::Uninitialized);
        auto* d = reinterpret_cast<unsigned char*>(out.data());
        if (bom) {
            d[0] = be ? 0xFE : 0xFF;
            d[1] = be ? 0xFF : 0xFE;
        }
        d += head;
        const char16_t* p = reinterpret_cast<const char16_t*>(text.constData());
        for (qsizetype i = 0; i < text.size(); ++i) {
            // The high byte goes first for big-endian, second for little-endian: U+0416 is written
            // 04 16 or 16 04.
            d[2 * i + (be ? 0 : 1)] = uchar(p[i] >> 8);
            d[2 * i + (be ? 1 : 0)] = uchar(p[i] & 0xFF);
        }
        return out;
    }
    if (e == Encoding::Windows1251) return encode1251(text);
    const ByteTable& t = tableOf(e);
    QByteArray out(text.size(), Qt::Uninitialized);
    char* d = out.data();
    for (const QChar c : text) {
        // The lookup is per UTF-16 unit, so a surrogate pair becomes two question marks.
        const qint16 b = t.bytes[c.unicode()];
        *d++ = b < 0 ? '?' : char(b);
    }
    return out;
}

// The answer is an index in UTF-16 units; -1 means the whole text can be encoded. UTF-8 and UTF-16
// return at once with no check.
qsizetype firstUnencodable(const QString& text, Encoding e) {
    if (!isEightBit(e)) return -1;
    const ByteTable& t = tableOf(e);
    const char16_t* p = reinterpret_cast<const char16_t*>(text.constData());
    for (qsizetype i = 0; i < text.size(); ++i)
        if (t.bytes[p[i]] < 0) return i;
    return -1;
}

QString replaceUnencodable(const QString& text, Encoding e) {
    if (!isEightBit(e)) return text;
    const ByteTable& t = tableOf(e);
    QString out;
    out.reserve(text.size());
    const char16_t* p = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (t.bytes[p[i]] >= 0) {
            out += QChar(p[i]);
            continue;
        }
        out += QLatin1Char('?');
        // A surrogate pair is one character to the reader, so it yields one question mark and its
        // low half is skipped: "a", D83D DE00, "b" becomes "a?b".
        if (QChar::isHighSurrogate(p[i]) && i + 1 < n && QChar::isLowSurrogate(p[i + 1])) ++i;
    }
    return out;
}

} // namespace Codec
