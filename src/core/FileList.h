#pragma once
#include <QString>

class QListWidget;

// A file list bound to a folder and a mask ("*.html;*.htm", "*.*" = every file): shows the
// folder's files by name, sorted. The binding lives in the widget's properties "folder" and
// "mask", so whoever refreshes the list reads them back.
namespace FileList {
void bind(QListWidget* list, const QString& folder, const QString& mask);
void setFolder(QListWidget* list, const QString& folder);
void setMask(QListWidget* list, const QString& mask);
void refresh(QListWidget* list);
QString folder(const QListWidget* list);
QString mask(const QListWidget* list);
// Full path of the list's current item, empty when none.
QString currentPath(const QListWidget* list);
} // namespace FileList
