/*
 * Finds the arrow or annotation under a canvas point by scanning its list. Records are held
 * relative to the grid origin, which is therefore added before comparing.
 */
#include "drawboard/board_hit_tests.h"

#include "model/arrow_hit.h"

namespace amp {

int hit_test_drawing_arrow(const GlobalState& state, int x, int y) {
  for (std::size_t i = 1; i <= state.drawing_arrows.size(); ++i) {
    if (arrow_passes_near(state.drawing_arrows.at(i), state.grid_origin_x, state.grid_origin_y, x, y)) {
      return static_cast<int>(i);
    }
  }
  return 0;
}

int hit_test_drawing_annotation(const GlobalState& state, int x, int y) {
  // Counts down to 1 and stops at 0, so the unsigned index never wraps, even for an empty list.
  for (std::size_t i = state.drawing_annotations.size(); i >= 1; --i) {
    const AnnotationRecord& a = state.drawing_annotations.at(i);
    // Wide integers: boxes read from a file may lie anywhere.
    const long long left = 1LL * state.grid_origin_x + a.x, top = 1LL * state.grid_origin_y + a.y;
    if (left < x && x < left + a.width && top < y && y < top + a.height) return static_cast<int>(i);
  }
  return 0;
}

}  // namespace amp
