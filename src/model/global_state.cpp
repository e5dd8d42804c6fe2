#include "model/global_state.h"

namespace amp {

GlobalState::GlobalState() {
  // Each annotation being typed owns a font of its own.
  current_annotation.font = default_font();
  drawing_current_annotation.font = default_font();
  // The hand-drawing wire in progress starts as one point at the origin.
  drawing_wire_in_progress.points.push_back(Point{0, 0});
}

}  // namespace amp
