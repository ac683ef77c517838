/*
 * Fits a wanted window rectangle to the available screen area. A window whose size fits and whose
 * top left grip is visible keeps its place; otherwise it is shrunk or moved inside.
 */
#include "core/WindowFit.h"

#include <algorithm>

namespace {
// What must stay on the screen for the user to grab the window by its title.
constexpr int kGripWidth = 100;
constexpr int kGripHeight = 30;
} // namespace

QRect WindowFit::fit(const QRect& wanted, const QRect& available, const QSize& defaultSize) {
    if (!available.isValid()) return wanted;
    QSize size = wanted.size();
    if (size.width() <= 0 || size.height() <= 0) size = defaultSize;
    // Also keeps the upper bounds of the clamps below from falling under the lower ones.
    size = size.boundedTo(available.size());
    const QRect grip(wanted.topLeft(),
                     QSize(std::min(kGripWidth, size.width()), std::min(kGripHeight, size.height())));
    // On a 1920 by 1080 screen, a window 800 wide stays at x = 1800, because its grip ends at
    // 1899. At x = 1850 the grip sticks out, and the window moves to 1120.
    if (size == wanted.size() && available.contains(grip)) return QRect(wanted.topLeft(), size);
    const int x =
        std::clamp(wanted.x(), available.left(), available.left() + available.width() - size.width());
    const int y =
        std::clamp(wanted.y(), available.top(), available.top() + available.height() - size.height());
    return QRect(QPoint(x, y), size);
}
