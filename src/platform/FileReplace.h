#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Replaces the whole content of a file and keeps what the file is: its mode (set-id bits
// included), owner and group, its other hard-link names, and a symbolic link stays a link whose
// target gets the bytes. The bytes go to a temporary file in the same folder that is synced and
// renamed over the old one when the new file can keep all of this; otherwise they are written in
// place, after a copy of the old bytes is kept in backupFolder(), so a crash mid-write loses
// nothing (the copy goes once the write is through). Errors are Russian and name the file.
namespace FileReplace {

enum class ReadOnly {
    Refuse,  // a read-only file is left alone and the error says so
    Replace, // the user agreed to replace it; it stays read-only
};

// True for a file whose mode lets nobody write it (root included) or that this user may not
// write; false for a missing file and for what is not a regular file.
bool isReadOnly(const QString& path);

// Writes bytes as the new content of path (links followed); creates the file when missing.
bool write(const QString& path, const QByteArray& bytes, QString* error = nullptr,
           ReadOnly readOnly = ReadOnly::Refuse);
// The same with the content in two parts (a BOM and the text), written one after the other.
bool write(const QString& path, QByteArrayView head, QByteArrayView body, QString* error = nullptr,
           ReadOnly readOnly = ReadOnly::Refuse);

// Where the copies of old bytes are kept during an in-place write: the program's writable
// folder (per-user for an installed copy), mode 0700.
QString backupFolder();

} // namespace FileReplace
