/*
 * Keeps the page filters as one string of name and mask pairs and converts them to the form Qt's
 * file dialog reads.
 */
#include "core/PageDialogs.h"

#include <QStringList>

namespace PageDialogs {

namespace {

// Names and masks must alternate, as a missing part would shift every pair after it.
const char* const kOpenFilter =
    "Поддерживаемые форматы|*.html;*.htm;*.php;*.xhtml;*.wml;*.pl;*.pm;*.cgi;*.php3;*.jsl;*.hta;*.css|"
    "Веб-страница HTML (*.html)|*.html|Веб-страница HTM (*.htm)|*.htm|"
    "Веб-страница XHTML (*.xhtml)|*.xhtml|Веб-страница PHP (*.php;*.php3)|*.php;*.php3|"
    "Веб-страница WML (*.wml)|*.wml|Веб-страница Perl (*.pl;*.pm;*.cgi)|*.pl;*.pm;*.cgi|"
    "HTML приложение|*.hta|Java (*.java;*.jav)|*.java;*.jav|JavaScript (*.js;*.jsl)|*.js;*.jsl;*.jsk|"
    "Таблица стилей (*.css)|*.css|Все файлы (*.*)|*.*";

} // namespace

// "JavaScript (*.js;*.jsl)|*.js;*.jsl;*.jsk" becomes "JavaScript (*.js *.jsl *.jsk)": the shown
// masks are cut off and the real ones take their place. Converted pairs are joined with ";;".
QString qtFilter(const QString& pairs) {
    const QStringList parts = pairs.split(QLatin1Char('|'));
    QStringList out;
    // The test on i + 1 drops a last name that has no masks.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i].trimmed();
        QStringList masks = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        // Qt matches "*.*" literally, which would hide files without a dot.
        for (QString& m : masks)
            if (m == QLatin1String("*.*")) m = QStringLiteral("*");
        // The dialog reads the masks from the last parentheses, so a name that already shows
        // its masks gets the real ones in their place.
        if (name.endsWith(QLatin1Char(')')) && name.contains(QLatin1Char('(')))
            name = name.left(name.lastIndexOf(QLatin1Char('('))).trimmed();
        out << name + QStringLiteral(" (") + masks.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return out.join(QStringLiteral(";;"));
}

Dialogs::FileSpec openPage() {
    Dialogs::FileSpec s;
    s.title = QStringLiteral("Открыть веб-страницу");
    s.filter = qtFilter(QString::fromUtf8(kOpenFilter));
    return s;
}

} // namespace PageDialogs
