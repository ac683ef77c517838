/*
 * Finds at most one http address in each line of a text by plain searching, with no check that the
 * address is well formed.
 */
#include "preview/LinkExtractor.h"

#include <QRegularExpression>

namespace LinkExtractor {

QString linkOf(const QString& line) {
    const int start = line.indexOf(QLatin1String("http://"));
    if (start < 0) return {};
    // Only a blank ends the link; tabs and other characters belong to it.
    const int blank = line.indexOf(QLatin1Char(' '), start);
    QString link = line.mid(start, blank < 0 ? -1 : blank - start);
    static const QString stops = QStringLiteral(".;!\")]}?'>");
    while (!link.isEmpty() && stops.contains(link.back()))
        link.chop(1);
    return link;
}

QStringList extract(const QString& text) {
    static const QRegularExpression breaks(QStringLiteral("\r\n|\n|\r"));
    QStringList out;
    for (const QString& line : text.split(breaks)) {
        const QString link = linkOf(line);
        if (!link.isNull()) out << link;
    }
    return out;
}

} // namespace LinkExtractor
