#pragma once
#include <QRect>
#include <QSize>

// Brings a window's saved geometry onto the screen: a size of zero or less becomes the default
// size, a size larger than the available area shrinks to it, and a window so resized, or whose
// title strip cannot be reached on the available area, moves wholly onto it. A window the user
// left partly beyond an edge, but within reach, stays where it is. The result is what it shows
// and saves.
namespace WindowFit {
QRect fit(const QRect& wanted, const QRect& available, const QSize& defaultSize);
} // namespace WindowFit
