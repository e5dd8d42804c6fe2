/*
 * Turns a board into a drawing that can be replayed on any canvas. The diagram is built and laid
 * out once, and everything the drawing step reads is gathered in one plan that the returned
 * closure owns. Later changes to the application state therefore do not alter a drawing already
 * handed out.
 */
#include "app/diagram_drawing.h"

#include <memory>

#include "diagram/diagram_builder.h"
#include "diagram/render/component_symbol.h"
#include "diagram/render/node_renderer.h"

namespace amp {
namespace {

// What drawing the diagram reads, kept with the drawing.
struct DiagramPlan {
  DiagramBuild build;
  DiagramLayout layout;
  OneBased<ThreeTerminalCase> cases;
  OneBased<Picture> symbols;
  Board source = Board::Experiment;
  int multimeter_selector = 0;
  int power_direction = 0;
};

}  // namespace

std::optional<CanvasDrawing> simplified_diagram_drawing(AppState& state, Services& services, Board source) {
  auto plan = std::make_shared<DiagramPlan>();
  // A non-zero result is a refusal: the half-filled plan is dropped and the caller gets no
  // drawing.
  if (build_diagram_tree(state, services, source, plan->build) != 0) return std::nullopt;
  plan->layout = plan_diagram_layout(plan->build.reduced, plan->build.registry, plan->build.free_list,
                                     state.power_direction);
  // Copied rather than referenced, because close_diagram_window clears both of these lists in the
  // state.
  plan->cases = state.three_terminal_cases;
  plan->symbols = state.diagram_symbol_pictures;
  plan->source = source;
  plan->multimeter_selector = diagram_multimeter_selector(state, source);
  plan->power_direction = state.power_direction;
  const int width = plan->layout.width;
  const int height = plan->layout.height;
  // The const pointer lets copies of the closure share one plan, which no drawing pass can change.
  return CanvasDrawing{width, height, [plan = std::shared_ptr<const DiagramPlan>(plan)](Canvas& canvas) {
                         // Drawing empties the markers of the free circuits it hangs, so each
                         // drawing starts from the build's own.
                         NetList markers = plan->build.markers;
                         DiagramRenderContext render{canvas,
                                                     plan->build.registry,
                                                     markers,
                                                     {plan->build.components, plan->cases, plan->symbols,
                                                      plan->source, plan->multimeter_selector},
                                                     plan->power_direction};
                         // These point into the plan, which the closure keeps alive throughout the
                         // draw.
                         render.block = &plan->build.block;
                         render.block_plan = &plan->build.block_plan;
                         draw_diagram(render, plan->layout);
                       }};
}

}  // namespace amp
