/*
 * Ends typing on the experiment board through commit_annotation and redraws the picture only if
 * that returns true; without a surface it does nothing.
 */
#include "editing/annotation_commit.h"

#include "editing/sheet_items.h"
#include "platform/app_context.h"
#include "platform/experiment_surface.h"
#include "view/experiment_renderer.h"

namespace amp {

void commit_annotation_and_redraw(AppContext& context) {
  AppState& state = context.state;
  ExperimentSurface* surface = context.widgets.experiment_surface;
  if (surface == nullptr) return;
  if (commit_annotation(state, Board::Experiment, *surface, {0, 0}))
    render_experiment(context, RenderMode::Picture);
}

}  // namespace amp
