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

// The smallest box, in the drawing's coordinates, that holds every pixel it
// draws not of `background`, wherever it draws it (parts sticking out above
// or left of the origin too); empty when it draws nothing. The canvas
// reports where the drawing draws, and that box is painted to be looked at;
// a box larger than one probe of 4096 x 4096 pixels is taken as reported, as
// the scroll bars and fitting the window ask at every input.
QRect drawn_bounds(const std::function<void(Canvas&)>& draw, int background);

// The drawing cut to what it draws: the box of every pixel it draws, looked
// at in bands of one probe (four at most, beyond which the box is taken as
// the canvas reports it), with `margin`
// on each of the four sides, background where the drawing has nothing (a
// nothing-drawn drawing leaves the margins alone). An empty drawing stays
// empty; one too large for a bitmap is refused where a bitmap is written.
CanvasDrawing drawn_part(const std::function<void(Canvas&)>& draw, int background, int margin);

}  // namespace amp
