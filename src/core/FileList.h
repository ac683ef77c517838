#pragma once
#include <QString>
#include <QStringList>

class QListWidget;

// A file list bound to a folder and a mask ("*.html;*.htm", "*.*" = every file): shows the
// folder's regular files by name, sorted, with an icon for their kind; hidden files, pipes,
// devices and sockets stay out. For a folder of an installed copy's DataDir the list also
// shows the per-user copy of that folder, whose file wins over a shipped one of the same name.
// The binding lives in the widget's properties "folder" and "mask", so whoever refreshes the
// list reads them back.
namespace FileList {
// The name filters of a mask: its ';'-separated parts, "*.*" as "*", every file when empty.
QStringList nameFilters(const QString& mask);
void bind(QListWidget* list, const QString& folder, const QString& mask);
void setFolder(QListWidget* list, const QString& folder);
void setMask(QListWidget* list, const QString& mask);
void refresh(QListWidget* list);
// Reads a list whose reading waits for it to be shown (bind and the setters defer it for a
// hidden list), for code that needs its items before then.
void ensureRead(QListWidget* list);
QString folder(const QListWidget* list);
QString mask(const QListWidget* list);
// Full path of the list's current item, empty when none.
QString currentPath(const QListWidget* list);
} // namespace FileList
