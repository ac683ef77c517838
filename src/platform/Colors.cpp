#include "platform/Colors.h"

#include <QGuiApplication>
#include <QPalette>

namespace Colors {

namespace {

// Where each system colour index lands in the application palette.
struct SysRole {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

constexpr SysRole kSystem[] = {
    {QPalette::Active, QPalette::Button},          // 0 scroll bar
    {QPalette::Active, QPalette::Dark},            // 1 desktop
    {QPalette::Active, QPalette::Highlight},       // 2 active caption
    {QPalette::Active, QPalette::Mid},             // 3 inactive caption
    {QPalette::Active, QPalette::Window},          // 4 menu
    {QPalette::Active, QPalette::Base},            // 5 window
    {QPalette::Active, QPalette::Shadow},          // 6 window frame
    {QPalette::Active, QPalette::WindowText},      // 7 menu text
    {QPalette::Active, QPalette::Text},            // 8 window text
    {QPalette::Active, QPalette::HighlightedText}, // 9 caption text
    {QPalette::Active, QPalette::Button},          // 10 active border
    {QPalette::Active, QPalette::Button},          // 11 inactive border
    {QPalette::Active, QPalette::Mid},             // 12 application workspace
    {QPalette::Active, QPalette::Highlight},       // 13 highlight
    {QPalette::Active, QPalette::HighlightedText}, // 14 highlight text
    {QPalette::Active, QPalette::Button},          // 15 button face
    {QPalette::Active, QPalette::Dark},            // 16 button shadow
    {QPalette::Disabled, QPalette::Text},          // 17 grey text
    {QPalette::Active, QPalette::ButtonText},      // 18 button text
    {QPalette::Inactive, QPalette::WindowText},    // 19 inactive caption text
    {QPalette::Active, QPalette::Light},           // 20 button highlight
    {QPalette::Active, QPalette::Shadow},          // 21 3D dark shadow
    {QPalette::Active, QPalette::Midlight},        // 22 3D light
    {QPalette::Active, QPalette::ToolTipText},     // 23 info text
    {QPalette::Active, QPalette::ToolTipBase},     // 24 info background
    {QPalette::Active, QPalette::Button},          // 25 (unused)
    {QPalette::Active, QPalette::Link},            // 26 hot light
    {QPalette::Active, QPalette::Highlight},       // 27 gradient active caption
    {QPalette::Active, QPalette::Mid},             // 28 gradient inactive caption
    {QPalette::Active, QPalette::Highlight},       // 29 menu highlight
    {QPalette::Active, QPalette::Window},          // 30 menu bar
};

QColor systemColor(TColor c) {
    const int index = int(quint32(c) & 0xFF);
    const SysRole r = index < int(std::size(kSystem)) ? kSystem[index] : kSystem[15];
    const QPalette pal = qGuiApp ? QGuiApplication::palette() : QPalette();
    return pal.color(r.group, r.role);
}

} // namespace

bool isSystemColor(TColor c) {
    return c < 0;
}

QColor toQColor(TColor c) {
    if (isSystemColor(c)) return systemColor(c);
    const quint32 v = quint32(c);
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

TColor fromRgb(int r, int g, int b) {
    return TColor((quint32(b & 0xFF) << 16) | (quint32(g & 0xFF) << 8) | quint32(r & 0xFF));
}

TColor fromQColor(const QColor& c) {
    const QColor rgb = c.toRgb();
    return fromRgb(rgb.red(), rgb.green(), rgb.blue());
}

QString hexColor(const QColor& c) {
    const QColor rgb = c.toRgb();
    return QString::asprintf("%02X%02X%02X", rgb.red(), rgb.green(), rgb.blue());
}

QString hexColor(TColor c) {
    return hexColor(toQColor(c));
}

} // namespace Colors
