#include "platform/Codec.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <vector>

namespace Codec {

namespace {

constexpr const char* kCodePage = "windows-1251";
constexpr char kBom[] = "\xEF\xBB\xBF";

bool hasBom(const QByteArray& bytes) {
    return bytes.startsWith(QByteArrayView(kBom, 3));
}

bool hasNonAscii(const QByteArray& bytes) {
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    return false;
}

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

} // namespace

QString decodeUtf8(QByteArrayView bytes) {
    // QString::fromUtf8 drops a BOM at the start; here each one is a character of the text.
    const QByteArrayView bom(kBom, 3);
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
            u = char32_t(c & 0x1F) << 6 | (s[i + 1] & 0x3F);
            i += 2;
        } else if (c >= 0xE0 && c <= 0xEF && i + 2 < n && (s[i + 1] & 0xC0) == 0x80 &&
                   (s[i + 2] & 0xC0) == 0x80) {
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
        result.text = decodeUtf8(QByteArrayView(bytes).sliced(3));
    } else if (hasNonAscii(bytes) && isValidUtf8(bytes)) {
        result.encoding = Encoding::Utf8;
        result.text = decodeUtf8(bytes);
    } else {
        result.encoding = Encoding::Windows1251;
        result.text = decode1251(bytes);
    }
    result.lineEnd = firstLineEnd(result.text);
    return result;
}

QByteArray encodeDocument(const QString& text, Encoding encoding, bool bom) {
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
    return encode1251(text);
}

} // namespace Codec
