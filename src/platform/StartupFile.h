#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// Files read at start-up (Settings.ini, Window.ini, the tag and script trees, colour schemes)
// must be regular files of a sane size: a pipe, a device or a huge file in their place is
// refused before it is opened, so no start waits on it or reads without end.
namespace StartupFile {

// The INI files hold a few hundred keys.
inline constexpr qint64 kIniBytes = qint64(1) << 20;
// A tree of 1 MB is some 40 000 nodes, far more than a hand-kept list of tags or scripts; the
// tree view fills that in about a tenth of a second, and a larger file is a wrong one.
inline constexpr qint64 kTreeBytes = qint64(1) << 20;
// A scheme is 17 numbers, under 200 bytes.
inline constexpr qint64 kSchemeBytes = qint64(64) << 10;

// May this file be read at start-up? Yes for a regular file, or a link to one, of at most
// maxBytes. Otherwise false and the reason, a short Russian clause ("это именованный канал, а
// не обычный файл"); a missing file gives false with an empty reason.
bool mayRead(const QString& path, qint64 maxBytes, QString* reason = nullptr);

// Reads a file mayRead() allows: opened without waiting, checked again on the open file (a
// pipe put in its place after the check is refused too), never more than maxBytes read. Fails
// with the reason as mayRead() does, or why the read failed.
bool readBytes(const QString& path, qint64 maxBytes, QByteArray* out, QString* reason = nullptr);
// The same for the program's own text files: Windows-1251, lines split at CR LF, LF or CR.
bool readLines1251(const QString& path, qint64 maxBytes, QStringList* lines, QString* reason = nullptr);

// "Не удалось прочитать файл <path>: <reason>." for callers that report a refusal as it is.
QString message(const QString& path, const QString& reason);

} // namespace StartupFile
