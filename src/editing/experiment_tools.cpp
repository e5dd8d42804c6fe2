/*
 * Switches the tool of the experiment area and keeps what the user sees in step with it: the check
 * mark, the tab page, the pointers, and a help text or arrow preview. The radio tools share one
 * routine fed by a small constant record each, while a palette button is first turned into a
 * catalogue entry. The remaining functions are steps shared by the canvas handlers, for notices,
 * for dropping unfinished gestures and for showing a change.
 */
#include "editing/experiment_tools.h"

#include <cstdlib>

#include "editing/annotation_commit.h"
#include "editing/select_tool.h"
#include "editing/settings_panel.h"
#include "view/experiment_renderer.h"

namespace amp {

namespace {

// The pointers of a tool over the canvas and over its colour bar.
void show_tool(AppContext& context, PointerShape canvas, std::string_view bar, PointerShape bar_pointer) {
  ExperimentAreaControls& area = experiment_area(context);
  area.set_canvas_pointer(canvas);
  area.set_colour_bar_pointer(bar, bar_pointer);
}

// What choosing one of the radio tools sets.
struct ToolLook {
  Tool tool;
  PointerShape canvas;
  PointerShape colour_bar;
  std::string_view help;
};

constexpr ToolLook kSelectLook{Tool::Select, PointerShape::Hand, PointerShape::Brush, kSelectHelpText};
constexpr ToolLook kDeleteLook{Tool::Delete, PointerShape::Eraser, PointerShape::Brush, kDeleteHelpText};
constexpr ToolLook kWireLook{Tool::Wire, PointerShape::Cross, PointerShape::Cross, kWireHelpText};

// An annotation still being typed is committed before current_tool changes, so the commit runs
// while the old tool is in force.
void choose_tool(AppContext& context, const ToolLook& look) {
  // At most one comparison is true, and the palette tag 0 takes the mark off the component
  // buttons.
  check_tool_control(context, look.tool == Tool::Select, look.tool == Tool::Delete, look.tool == Tool::Wire,
                     0);
  commit_annotation_and_redraw(context);
  // Builds a fresh tool value, so the component kind of an earlier placing tool is not carried
  // along.
  context.state.current_tool = {look.tool};
  context.controls.show_tab_page(0);
  show_tool(context, look.canvas, kComponentColourBar, look.colour_bar);
  show_hint_text(context, std::string(look.help));
}

// The three fields belong together: a start terminal or points left behind would leak into the
// next wire. Redrawing is left to the caller.
void forget_wire_in_progress(GlobalState& state) {
  state.wire_in_progress = false;
  state.wire_points_in_progress.clear();
  state.wire_start_terminal.clear();
}

}  // namespace

ExperimentAreaControls& experiment_area(AppContext& context) {
  if (context.widgets.experiment_area == nullptr) {
    // The handlers only run once the main window has installed its controls.
    std::abort();
  }
  return *context.widgets.experiment_area;
}

void check_tool_control(AppContext& context, bool select, bool erase, bool wire, int palette_tag) {
  experiment_area(context).set_tool_radios(select, erase, wire);
  // Each button is rewritten, not just the new one, which is what clears the previous mark. The
  // palette is shown afterwards so that it picks up these flags.
  for (PaletteButton& button : context.state.catalogue_buttons) button.selected = button.tag == palette_tag;
  context.controls.show_palette();
}

void choose_select_tool(AppContext& context) { choose_tool(context, kSelectLook); }

void choose_delete_tool(AppContext& context) { choose_tool(context, kDeleteLook); }

void choose_wire_tool(AppContext& context) { choose_tool(context, kWireLook); }

void choose_tool_group(AppContext& context, int position) {
  AppState& state = context.state;
  // The palette shows a window onto the catalogue: button 3 with an offset of 10 means entry 13.
  // An entry outside the catalogue returns before anything has changed.
  const int entry = position + state.palette_offset;
  if (!state.catalogue_names.contains_index(entry)) return;
  state.current_tool = state.catalogue_names.at(static_cast<std::size_t>(entry));
  // The mark goes by the place on the page, not by the catalogue entry, because that is what the
  // button tags are compared with.
  check_tool_control(context, false, false, false, position);
  if (state.current_tool.tool == Tool::Annotation) {
    // An annotation box still open stays open for the annotation tool.
    context.controls.show_tab_page(1);
    show_tool(context, PointerShape::TextCursor, kAnnotationColourBar, PointerShape::TextCursor);
    return;
  }
  // Reached by the arrow and component tools only; the annotation tool has returned above with its
  // box untouched.
  commit_annotation_and_redraw(context);
  if (state.current_tool.tool == Tool::Arrow) {
    context.controls.show_tab_page(2);
    show_tool(context, PointerShape::Cross, kArrowColourBar, PointerShape::Cross);
    experiment_area(context).show_arrow_preview(
        state.experiment_sheet.arrow_style.type, state.experiment_sheet.colour,
        state.experiment_sheet.arrow_style.head_length, state.experiment_sheet.arrow_style.shaft_width);
    return;
  }
  context.controls.show_tab_page(0);
  show_tool(context, PointerShape::Cross, kComponentColourBar, PointerShape::Brush);
  // The help text is made from the state alone, so current_tool must be set before this call.
  show_hint_text(context, experiment_help_text(state));
}

// Sets the tool directly instead of going through the catalogue, so the palette offset plays no
// part. It marks the button with tag 1 and, unlike choose_tool_group, commits no annotation.
void select_power_supply_tool(AppContext& context) {
  AppState& state = context.state;
  context.controls.show_tab_page(0);
  state.current_tool = placing(Kind::PowerSource);
  show_tool(context, PointerShape::Cross, kComponentColourBar, PointerShape::Brush);
  check_tool_control(context, false, false, false, 1);
  show_hint_text(context, experiment_help_text(state));
}

void show_canvas_notice(AppContext& context, const std::string& text) {
  // The reset waits for the answer, so the current tool stays in force while the box is open.
  if (context.services.message_box(text, MessageTitle::HintWithColon, MessageButtons::Ok,
                                   MessageIcon::Information) == MessageAnswer::Ok) {
    select_tool_reset(context);
  }
}

void cancel_wire_in_progress(AppContext& context) {
  // Forgotten before the redraw, so that the picture no longer has a wire in progress to show.
  forget_wire_in_progress(context.state);
  redraw_experiment(context);
  update_panel_edit_states(context);
}

// Assigning an empty value resets the gestures as a whole, so a field added to them later needs no
// line here. Nothing is redrawn.
void cancel_experiment_gestures(GlobalState& state) { state.experiment_gestures() = {}; }

void recompute_circuit(AppContext& context) { recompute_experiment(context); }

void redraw_experiment(AppContext& context) { render_experiment(context, RenderMode::Picture); }

}  // namespace amp
