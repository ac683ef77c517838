#pragma once
#include "platform/Codec.h"

#include <QByteArray>
#include <QString>
#include <functional>

// How a document sits on disk: kept as read so that an unchanged document saves to the same
// bytes. New documents are Windows-1251 with CR LF.
struct DocumentFormat {
    Codec::Encoding encoding = Codec::Encoding::Windows1251;
    bool bom = false;
    Codec::LineEnd lineEnd = Codec::LineEnd::CrLf;
};

struct LoadedDocument {
    QString text;    // line ends as read
    QByteArray utf8; // for a UTF-8 file: its bytes after the BOM, handed to the editor as they are
    DocumentFormat format;
    bool hasNul = false; // a NUL byte somewhere (rare; the editor must keep it)
};

namespace DocumentFile {

// Larger files are refused before anything is read.
constexpr qint64 kMaxBytes = qint64(512) * 1024 * 1024;

// Reads and decodes a document; refuses folders, binary files and huge files with a Russian
// reason. One read, one decode, nothing else over the whole text.
bool read(const QString& path, LoadedDocument* out, QString* error);
// Decodes bytes already in memory (a download); same checks as read().
bool decode(const QByteArray& bytes, const QString& name, LoadedDocument* out, QString* error);
// Bytes of the text in the document's format. An 8-bit document (Windows-1251, KOI8-R, ...)
// holding characters its code page lacks is written as UTF-8 instead (switched tells the caller).
QByteArray encode(const QString& text, DocumentFormat* format, bool* switched = nullptr);
// encode() + an atomic write.
bool write(const QString& path, const QString& text, DocumentFormat* format, QString* error,
           bool* switched = nullptr);
// Called with the exact bytes (head, then body) just before they replace the file; false
// abandons the write, with the reason in *error.
using BeforeWrite = std::function<bool(QByteArrayView head, QByteArrayView body, QString* error)>;
// The same from the editor's UTF-8 bytes: a UTF-8 document is written as it is (after its BOM),
// a Windows-1251 one encoded once, without UTF-16 in between; others through UTF-16.
bool writeUtf8(const QString& path, QByteArrayView utf8, DocumentFormat* format, QString* error,
               bool* switched = nullptr, const BeforeWrite& before = {});
// Looks at the start of the bytes: known binary signatures, or many NUL bytes.
bool looksBinary(const QByteArray& bytes);

QString encodingName(const DocumentFormat& f);
QString lineEndName(const DocumentFormat& f);
// The status bar's short form: "UTF-8, CR LF", "Windows-1251, LF", ...
QString panelText(const DocumentFormat& f);

} // namespace DocumentFile
