/*
 * Checks and reads a library file by the start-up file rules with kMaxBytes as the limit, then
 * decodes it and evens out its line breaks. Refusals to read get their message in refuse(), while
 * a decoding failure leaves the error text to the decoder.
 */
#include "content/library/LibraryFile.h"

#include "documents/DocumentFile.h"
#include "platform/Codec.h"
#include "platform/StartupFile.h"

#include <QByteArray>
#include <QDir>

namespace LibraryFile {

namespace {

// Returns false so that a caller can report and leave in one statement; an empty reason is taken
// as a missing file.
bool refuse(const QString& path, QString reason, QString* error) {
    if (reason.isEmpty()) reason = QStringLiteral("файл не найден");
    if (error) *error = StartupFile::message(QDir::toNativeSeparators(path), reason);
    return false;
}

// The order matters: CR LF pairs are folded first, or each would count as two breaks. Text with
// one CR LF and one lone CR comes out with two CR LF breaks.
QString crLf(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

} // namespace

bool mayRead(const QString& path, QString* error) {
    QString reason;
    if (StartupFile::mayRead(path, kMaxBytes, &reason)) return true;
    return refuse(path, reason, error);
}

bool readText(const QString& path, QString* text, QString* error) {
    QByteArray bytes;
    QString reason;
    if (!StartupFile::readBytes(path, kMaxBytes, &bytes, &reason)) return refuse(path, reason, error);
    LoadedDocument doc;
    if (!DocumentFile::decode(bytes, path, &doc, error)) return false;
    *text = crLf(doc.utf8.isEmpty() ? doc.text : Codec::decodeUtf8(doc.utf8));
    return true;
}

} // namespace LibraryFile
