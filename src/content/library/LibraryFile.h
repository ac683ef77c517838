#pragma once
#include <QString>

// Reading a library item: a regular file of a library's size, decoded by the document rule
// (UTF-8 when it is valid UTF-8, Windows-1251 otherwise). Errors are Russian and name the file.
namespace LibraryFile {

// A template, script or fragment is a few kilobytes; a larger file is not a library item.
inline constexpr qint64 kMaxBytes = qint64(16) << 20;

// May the file be opened as a document or pasted? False and the reason when not.
bool mayRead(const QString& path, QString* error);
// The file's whole text, its line breaks as CR LF.
bool readText(const QString& path, QString* text, QString* error);

} // namespace LibraryFile
