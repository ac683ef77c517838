/*
 * Turns a colour button's state into tag text, testing the raw colour before resolving the
 * effective one.
 */
#include "insert/dialogs/ColorAttribute.h"
#include "core/ColorButton.h"
#include "insert/HexColor.h"

namespace ColorAttribute {

std::optional<QString> hex(const ColorButton& button, bool medGrayMeansNone) {
    const Colors::TColor c = button.color();
    if (c == Colors::clNone) return std::nullopt;
    // With the flag off, medium grey counts as an ordinary colour.
    if (medGrayMeansNone && c == Colors::clMedGray) return std::nullopt;
    // "Автоматически" is the button's automatic colour.
    return HexColor::fromColor(button.effectiveColor());
}

} // namespace ColorAttribute
