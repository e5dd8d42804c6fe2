#include "view/experiment_picture.h"

#include "platform/drawn_extent.h"
#include "view/experiment_renderer.h"

namespace amp {
namespace {

// How far right and down the area is searched for what is drawn: wider than
// any window shows it, so parts moved out of sight still come out.
constexpr int kProbeSide = 2048;

}  // namespace

CanvasDrawing drawn_experiment_area(const AppState& state) {
  return drawn_part(
      {kProbeSide, kProbeSide, [&state](Canvas& canvas) { draw_experiment_scene(state, canvas); }},
      kExperimentBackground, kDrawnMargin);
}

}  // namespace amp
