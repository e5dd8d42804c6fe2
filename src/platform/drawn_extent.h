#pragma once
// How far a picture holds anything but its background: the size a printout
// or an exported picture needs, with a margin beyond the last drawn pixel.

#include <QSize>

#include "platform/picture.h"

namespace amp {

// The margin a picture keeps beyond what is drawn.
inline constexpr int kDrawnMargin = 20;

// The width and height that reach past the rightmost and lowest pixel not of
// `background` (blue*65536 + green*256 + red) by `margin`, within the
// picture; an empty size when every pixel is background.
QSize drawn_extent(const Picture& picture, int background, int margin);

}  // namespace amp
