#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// Whole-file reads and writes; writes go through FileReplace, so a failed write never loses the
// file that was there and a read-only file is not replaced. Errors come back in Russian.
namespace TextFile {

bool readBytes(const QString& path, QByteArray* out, QString* error = nullptr);
bool writeBytes(const QString& path, const QByteArray& bytes, QString* error = nullptr);
// The same for bytes in two parts (a marker and the text), written one after the other.
bool writeBytes(const QString& path, QByteArrayView head, QByteArrayView body, QString* error = nullptr);
// The program's own files: Windows-1251, lines ending in CR LF.
bool readLines1251(const QString& path, QStringList* lines, QString* error = nullptr);
bool writeLines1251(const QString& path, const QStringList& lines, QString* error = nullptr);

} // namespace TextFile
