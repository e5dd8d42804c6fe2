/*
 * Fits and places window boxes by integer arithmetic alone, keeping no state; right and bottom
 * edges are exclusive, being start plus size.
 */
#include "platform/window_places.h"

#include <algorithm>

namespace amp {

WindowBox fit_window_box(WindowBox wanted, WindowBox area) {
  wanted.width = std::min(wanted.width, area.width);
  wanted.height = std::min(wanted.height, area.height);
  // Needs the cut above: with the size no larger than the area's, clamp's upper bound cannot fall
  // below its lower one.
  wanted.x = std::clamp(wanted.x, area.x, area.x + area.width - wanted.width);
  wanted.y = std::clamp(wanted.y, area.y, area.y + area.height - wanted.height);
  return wanted;
}

WindowBox area_below(WindowBox screen, int below, FrameMargins frame, int least_height) {
  const int bottom = screen.y + screen.height - frame.bottom;
  // The maximum is taken before the margin is added, so a `below` of INT_MIN drops out without
  // overflow.
  const int top = std::max(screen.y, below) + frame.top;
  const int free_top = bottom - top >= least_height ? top : screen.y + frame.top;
  return {screen.x + frame.left, free_top, screen.width - frame.left - frame.right, bottom - free_top};
}

int frame_top_below(WindowBox screen, int below, FrameMargins frame, int height) {
  return area_below(screen, below, frame, height).y - frame.top;
}

int right_end_before(WindowBox area, int left_of, FrameMargins frame, int least_width) {
  const int right = area.x + area.width;
  if (left_of == INT_MAX) return right;
  // For an area from 0 to 1000, `left_of` 700 and a right margin of 8 give 692, provided
  // `least_width` is at most 692.
  const int before = left_of - frame.right;
  return before - area.x >= least_width && before < right ? before : right;
}

}  // namespace amp
