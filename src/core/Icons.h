#pragma once
#include <QIcon>
#include <QString>
#include <QStringList>

namespace Icons {
// A freedesktop icon name ("edit-undo"): the built-in 16-pixel image when there is one,
// otherwise the desktop's theme. On the GUI thread only.
QIcon get(const QString& name);
// Starts decoding these built-in images on a thread of its own while the windows are built;
// get() takes them from there. Once, with the application object made.
void preload(const QStringList& names);
} // namespace Icons
