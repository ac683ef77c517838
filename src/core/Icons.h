#pragma once
#include <QIcon>
#include <QString>

namespace Icons {
// A freedesktop icon name ("edit-undo"): the built-in 16-pixel image when there is one,
// otherwise the desktop's theme.
QIcon get(const QString& name);
} // namespace Icons
