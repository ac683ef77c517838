#pragma once
#include <QString>
#include <QStringList>
#include <optional>

// The wizard's character-set box: its list and the META line each entry puts in the head.
namespace CharsetLines {

// The box's list, in order; the first is "По умолчанию".
QStringList names();
// The line for a box text: empty for the two entries that need none, std::nullopt for a text
// that is not in the list (typed into the box). Trailing blanks belong to the lines.
std::optional<QString> line(const QString& boxText);

} // namespace CharsetLines
