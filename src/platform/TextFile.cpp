#include "platform/TextFile.h"

#include "platform/Codec.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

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
    if (file.error() != QFileDevice::NoError) {
        setError(error, QStringLiteral("Не удалось прочитать файл %1: %2")
                            .arg(QDir::toNativeSeparators(path), file.errorString()));
        return false;
    }
    if (out) *out = std::move(data);
    return true;
}

bool writeBytes(const QString& path, const QByteArray& bytes, QString* error) {
    return writeBytes(path, QByteArrayView(), QByteArrayView(bytes), error);
}

bool writeBytes(const QString& path, QByteArrayView head, QByteArrayView body, QString* error) {
    QSaveFile file(path);
    auto fail = [&] {
        setError(error, QStringLiteral("Не удалось записать файл %1: %2")
                            .arg(QDir::toNativeSeparators(path), file.errorString()));
        file.cancelWriting();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly)) return fail();
    for (const QByteArrayView part : {head, body})
        if (!part.isEmpty() && file.write(part.data(), part.size()) != part.size()) return fail();
    // A buffered write that fails late is only seen by the flush; without it commit() succeeds.
    if (!file.flush()) return fail();
    if (!file.commit()) {
        setError(error, QStringLiteral("Не удалось записать файл %1: %2")
                            .arg(QDir::toNativeSeparators(path), file.errorString()));
        return false;
    }
    return true;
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
