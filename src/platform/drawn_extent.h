#pragma once
// How far a picture holds anything but its background, and a drawing cut to
// that: what a printout or an exported picture shows, with one margin all
// round what is drawn.

#include <QRect>

#include "platform/canvas_drawing.h"
#include "platform/picture.h"

namespace amp {

// The margin a picture keeps on every side of what is drawn.
inline constexpr int kDrawnMargin = 20;

// The smallest box that holds every pixel not of `background`
// (blue*65536 + green*256 + red); an empty box when every pixel is background.
QRect drawn_bounds(const Picture& picture, int background);

// The drawing cut to what it draws: it is drawn once on an image of its size
// to find its drawn_bounds, and the cut drawing is that box with `margin` on
// each of the four sides, background where the drawing has nothing (a
// nothing-drawn drawing leaves the margins alone). An empty drawing stays empty.
CanvasDrawing drawn_part(const CanvasDrawing& drawing, int background, int margin);

}  // namespace amp
