#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// The program's 8-bit code page (Windows-1251) and document text handling; no other code
// names an encoding.
namespace Codec {

// Windows1251 and Utf8 are what documents are read as; the others come from a BOM, the pattern
// of zero bytes (UTF-16), or the user's choice.
enum class Encoding { Windows1251, Utf8, Utf16LE, Utf16BE, Koi8R, Cp866, Iso88595, Windows1252 };
enum class LineEnd { CrLf, Lf };

QString decode1251(const QByteArray& bytes);
// UTF-8 with every character kept: a BOM at the start is text (QString::fromUtf8 drops it).
QString decodeUtf8(QByteArrayView bytes);
QByteArray encode1251(const QString& text);
// The same bytes encode1251() gives for the text these UTF-8 bytes hold, in one pass without
// UTF-16 in between. False (and no bytes) when a character has no byte in the code page, or
// the bytes are not UTF-8.
bool encode1251FromUtf8(QByteArrayView utf8, QByteArray* out);

// Lines split at CR LF, LF or CR; a final line break does not start an empty last line.
QStringList splitLines(const QString& text);
// Each line followed by CR LF.
QByteArray joinLines1251(const QStringList& lines);

struct DecodedText {
    QString text; // with the line ends as read
    Encoding encoding = Encoding::Windows1251;
    LineEnd lineEnd = LineEnd::CrLf;
    bool bom = false; // UTF-8 byte order mark seen (and kept on save)
};
// A document: valid UTF-8 with non-ASCII bytes (or a BOM) is UTF-8, anything else Windows-1251.
// The line-end style is the first one found (CR LF when the text has none).
DecodedText decodeDocument(const QByteArray& bytes);
QByteArray encodeDocument(const QString& text, Encoding encoding, bool bom);
bool isValidUtf8(const QByteArray& bytes);

// The first line-end style of a text: LF, or CR LF (also for a lone CR and for none).
LineEnd firstLineEnd(const QString& text);

// The encodings beyond the document rule.
bool isUtf16(Encoding e);
bool isEightBit(Encoding e); // one byte per character, every byte a character
// The short name shown to the user: "UTF-8", "UTF-8 BOM", "UTF-16", "Windows-1251", ...
QString label(Encoding e, bool bom = false);
QString lineEndLabel(LineEnd e); // "CR LF" or "LF"

// UTF-16 by its BOM, or without one when the zero bytes leave no doubt: enough text, a zero in
// the high byte of many units and hardly any in the low byte, no NUL character, no control
// character beyond tab and line breaks, and surrogates in pairs.
struct Utf16Form {
    Encoding encoding = Encoding::Utf16LE;
    bool bom = false;
};
bool detectUtf16(QByteArrayView bytes, Utf16Form* form);
constexpr qsizetype kMinBomlessUtf16Bytes = 32;

// The text of bytes in an encoding (for UTF-16, the bytes after any BOM), and back. UTF-16 keeps
// every code unit as it is; an 8-bit encoding maps byte to character one to one.
QString decodeAs(QByteArrayView bytes, Encoding e);
QByteArray encodeAs(const QString& text, Encoding e, bool bom = false);
// The index of the first character an 8-bit encoding has no byte for; -1 when there is none.
qsizetype firstUnencodable(const QString& text, Encoding e);
// The text with each such character (a surrogate pair counting as one) replaced by '?'.
QString replaceUnencodable(const QString& text, Encoding e);

} // namespace Codec
