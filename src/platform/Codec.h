#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// The program's 8-bit code page (Windows-1251) and document text handling; no other code
// names an encoding.
namespace Codec {

enum class Encoding { Windows1251, Utf8 };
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

} // namespace Codec
