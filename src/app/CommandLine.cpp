/*
 * Turns the argument list into file names.
 */
#include "app/CommandLine.h"

#include <QDir>

QString CommandLine::firstArgument(const QStringList& args) {
    return args.value(0);
}

QString CommandLine::handOffPath(const QStringList& args, const QString& currentDir) {
    // Joining lets an unquoted name with blanks survive: "my", "page.html" becomes "my page.html".
    const QString rest = args.join(QLatin1Char(' ')).trimmed();
    if (rest.isEmpty()) return {};
    return QDir::cleanPath(QDir(currentDir).absoluteFilePath(rest));
}
