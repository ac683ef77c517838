#pragma once
#include "platform/Colors.h"
#include <QColor>
#include <QString>
#include <optional>

// A colour as it goes into the document: six upper-case hexadecimal digits RRGGBB, no '#'.
namespace HexColor {

QString fromColor(const QColor& c);
QString fromTColor(Colors::TColor c); // a system colour is resolved to its RGB value first
// Exactly six characters whose three pairs read as hexadecimal numbers; anything else is not a
// colour (the caller keeps the colour it had).
std::optional<QColor> parse(const QString& text);

} // namespace HexColor
