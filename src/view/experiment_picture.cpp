/*
 * Wraps the experiment scene, without focus ring or current dots, as a CanvasDrawing.
 */
#include "view/experiment_picture.h"

#include "platform/drawn_extent.h"
#include "view/experiment_renderer.h"

namespace amp {

CanvasDrawing drawn_experiment_area(const AppState& state) {
  // `state` must outlive the drawing and already be settled by render_experiment.
  return drawn_part([&state](Canvas& canvas) { draw_experiment_scene(state, canvas); }, kExperimentBackground,
                    kDrawnMargin);
}

}  // namespace amp
