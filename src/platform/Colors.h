#pragma once
#include <QColor>
#include <QString>
#include <cstdint>

// TColor: 0x00BBGGRR, or a system colour with the top bit set (0x80000000 | index).
namespace Colors {

using TColor = std::int32_t;

constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clOlive = 0x008080,
                 clNavy = 0x800000, clPurple = 0x800080, clTeal = 0x808000, clGray = 0x808080,
                 clSilver = 0xC0C0C0, clRed = 0x0000FF, clLime = 0x00FF00, clYellow = 0x00FFFF,
                 clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00, clWhite = 0xFFFFFF,
                 clMedGray = 0xA4A0A0, clMoneyGreen = 0xC0DCC0, clSkyBlue = 0xF0CAA6, clCream = 0xF0FBFF;
constexpr TColor clNone = 0x1FFFFFFF, clDefault = 0x20000000;
// A few system colours (index into the system palette, top bit set).
constexpr TColor clScrollBar = TColor(0x80000000), clBtnFace = TColor(0x8000000F),
                 clHighlight = TColor(0x8000000D), clHighlightText = TColor(0x8000000E),
                 clWindow = TColor(0x80000005), clWindowText = TColor(0x80000008),
                 clMenu = TColor(0x80000004), clMenuText = TColor(0x80000007),
                 clBtnShadow = TColor(0x80000010), clInfoBk = TColor(0x80000018);

bool isSystemColor(TColor c);
// RGB colour of a TColor; system colours map to the application palette.
QColor toQColor(TColor c);
TColor fromQColor(const QColor& c);
TColor fromRgb(int r, int g, int b);
// Six upper-case hexadecimal digits RRGGBB with no '#'.
QString hexColor(TColor c);
QString hexColor(const QColor& c);

} // namespace Colors
