/*
 * Finds the item under a press and removes or recolours it. Arrows are tried first, then
 * annotations, then wires, and for the delete tool components last, so one press affects one item
 * at most. Deletions go through delete_area_item, where the lesson may refuse a part, a wire or a
 * note. delete_component first clears what refers to the part by name or index and only then
 * erases its record, since indices count from 1 and later parts move down.
 */
#include "editing/deleting.h"

#include "editing/area_hit_tests.h"
#include "editing/attached_wires.h"
#include "editing/experiment_tools.h"
#include "editing/lesson_guard.h"
#include "editing/settings_panel.h"
#include "model/type_keys.h"
#include "view/instrument_windows.h"

namespace amp {

namespace {

// The first wire, in array order, with a stored point in the square of half
// side `half` around the point; 0 none. Probe wires have no points.
std::size_t wire_near(const GlobalState& state, int x, int y, int half) {
  // Counting from 1 leaves 0 free to mean that no wire was found.
  for (std::size_t i = 1; i <= state.experiment_wires.size(); ++i) {
    for (const Point& p : state.experiment_wires.at(i).points) {
      // The subtraction is done in long long because the difference of two ints may not fit an
      // int. With half 10, a point 10 px away in x still counts and one 11 px away does not. Only
      // stored points are tested, not the line between them.
      const long long dx = static_cast<long long>(p.x) - x, dy = static_cast<long long>(p.y) - y;
      if (dx >= -half && dx <= half && dy >= -half && dy <= half) return i;
    }
  }
  return 0;
}

void remove_wires_of(GlobalState& state, const std::string& name) {
  OneBased<WireRecord> kept;
  for (WireRecord& w : state.experiment_wires) {
    // One end on the part is enough for the wire to go. The others keep their order, which decides
    // the wire wire_near finds first.
    if (terminal_owner_name(w.end_a) == name || terminal_owner_name(w.end_b) == name) continue;
    kept.push_back(std::move(w));
  }
  state.experiment_wires = std::move(kept);
}

// The instrument windows that show the part close before it goes.
void close_windows_showing(AppContext& context, const std::string& name) {
  AppState& state = context.state;
  InstrumentWindows& windows = instruments(context);
  if (state.meter_window1_name == name) windows.close(Instrument::Meter1);
  if (state.meter_window2_name == name) windows.close(Instrument::Meter2);
  if (state.resistance_box_name == name) windows.close(Instrument::ResistanceBox);
}

// An index into the components that must keep naming the same part once
// component i is gone: 0 when it named component i itself.
bool follow_removal(int& index, std::size_t i) {
  const auto removed = static_cast<int>(i);
  if (index == removed) {
    index = 0;
    return true;
  }
  // With part 3 removed, index 5 becomes 4 and index 2 stays. An index of 0, meaning none, is
  // never changed, because i is at least 1.
  if (index > removed) --index;
  return false;
}

}  // namespace

void delete_tool_press(AppContext& context, int x, int y) {
  AppState& state = context.state;
  context.controls.show_tab_page(0);
  // A double click with the delete tool clears all wires, annotations and arrows if this is still
  // false. So each press resets it, and any item found under the point sets it.
  state.delete_press_hit = false;
  if (const int a = hit_test_arrow(state, x, y); a > 0) {
    delete_area_item(context, {AreaItemKind::Arrow, static_cast<std::size_t>(a)});
    state.delete_press_hit = true;
  } else if (const int n = hit_test_annotation(state, x, y); n > 0) {
    delete_area_item(context, {AreaItemKind::Note, static_cast<std::size_t>(n)});
    state.delete_press_hit = true;
  } else if (delete_wire_at_point(context, x, y) == 1) {
    state.delete_press_hit = true;
  } else {
    for (std::size_t i = 1; i <= state.experiment_components.size(); ++i) {
      if (!hit_test_component(state, i, x, y)) continue;
      delete_component(context, i);
      state.delete_press_hit = true;
      // The search must stop here: an erased component shifts the indices of those after it, and a
      // press is meant for one part only.
      return;
    }
  }
}

void delete_area_item(AppContext& context, const AreaItem& item) {
  AppState& state = context.state;
  switch (item.kind) {
    case AreaItemKind::Part:
      // The lesson check for parts is made inside delete_component, so direct callers pass it too.
      return delete_component(context, item.index);
    case AreaItemKind::Wire:
      if (!lesson_allows(context, LessonChange::Wire)) return;
      state.experiment_wires.erase(item.index);
      update_panel_edit_states(context);
      return recompute_circuit(context);
    case AreaItemKind::Note:
      if (!lesson_allows_note_deleted(context, item.index)) return;
      state.experiment_annotations.erase(item.index);
      return redraw_experiment(context);
    case AreaItemKind::Arrow:
      state.experiment_arrows.erase(item.index);
      return redraw_experiment(context);
    case AreaItemKind::None:
      break;
  }
}

void brush_press(AppContext& context, int x, int y) {
  AppState& state = context.state;
  context.controls.show_tab_page(0);
  if (const int a = hit_test_arrow(state, x, y); a > 0) {
    state.experiment_arrows.at(static_cast<std::size_t>(a)).colour = state.experiment_sheet.colour;
    redraw_experiment(context);
  } else if (const int n = hit_test_annotation(state, x, y); n > 0) {
    state.experiment_annotations.at(static_cast<std::size_t>(n)).colour = state.experiment_sheet.colour;
    redraw_experiment(context);
  } else {
    paint_wire_at_point(context, x, y);
  }
}

int delete_wire_at_point(AppContext& context, int x, int y) {
  const std::size_t i = wire_near(context.state, x, y, 10);
  if (i == 0) return 0;
  delete_area_item(context, {AreaItemKind::Wire, i});
  return 1;
}

int paint_wire_at_point(AppContext& context, int x, int y) {
  // The brush reaches 15 px, further than the 10 px of the delete tool.
  const std::size_t i = wire_near(context.state, x, y, 15);
  if (i == 0) return 0;
  context.state.experiment_wires.at(i).colour = context.state.experiment_sheet.colour;
  redraw_experiment(context);
  return 1;
}

void delete_component(AppContext& context, std::size_t i) {
  // Checked before anything is touched, so a refusal leaves wires, windows and selection as they
  // were.
  if (!lesson_allows(context, LessonChange::DeletePart)) return;
  AppState& state = context.state;
  const std::string name = state.experiment_components.at(i).name;
  const Kind kind = state.experiment_components.at(i).kind;
  // Kind::None is kept from the table lookup; the null row then skips the counter reset below.
  const TypeKeyRow* row = kind == Kind::None ? nullptr : &kTypeKeys[kind_index(kind)];
  remove_wires_of(state, name);
  close_windows_showing(context, name);
  // When the multimeter itself goes, its probe state is reset and its window closed. When an
  // earlier part goes, only the index moves down.
  if (follow_removal(state.multimeter_index, i)) {
    state.probe_state = 0;
    instruments(context).close(Instrument::Multimeter);
  }
  if (follow_removal(state.selected_component, i)) clear_component_panel(context);
  // The one-only parts are always number 1: the next one placed starts the count again.
  if (row != nullptr && row->one_only) {
    state.experiment_counters.at(static_cast<std::size_t>(row->counter_index)) = 0;
    if (row->kind == Kind::TemperatureLamp) state.temperature_lamp_present = 0;
  }
  // From here on i names the part that followed, if any, so everything that needs the old record
  // or index is done above.
  state.experiment_components.erase(i);
  update_panel_edit_states(context);
  // Computed only now, when both the part and its wires are gone, so that the result no longer
  // includes them.
  recompute_circuit(context);
  if (state.experiment_components.empty()) select_power_supply_tool(context);
}

}  // namespace amp
