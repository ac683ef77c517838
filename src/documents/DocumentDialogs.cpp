/*
 * Builds the settings of the save dialog for a document: the list of file types, the suggested
 * folder and name, and the type preselected to suit the default extension.
 */
#include "documents/DocumentDialogs.h"
#include "core/PageDialogs.h"

#include <QStringList>

namespace DocumentDialogs {

namespace {

const char* const kSaveFilter =
    "Веб-страница HTML|*.html|Веб-страница HTM|*.htm|Веб-страница PHP|*.php|Веб-страница Perl|*.pl|"
    "HTML приложение|*.hta|Java|*.java|Все файлы (*.*)|*.*";

} // namespace

Dialogs::FileSpec saveDialog(const QString& defaultExtension, const QString& directory,
                             const QString& fileName) {
    Dialogs::FileSpec s;
    s.filter = PageDialogs::qtFilter(QString::fromUtf8(kSaveFilter));
    s.defaultSuffix = defaultExtension;
    s.directory = directory;
    s.fileName = fileName;
    // The filter of the default extension is the one selected.
    const QStringList entries = s.filter.split(QStringLiteral(";;"));
    // The extension comes without its dot. The closing bracket is part of the match, so "htm" does
    // not stop at the "(*.html)" entry. With no match filterIndex keeps its default.
    for (int i = 0; i < entries.size(); ++i)
        if (entries[i].endsWith(QStringLiteral("(*.") + defaultExtension + QLatin1Char(')'))) {
            s.filterIndex = i;
            break;
        }
    return s;
}

} // namespace DocumentDialogs
