#pragma once
#include <QRect>
#include <QSize>

// Brings a window's saved geometry onto the screen: a size of zero or less becomes the default
// size, a size larger than the available area shrinks to it, and a window that lies (partly)
// off the available area moves onto it. The result is what the window shows and saves.
namespace WindowFit {
QRect fit(const QRect& wanted, const QRect& available, const QSize& defaultSize);
} // namespace WindowFit
