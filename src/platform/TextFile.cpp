/*
 * Reads and writes whole files as bytes or as Windows-1251 lines, with the line functions built on
 * the byte ones plus Codec. Reading has no size limit or file type check, unlike StartupFile. On
 * failure the output argument is left untouched and the error text names the file.
 */
#include "platform/TextFile.h"

#include "platform/Codec.h"
#include "platform/FileReplace.h"

#include <QDir>
#include <QFile>

namespace TextFile {

namespace {

void setError(QString* error, const QString& text) {
    if (error) *error = text;
}

} // namespace

bool readBytes(const QString& path, QByteArray* out, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, QStringLiteral("Не удалось открыть файл %1: %2")
                            .arg(QDir::toNativeSeparators(path), file.errorString()));
        return false;
    }
    QByteArray data = file.readAll();
    // readAll() returns whatever it got and cannot report a failure itself, so error() is what
    // tells a broken read from a short or empty file.
    if (file.error() != QFileDevice::NoError) {
        setError(error, QStringLiteral("Не удалось прочитать файл %1: %2")
                            .arg(QDir::toNativeSeparators(path), file.errorString()));
        return false;
    }
    if (out) *out = std::move(data);
    return true;
}

bool writeBytes(const QString& path, const QByteArray& bytes, QString* error) {
    return FileReplace::write(path, bytes, error);
}

bool writeBytes(const QString& path, QByteArrayView head, QByteArrayView body, QString* error) {
    return FileReplace::write(path, head, body, error);
}

bool readLines1251(const QString& path, QStringList* lines, QString* error) {
    QByteArray bytes;
    if (!readBytes(path, &bytes, error)) return false;
    if (lines) *lines = Codec::splitLines(Codec::decode1251(bytes));
    return true;
}

bool writeLines1251(const QString& path, const QStringList& lines, QString* error) {
    return writeBytes(path, Codec::joinLines1251(lines), error);
}

} // namespace TextFile
