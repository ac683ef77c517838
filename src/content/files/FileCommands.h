#pragma once
#include <QString>

class Workbench;

// What the file browser's lists do with the selected file (an empty path: none selected).
namespace FileCommands {

// Larger files are not pasted: the editor would take them, the clipboard hardly.
constexpr qint64 kPasteBytes = qint64(32) * 1024 * 1024;

// The file as the document, after the save prompt; its history line; the editor focused.
bool open(Workbench& wb, const QString& path);
// Opens the file with the desktop's default application for its type; a failure is reported.
void run(Workbench& wb, const QString& path);
// Pastes the file's text (UTF-8 or Windows-1251, line breaks as CR LF) at the caret through
// the clipboard.
void addToText(Workbench& wb, const QString& path);
// Replaces the selection with text, left selected.
void insert(Workbench& wb, const QString& text);
// The picture tag for path, its history line, the editor focused.
void insertPicture(Workbench& wb, const QString& path);
// The file's properties in a dialog of ours.
void showProperties(Workbench& wb, const QString& path);

// <A HREF="path">name</A> and <IMG SRC="path">, escaped so that any file name gives sound markup.
QString linkTag(const QString& path);
QString pictureTag(const QString& path);

} // namespace FileCommands
