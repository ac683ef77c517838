#include "preview/DesktopShortcut.h"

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
    name = name.simplified();
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    name = name.left(100).trimmed();
    if (name.isEmpty()) name = QStringLiteral("Страница");
    return name + QStringLiteral(".desktop");
}

QString escapeValue(const QString& value) {
    QString out;
    out.reserve(value.size());
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        switch (c.unicode()) {
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        case '\t':
            out += QLatin1String("\\t");
            break;
        case ' ':
            out += i == 0 ? QLatin1String("\\s") : QLatin1String(" ");
            break;
        default:
            if (c.category() == QChar::Other_Control) break; // no other control character survives
            out += c;
        }
    }
    return out;
}

QString write(const QString& folder, const QString& title, const QString& url, QString* error) {
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(fileNameFor(title));
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        if (error) *error = QStringLiteral("Не удалось создать ярлык %1").arg(QDir::toNativeSeparators(path));
        return {};
    }
    const QString name = title.trimmed().isEmpty() ? url : title;
    const QString text = QStringLiteral("[Desktop Entry]\nType=Link\nName=%1\nURL=%2\nIcon=text-html\n")
                             .arg(escapeValue(name), escapeValue(url));
    f.write(text.toUtf8());
    if (!f.commit()) {
        if (error) *error = QStringLiteral("Не удалось создать ярлык %1").arg(QDir::toNativeSeparators(path));
        return {};
    }
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner); // trusted by file managers
    return path;
}

} // namespace DesktopShortcut
