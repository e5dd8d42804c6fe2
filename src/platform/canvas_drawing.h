#pragma once
// A picture as the code that draws it: its size and a function that draws it
// on any canvas, so that one drawing becomes a bitmap, a vector file or a
// printed page.

#include <functional>

#include "platform/canvas.h"

namespace amp {

struct CanvasDrawing {
  int width = 0;
  int height = 0;
  std::function<void(Canvas&)> draw;
  // A drawing with no size (a window that does not exist) draws nothing.
  bool empty() const { return width <= 0 || height <= 0 || !draw; }
};

// A ready bitmap as a drawing: the picture copied at (0, 0).
inline CanvasDrawing picture_drawing(const Picture& picture) {
  if (picture.isNull()) return {};
  return {picture.width(), picture.height(), [picture](Canvas& canvas) { canvas.picture(0, 0, picture); }};
}

}  // namespace amp
