/*
 * Steps the experiment board's arrow style while keeping the state, the settings store and the
 * preview in agreement. The type steps from the state, whereas head length and shaft width step
 * from the text in their edit boxes, which is then rewritten. The head length bounds the shaft
 * width, so a step of the head can change both. Each step updates the state first, because the
 * preview and the hint are built from it. Reading a stored style applies the same limits but only
 * returns the result.
 */
#include "editing/arrow_panel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "editing/experiment_tools.h"
#include "model/numbers.h"
#include "platform/side_panel_controls.h"
#include "view/experiment_renderer.h"
#include "model/ui_text.h"

namespace amp {
namespace {

SidePanelControls& side_panels_of(AppContext& context) {
  // The spinners only run once the main window has installed its widgets.
  if (context.widgets.side_panels == nullptr) std::abort();
  return *context.widgets.side_panels;
}

// The number an edit box shows; a text without a number counts as 0.
double shown_number(AppContext& context, ArrowField field) {
  return parse_number(side_panels_of(context).arrow_field_text(field));
}

// Writes the box and the setting alone; the caller sets the matching field of the state itself.
void show_and_store(AppContext& context, ArrowField field, const char* name, int value) {
  side_panels_of(context).set_arrow_field_text(field, std::to_string(value));
  context.services.set_setting(name, std::to_string(value));
}

void show_shaft_limit(AppContext& context) {
  show_arrow_settings_preview(context);
  show_hint_text(context, arrow_shaft_limit_hint(context.state.experiment_sheet.arrow_style.head_length));
}

}  // namespace

// The division drops the remainder: head 15 gives 7 - 3 = 4, head 30 gives 12. The floor of 1
// matters only for heads below 8 and keeps the range from 1 to this cap valid.
int arrow_shaft_max(int head_length) { return std::max(1, head_length / 2 - 3); }

// Wraps at both ends: 1 + 1 = 2 becomes 0, and 0 - 1 = -1 becomes 1.
int next_arrow_type(int type, int d) {
  const int next = type + d;
  return next > 1 ? 0 : next < 0 ? 1 : next;
}

std::string arrow_shaft_limit_hint(int head_length) {
  return with_args(ui_text("Message", "当前箭刃长对应的箭柄粗上限值为%1。"), {std::to_string(arrow_shaft_max(head_length))});
}

ArrowStyleKeys arrow_style_keys(Board board) {
  return board == Board::Experiment ? ArrowStyleKeys{"SWJLX", "SWJRC", "SWJBC"}
                                    : ArrowStyleKeys{"SHJLX", "SHJRC", "SHJBC"};
}

ArrowStyle read_arrow_style(Services& services, Board board) {
  const ArrowStyleKeys keys = arrow_style_keys(board);
  const auto stored = [&services](const char* name, const char* fallback) {
    // Stored text without a number counts as 0 and is then raised to the lower limit, so such a
    // head length reads as 10, not as the default 15.
    return saturate_to_int(parse_number(services.setting(name, fallback)));
  };
  ArrowStyle style;
  style.type = std::clamp(stored(keys.type, "0"), 0, 1);
  style.head_length = std::clamp(stored(keys.head_length, "15"), kArrowHeadMin, kArrowHeadMax);
  // The head must be clamped before this, since its final value sets the cap: a stored head of 12
  // with shaft 9 gives 12 / 2 - 3 = 3.
  style.shaft_width = std::clamp(stored(keys.shaft_width, "3"), 1, arrow_shaft_max(style.head_length));
  return style;
}

void show_arrow_settings_preview(AppContext& context) {
  const AppState& state = context.state;
  experiment_area(context).show_arrow_preview(
      state.experiment_sheet.arrow_style.type, state.experiment_sheet.colour,
      state.experiment_sheet.arrow_style.head_length, state.experiment_sheet.arrow_style.shaft_width);
}

void step_arrow_type(AppContext& context, int d) {
  AppState& state = context.state;
  state.experiment_sheet.arrow_style.type = next_arrow_type(state.experiment_sheet.arrow_style.type, d);
  context.services.set_setting(arrow_style_keys(Board::Experiment).type,
                               std::to_string(state.experiment_sheet.arrow_style.type));
  show_arrow_settings_preview(context);
}

void step_arrow_head_length(AppContext& context, int d) {
  AppState& state = context.state;
  // The fraction goes before the step: 14.7 in the box with d = 1 gives 15. A typed 99 with d = -1
  // gives 98, which is clamped to 30.
  const int head = std::clamp(saturate_to_int(std::trunc(shown_number(context, ArrowField::HeadLength)) + d),
                              kArrowHeadMin, kArrowHeadMax);
  state.experiment_sheet.arrow_style.head_length = head;
  show_and_store(context, ArrowField::HeadLength, arrow_style_keys(Board::Experiment).head_length, head);
  // Going from head 16 to 15 lowers the cap from 5 to 4, so a shaft of 5 becomes 4. A longer head
  // leaves the shaft as it is.
  const int cap = arrow_shaft_max(head);
  // The shaft in use may stand above the box's number (typed over): it is capped as well.
  if (approx_gt(shown_number(context, ArrowField::ShaftWidth), cap) ||
      state.experiment_sheet.arrow_style.shaft_width > cap) {
    state.experiment_sheet.arrow_style.shaft_width = cap;
    show_and_store(context, ArrowField::ShaftWidth, arrow_style_keys(Board::Experiment).shaft_width, cap);
  }
  show_shaft_limit(context);
}

void step_arrow_shaft_width(AppContext& context, int d) {
  AppState& state = context.state;
  // The step starts from the box, but the cap below comes from the head length in the state.
  int shaft = saturate_to_int(std::trunc(shown_number(context, ArrowField::ShaftWidth)) + d);
  if (shaft < 1) {
    shaft = 1;
  } else if (shaft > arrow_shaft_max(state.experiment_sheet.arrow_style.head_length)) {
    shaft = arrow_shaft_max(state.experiment_sheet.arrow_style.head_length);
  }
  state.experiment_sheet.arrow_style.shaft_width = shaft;
  show_and_store(context, ArrowField::ShaftWidth, arrow_style_keys(Board::Experiment).shaft_width, shaft);
  show_shaft_limit(context);
}

}  // namespace amp
