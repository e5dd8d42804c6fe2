/*
 * Carries the side tab's font choices to the experiment board's annotation box and switches the
 * circuit hints. The font handlers copy the box's current font, change one property and hand the
 * copy to replace_annotation_box, so the box itself holds the font between calls.
 */
#include "editing/annotation_panel.h"

#include <cstdlib>

#include "editing/annotation_box_fit.h"
#include "editing/annotation_commit.h"
#include "model/numbers.h"
#include "platform/experiment_surface.h"
#include "view/experiment_renderer.h"
#include "view/hint_text.h"

namespace amp {
namespace {

ExperimentSurface& surface_of(AppContext& context) {
  // The panel's handlers only run once the main window has installed its widgets.
  if (context.widgets.experiment_surface == nullptr) std::abort();
  return *context.widgets.experiment_surface;
}

SidePanelControls& side_panels_of(AppContext& context) {
  if (context.widgets.side_panels == nullptr) std::abort();
  return *context.widgets.side_panels;
}

// The box takes the font and the page shows its face and size.
void replace_annotation_box(AppContext& context, const FontRecord& font) {
  // The captions and the box are set from the same record, so the page shows the font that the box
  // was given.
  ExperimentSurface& surface = surface_of(context);
  surface.set_font_captions(font.face, format_int(font.size));
  change_annotation_font(context.state, Board::Experiment, surface, font);
}

}  // namespace

void apply_annotation_font_name(AppContext& context, const std::string& face) {
  FontRecord font = surface_of(context).annotation_box().font;
  font.face = face;
  replace_annotation_box(context, font);
}

void apply_annotation_font_size(AppContext& context, const std::string& size_text) {
  FontRecord font = surface_of(context).annotation_box().font;
  // Only the size is replaced; face and switches come along in the copy.
  font.size = font_size_of(size_text);
  replace_annotation_box(context, font);
}

void toggle_annotation_font_flag(AppContext& context, FontFlag flag) {
  const FontRecord font = toggled_font_flag(surface_of(context).annotation_box().font, flag);
  // The mark is taken from the toggled copy, since the box still has the old font at this point.
  side_panels_of(context).show_font_flag(flag, font_flag_on(font, flag));
  replace_annotation_box(context, font);
}

void fit_annotation_box_to_text(AppContext& context) {
  // Calls the overload that works on either board; its answer is not needed here, as a refusal has
  // already been reported and undone there.
  fit_annotation_box_to_text(context.state, context.services, Board::Experiment, surface_of(context));
}

void toggle_circuit_hints(AppContext& context) {
  AppState& state = context.state;
  SidePanelControls& panels = side_panels_of(context);
  panels.park_focus();
  commit_annotation_and_redraw(context);
  // While hiding, the box is rewritten only if it still shows the circuit's hint, which comparing
  // the text last written with hint_text tells.
  if (!state.hints_hidden) {
    state.hints_hidden = true;
    panels.show_hint_mark(true);
    // The circuit's hint is hidden where the box shows it; any other text stays.
    if (state.hint_box_written == state.hint_text)
      show_hint_text(context, compose_hint_text(1, state.circuit_message, state.hint_text));
    return;
  }
  // A board without wires has no circuit to comment on, so showing the hints again brings up the
  // help text instead of the stored hint.
  const std::string text = state.experiment_wires.empty() ? experiment_help_text(state) : state.hint_text;
  state.hints_hidden = false;
  panels.show_hint_mark(false);
  show_hint_text(context, text);
}

}  // namespace amp
