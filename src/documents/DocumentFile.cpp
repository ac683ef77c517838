/*
 * Turns file bytes into a document and back, carrying encoding, BOM and line-end kind in a
 * DocumentFormat so that a save can repeat what the load found. read() checks the path and size
 * and passes the bytes to decode(), which tries UTF-16, then the binary check, then UTF-8, then
 * the codec's own detection. Saving starts from a QString in write() or from the editor's UTF-8
 * bytes in writeUtf8(); both may switch the format to UTF-8, and tell the caller so after the file
 * has been replaced.
 */
#include "documents/DocumentFile.h"
#include <algorithm>

#include "platform/FileReplace.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFileInfo>

namespace DocumentFile {

namespace {

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// Compares UTF-16 units, so both halves of a surrogate pair count as non-ASCII too.
bool hasNonAscii(const QString& text) {
    const char16_t* p = reinterpret_cast<const char16_t*>(text.constData());
    const char16_t* end = p + text.size();
    for (; p != end; ++p)
        if (*p >= 0x80) return true;
    return false;
}

} // namespace

bool looksBinary(const QByteArray& bytes) {
    // The explicit lengths matter where a signature holds a NUL: a view built from a bare literal
    // ends at the first NUL, and "MM\0*" would shrink to "MM" and match ordinary text. The ELF
    // literal is split because E is a hex digit and would be read as part of the \x7F escape.
    static const QByteArrayView signatures[] = {
        QByteArrayView("\x89PNG\r\n\x1a\n", 8),
        QByteArrayView("GIF87a"),
        QByteArrayView("GIF89a"),
        QByteArrayView("\xFF\xD8\xFF", 3),
        QByteArrayView("%PDF-"),
        QByteArrayView("PK\x03\x04", 4),
        QByteArrayView("\x7F"
                       "ELF",
                       4),
        QByteArrayView("\x1F\x8B", 2),
        QByteArrayView("7z\xBC\xAF\x27\x1C", 6),
        QByteArrayView("Rar!\x1A\x07", 6),
        QByteArrayView("\xD0\xCF\x11\xE0", 4),
        QByteArrayView("RIFF"),
        QByteArrayView("OggS"),
        QByteArrayView("ID3"),
        QByteArrayView("BM"),
        QByteArrayView("II*\0", 4),
        QByteArrayView("MM\0*", 4),
    };
    for (const QByteArrayView& s : signatures) {
        // "BM" and "ID3" start ordinary words too; they count only with a NUL close behind.
        if (!QByteArrayView(bytes).startsWith(s)) continue;
        if (s == QByteArrayView("BM") || s == QByteArrayView("ID3") || s == QByteArrayView("RIFF"))
            return bytes.left(16).contains('\0');
        return true;
    }
    // A text holds a NUL now and then at most; UTF-16 and executables hold many.
    const qsizetype n = qMin<qsizetype>(bytes.size(), 64 * 1024);
    qsizetype nuls = 0;
    const char* p = bytes.constData();
    for (qsizetype i = 0; i < n; ++i)
        if (p[i] == '\0') ++nuls;
    // Binary means more than one NUL in sixteen bytes of the sample: of 1600 bytes, 100 NULs still
    // pass as text and 101 do not.
    return n > 0 && nuls * 16 > n;
}

// Fills either out->text or out->utf8, depending on the branch taken: a document recognised here
// as UTF-8 leaves text untouched, so the caller has to look at both. The name serves the error
// message alone.
bool decode(const QByteArray& bytes, const QString& name, LoadedDocument* out, QString* error) {
    // UTF-16 is full of zero bytes: it is told apart before the binary check.
    Codec::Utf16Form utf16;
    if (Codec::detectUtf16(bytes, &utf16)) {
        // The two BOM bytes are cut off before decoding, so they never become a character of the
        // text; format.bom remembers them for the save.
        out->text = Codec::decodeAs(QByteArrayView(bytes).sliced(utf16.bom ? 2 : 0), utf16.encoding);
        out->hasNul = out->text.contains(QChar(0));
        out->format.encoding = utf16.encoding;
        out->format.bom = utf16.bom;
        out->format.lineEnd = Codec::firstLineEnd(out->text);
        return true;
    }
    if (looksBinary(bytes)) {
        if (error)
            *error = QStringLiteral("Файл %1 содержит двоичные данные и не может быть открыт как текст.")
                         .arg(native(name));
        return false;
    }
    out->hasNul = bytes.contains('\0');
    // UTF-8 goes to the editor as bytes: no decode to UTF-16 and back.
    const bool bom = bytes.startsWith("\xEF\xBB\xBF");
    // Pure ASCII is valid UTF-8 as well, so validity alone would label such a file UTF-8. It is
    // left to decodeDocument() below, as is an empty file, for which all_of is true.
    const bool ascii =
        !bom && std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return uchar(c) < 0x80; });
    if (!ascii && Codec::isValidUtf8(bytes)) {
        out->utf8 = bom ? bytes.mid(3) : bytes;
        out->format.encoding = Codec::Encoding::Utf8;
        out->format.bom = bom;
        out->format.lineEnd = Codec::LineEnd::CrLf;
        // The first line break decides. "a\r\nb\n" has its CR at 1 and LF at 2 and stays CR LF;
        // "a\nb\r\n" has its LF at 1 and CR at 3 and becomes LF. Text without an LF keeps CR LF.
        const qsizetype nl = out->utf8.indexOf('\n'), cr = out->utf8.indexOf('\r');
        if (nl >= 0 && (cr < 0 || nl < cr)) out->format.lineEnd = Codec::LineEnd::Lf;
        return true;
    }
    Codec::DecodedText d = Codec::decodeDocument(bytes);
    out->text = std::move(d.text);
    out->format.encoding = d.encoding;
    out->format.bom = d.bom;
    out->format.lineEnd = d.lineEnd;
    return true;
}

bool read(const QString& path, LoadedDocument* out, QString* error) {
    const QFileInfo fi(path);
    if (fi.isDir()) {
        if (error) *error = QStringLiteral("Не удалось открыть файл %1: это папка.").arg(native(path));
        return false;
    }
    // A file of exactly kMaxBytes is still accepted. A path that does not exist passes this check
    // and gets its error from readBytes().
    if (fi.exists() && fi.size() > kMaxBytes) {
        if (error)
            *error = QStringLiteral("Файл %1 слишком большой (%2 МБ). Открываются файлы размером до %3 МБ.")
                         .arg(native(path))
                         .arg(fi.size() / (1024 * 1024))
                         .arg(kMaxBytes / (1024 * 1024));
        return false;
    }
    QByteArray bytes;
    if (!TextFile::readBytes(path, &bytes, error)) return false;
    return decode(bytes, path, out, error);
}

QByteArray encode(const QString& text, DocumentFormat* format, bool* switched) {
    if (switched) *switched = false;
    // ASCII text skips the check for unencodable characters. In a Windows-1251 document "Я" keeps
    // the encoding, while an arrow such as U+2192 turns the whole document to UTF-8 without a BOM,
    // and *format is changed to say so.
    if (Codec::isEightBit(format->encoding) && hasNonAscii(text)) {
        QByteArray bytes = Codec::encodeAs(text, format->encoding);
        // Characters the code page lacks would be lost: keep them by writing UTF-8.
        if (Codec::firstUnencodable(text, format->encoding) >= 0) {
            format->encoding = Codec::Encoding::Utf8;
            format->bom = false;
            if (switched) *switched = true;
            return Codec::encodeDocument(text, Codec::Encoding::Utf8, false);
        }
        return bytes;
    }
    return Codec::encodeDocument(text, format->encoding, format->bom);
}

bool write(const QString& path, const QString& text, DocumentFormat* format, QString* error, bool* switched) {
    // encode() may alter the format it is given, so it works on a copy: after a failed write the
    // caller's format still describes the file on disk.
    DocumentFormat f = *format;
    bool sw = false;
    const QByteArray bytes = encode(text, &f, &sw);
    // A read-only file is asked about by the save before it comes here.
    if (!FileReplace::write(path, bytes, error, FileReplace::ReadOnly::Replace)) return false;
    *format = f;
    if (switched) *switched = sw;
    return true;
}

bool writeUtf8(const QString& path, QByteArrayView utf8, DocumentFormat* format, QString* error,
               bool* switched, const BeforeWrite& before) {
    DocumentFormat f = *format;
    QByteArray encoded; // when the bytes on disk are not the editor's own
    // Both are views and own nothing: body points at the caller's bytes or at encoded, which
    // therefore has to live until the write is done. When the encoding falls back to UTF-8, body
    // simply stays on the caller's bytes and head stays empty.
    QByteArrayView head, body = utf8;
    if (f.encoding == Codec::Encoding::Windows1251) {
        if (Codec::encode1251FromUtf8(utf8, &encoded)) {
            body = encoded;
        } else {
            // Characters the code page lacks would be lost: keep them by writing UTF-8.
            f.encoding = Codec::Encoding::Utf8;
            f.bom = false;
        }
    } else if (f.encoding != Codec::Encoding::Utf8) {
        // The remaining 8-bit encodings and UTF-16 have no direct path from UTF-8 here, so the
        // text is decoded first.
        const QString text = Codec::decodeUtf8(utf8);
        if (Codec::isEightBit(f.encoding) && Codec::firstUnencodable(text, f.encoding) >= 0) {
            f.encoding = Codec::Encoding::Utf8;
            f.bom = false;
        } else {
            encoded = Codec::encodeAs(text, f.encoding, f.bom);
            body = encoded;
        }
    } else if (f.bom) {
        // The BOM travels as a separate piece, which spares copying the whole text just to put
        // three bytes before it.
        head = QByteArrayView("\xEF\xBB\xBF", 3);
    }
    // Runs once the final bytes are settled, so the callback sees any fallback to UTF-8 already
    // applied. A refusal leaves the file, *format and *switched as they were.
    if (before && !before(head, body, error)) return false;
    // A read-only file is asked about by the save before it comes here.
    if (!FileReplace::write(path, head, body, error, FileReplace::ReadOnly::Replace)) return false;
    // Has to come before *format is overwritten, since it compares the old encoding with the new
    // one.
    if (switched) *switched = f.encoding != format->encoding;
    *format = f;
    return true;
}

QString encodingName(const DocumentFormat& f) {
    if (f.encoding == Codec::Encoding::Utf8)
        return f.bom ? QStringLiteral("UTF-8 (с меткой BOM)") : QStringLiteral("UTF-8");
    if (Codec::isUtf16(f.encoding)) {
        const QString name = f.encoding == Codec::Encoding::Utf16BE ? QStringLiteral("UTF-16 BE")
                                                                    : QStringLiteral("UTF-16 LE");
        return f.bom ? name + QStringLiteral(" (с меткой BOM)") : name;
    }
    return Codec::label(f.encoding);
}

QString panelText(const DocumentFormat& f) {
    return Codec::label(f.encoding, f.bom) + QStringLiteral(", ") + Codec::lineEndLabel(f.lineEnd);
}

QString lineEndName(const DocumentFormat& f) {
    return f.lineEnd == Codec::LineEnd::Lf ? QStringLiteral("LF (Unix)") : QStringLiteral("CR LF (Windows)");
}

} // namespace DocumentFile
