#pragma once
#include <QString>
#include <QStringList>

// The web addresses of a page's plain text: of each line, the first "http://" (case as
// written) up to the first blank, without the stop characters at its end.
namespace LinkExtractor {

// The link of one line, or a null string when the line has none.
QString linkOf(const QString& line);
// The links of a text, one per line that has one, in text order; lines split at CR LF, LF or CR.
QStringList extract(const QString& text);

} // namespace LinkExtractor
