/*
 * Turns a page title and address into a desktop link file. fileNameFor() makes the title fit for a
 * file name, while write() puts the title itself, escaped, into the entry, so the visible name
 * keeps what the file name loses.
 */
#include "preview/DesktopShortcut.h"
#include "platform/DesktopValue.h"

#include <QDir>
#include <QSaveFile>

namespace DesktopShortcut {

QString fileNameFor(const QString& title) {
    QString name;
    for (const QChar c : title) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control ||
            c.category() == QChar::Other_Format || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            name += QLatin1Char(' ');
        else
            name += c;
    }
    // Blanks are collapsed before the dots go, and the final trim removes what the dots leave
    // behind: "../a" becomes ".. a", then " a", then "a.desktop".
    name = name.simplified();
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    name = name.left(100).trimmed();
    if (name.isEmpty()) name = QStringLiteral("Страница");
    return name + QStringLiteral(".desktop");
}

QString write(const QString& folder, const QString& title, const QString& url, QString* error) {
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(fileNameFor(title));
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        if (error) *error = QStringLiteral("Не удалось создать ярлык %1").arg(QDir::toNativeSeparators(path));
        return {};
    }
    // A blank title would leave the link nameless, so the address stands in.
    const QString name = title.trimmed().isEmpty() ? url : title;
    const QString text = QStringLiteral("[Desktop Entry]\nType=Link\nName=%1\nURL=%2\nIcon=text-html\n")
                             .arg(DesktopValue::escape(name), DesktopValue::escape(url));
    f.write(text.toUtf8());
    // QSaveFile writes to a temporary file and renames it here, so an earlier shortcut of that
    // name survives a failed write. The permissions can only be changed afterwards, once the file
    // is at its path.
    if (!f.commit()) {
        if (error) *error = QStringLiteral("Не удалось создать ярлык %1").arg(QDir::toNativeSeparators(path));
        return {};
    }
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner); // trusted by file managers
    return path;
}

} // namespace DesktopShortcut
