/*
 * Supplies the texts of a new project and checks and loads existing info files. read fetches the
 * bytes with a 64 KiB limit and hands them to parse, which decodes Windows-1251, splits the lines
 * and converts the three path lines. Both return false with a message on failure and then leave
 * the caller's lines untouched. No state is kept between calls.
 */
#include "content/ProjectInfo.h"
#include "platform/AppPaths.h"
#include "platform/Codec.h"
#include "platform/StartupFile.h"

#include <QDir>

namespace ProjectInfo {

namespace {
// Seven short lines; a larger file is not an info file.
constexpr qint64 kMaxBytes = qint64(64) << 10;
} // namespace

QString fileName() {
    return QStringLiteral("ProjectInfo.project");
}

QString startPage() {
    return QStringLiteral("index.html");
}

QStringList initialLines() {
    return {QStringLiteral("Pagelor Project"),
            QStringLiteral("[Name]"),
            QStringLiteral("NewProject"),
            QStringLiteral("[General]"),
            QStringLiteral("No"),
            QStringLiteral("No"),
            QStringLiteral("No")};
}

QStringList startPageLines() {
    return {QStringLiteral("<!DOCTYPE html PUBLIC\"-//W3C//DTD HTML 4.01 Transitional//EN\">"),
            QStringLiteral("<HTML>"),
            QStringLiteral("<HEAD>"),
            QStringLiteral("<TITLE></TITLE>"),
            QStringLiteral("</HEAD>"),
            QStringLiteral("<BODY>"),
            QString(),
            QStringLiteral("</BODY>"),
            QStringLiteral("</HTML>")};
}

// Looks at the name as given, not trimmed. "a/b" is refused with the slash quoted in the message
// and ".." is refused as a whole, while "a..b" passes.
QString nameProblem(const QString& name) {
    if (name.trimmed().isEmpty()) return QStringLiteral("Название проекта не может быть пустым.");
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QStringLiteral("Название проекта не может быть «%1».").arg(name);
    for (QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\'))
            return QStringLiteral("Название проекта не может содержать разделитель папок «%1».").arg(c);
        // A line break is a control character too; in the name it would add a line to the info
        // file and shift the path lines after it.
        if (c.category() == QChar::Other_Control)
            return QStringLiteral("Название проекта не может содержать управляющие символы.");
    }
    return {};
}

bool read(const QString& path, QStringList* lines, QString* error) {
    QString reason;
    QByteArray bytes;
    if (!StartupFile::readBytes(path, kMaxBytes, &bytes, &reason)) {
        // An empty reason from a failed read is taken to mean that the file is missing.
        if (reason.isEmpty()) reason = QStringLiteral("файл не найден");
        *error = StartupFile::message(QDir::toNativeSeparators(path), reason);
        return false;
    }
    return parse(bytes, path, lines, error);
}

bool parse(const QByteArray& bytes, const QString& name, QStringList* lines, QString* error) {
    QStringList read = Codec::splitLines(Codec::decode1251(bytes));
    // Extra lines are accepted and kept; fewer would put index 6 below past the end.
    if (read.size() < kLines) {
        *error = QStringLiteral("Файл проекта %1 повреждён: в нём меньше семи строк. Проект не открыт.")
                     .arg(QDir::toNativeSeparators(name));
        return false;
    }
    for (int i : {kStartPage, kFolder, kImages})
        read[i] = AppPaths::fromWindowsPath(read[i]);
    *lines = read;
    return true;
}

} // namespace ProjectInfo
