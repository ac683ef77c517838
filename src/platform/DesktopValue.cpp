/*
 * Escapes text in a single pass over its UTF-16 units, so a backslash added here is not escaped
 * again.
 */
#include "platform/DesktopValue.h"

namespace DesktopValue {

QString escape(const QString& value) {
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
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
            // Later blanks stay as they are: " a b" becomes "\sa b".
            out += i == 0 ? QLatin1String("\\s") : QLatin1String(" ");
            break;
        default:
            // Leaves the switch without appending; line breaks and tabs, also control characters,
            // were handled above.
            if (c.category() == QChar::Other_Control) break;
            out += c;
        }
    }
    return out;
}

} // namespace DesktopValue
