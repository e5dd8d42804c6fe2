/*
 * Keeps the experiment area's choice and keyboard focus in the shared state: area_focus,
 * area_focused and area_resting. A plain choice is redrawn and told to the reader only while the
 * area holds the focus; taking, leaving or resting the focus sets area_focused itself. State is
 * written before show_focus_change runs, so the redraw and the reader meet the new values.
 */
#include "editing/area_choice.h"

#include "editing/experiment_tools.h"
#include "editing/settings_panel.h"

namespace amp {

namespace {

void show_chosen_part(AppContext& context, const AreaItem& item) {
  if (item.kind == AreaItemKind::Part)
    show_component_panel(context, Board::Experiment, static_cast<int>(item.index));
}

void show_focus_change(AppContext& context) {
  redraw_experiment(context);
  if (AreaReader* reader = context.widgets.area_reader) reader->focus_moved();
}

void take_choice(AppContext& context, const AreaItem& item) {
  AppState& state = context.state;
  AreaFocus chosen = focus_of(state, item);
  // Choosing the same item again ends here, without a second redraw or announcement.
  if (chosen == state.area_focus) return;
  state.area_focus = std::move(chosen);
  state.area_resting = false;
  if (state.area_focused) show_focus_change(context);
}

}  // namespace

void choose_area_item(AppContext& context, const AreaItem& item) {
  // Comes first and unconditionally: pressing the part already chosen still brings it back to the
  // panel.
  show_chosen_part(context, item);
  take_choice(context, item);
}

void choose_panel_part(AppContext& context) {
  // The panel is left as it shows the part, a field disabled while a wire is drawn included.
  const int shown = context.state.selected_component;
  if (context.state.experiment_components.contains_index(shown))
    take_choice(context, {AreaItemKind::Part, static_cast<std::size_t>(shown)});
}

void focus_area_item(AppContext& context, const AreaItem& item) {
  context.state.area_focused = true;
  show_chosen_part(context, item);
  context.state.area_focus = focus_of(context.state, item);
  context.state.area_resting = false;
  show_focus_change(context);
}

void leave_area_focus(AppContext& context) {
  if (!context.state.area_focused) return;
  context.state.area_focused = false;
  show_focus_change(context);
}

void rest_area_focus(AppContext& context) {
  AppState& state = context.state;
  // With no items there is nothing for Tab to reach, so the focus is given up instead.
  if (items_in_reading_order(state).empty()) return leave_area_focus(context);
  state.area_focus = {};
  state.area_resting = true;
  state.area_focused = true;
  show_focus_change(context);
}

}  // namespace amp
