#pragma once
#include <QString>

// The desktop's trash (the freedesktop.org trash folders, through QFile::moveToTrash).
namespace Trash {

// Is there a trash that can take files: the user's trash folder exists or can be made.
bool available();
// Moves a file to the trash; its place there in *where. False and a Russian reason ("файл не
// найден") when it stays where it was.
bool move(const QString& path, QString* where = nullptr, QString* reason = nullptr);

} // namespace Trash
