#pragma once
#include <QString>
#include <optional>

class ColorButton;

// The colour a colour button puts into a tag: its HexColor, or nothing when no colour is wanted.
// "Без цвета" never asks for a colour (it would otherwise read as white); in the dialogs where
// medium grey stands for "Не использовать", neither does medium grey.
namespace ColorAttribute {

std::optional<QString> hex(const ColorButton& button, bool medGrayMeansNone);

} // namespace ColorAttribute
