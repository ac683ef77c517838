#pragma once
#include <QString>

// "Отправить ярлык на рабочий стол": a freedesktop link file (Type=Link) to the page on the
// desktop folder. The page title is outside input: the file name loses separators, control
// characters and leading dots, and every value is escaped as desktop entries require.
namespace DesktopShortcut {

QString fileNameFor(const QString& title);
// Writes the link into folder; the path written, or "" with *error set.
QString write(const QString& folder, const QString& title, const QString& url, QString* error);

} // namespace DesktopShortcut
