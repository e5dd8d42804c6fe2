/*
 * Keeps the settings panel in step with the selected part or drawing symbol and turns presses on
 * its rows into dialogs, switches or a window. Functions change the panel's view first and then
 * mirror it, so a change without the mirror call is not passed on. selected_component is the
 * shared link: an index outside the list means no part is selected. The panel may be absent, in
 * which case selections and meter resets still reach the state. Which fields can be edited depends
 * on the wiring, so update_panel_edit_states has to run after wires change.
 */
#include "editing/settings_panel.h"

#include <algorithm>

#include "editing/area_choice.h"
#include "editing/instrument_opening.h"
#include "editing/lesson_guard.h"
#include "editing/panel_actions.h"
#include "model/shown_names.h"
#include "model/terminals.h"
#include "model/type_keys.h"
#include "model/ui_text.h"
#include "view/experiment_renderer.h"

namespace amp {
namespace {

bool wired(const AppState& state, const ComponentRecord& c) {
  return terminal_has_wire(state.experiment_wires, c.name);
}

// True when some wire ends exactly at the terminal text.
bool terminal_is_wire_end(const OneBased<WireRecord>& wires, std::string_view terminal) {
  for (const WireRecord& w : wires)
    if (w.end_a == terminal || w.end_b == terminal) return true;
  return false;
}

// The pointer leads into the component list itself, so writes through it change the part, and it
// must not be kept across a change of the list.
ComponentRecord* selected(AppState& state) {
  if (!state.experiment_components.contains_index(state.selected_component)) return nullptr;
  return &state.experiment_components.at(static_cast<std::size_t>(state.selected_component));
}

// A dual-range meter none of whose positive posts is wired goes back to its largest range.
void reset_unwired_dual_range_meter(ComponentRecord& meter, SettingsPanel* panel, bool is_selected,
                                    const OneBased<WireRecord>& wires) {
  // A wire on a positive post holds the range in use, so the meter is left alone.
  if (terminal_is_wire_end(wires, meter.name + std::string(kMarkUp))) return;
  const bool ammeter = meter.kind == Kind::TwoRangeAmmeter;
  // word4 and the range value are set together: 0 goes with 3.0 in word12 for the ammeter and with
  // 15.0 in word14 for the voltmeter.
  meter.word4 = 0;
  (ammeter ? meter.word12 : meter.word14) = ammeter ? 3.0 : 15.0;
  // The record is reset for any such meter, but the panel shows only the selected one. Mirroring
  // is left to the caller, which does it once at its end.
  if (!is_selected || panel == nullptr) return;
  panel->view.field(ammeter ? PanelRow::RatedCurrent : PanelRow::RatedVoltage).text = ammeter ? "3" : "15";
  panel->view.description =
      ui_text("Help", ammeter ? kDualAmmeterResetDescription : kDualVoltmeterResetDescription);
}

}  // namespace

// The kind and the starting text are stored before the dialog opens, and they are stored even when
// there is no panel to open it.
void open_parameter_dialog(AppContext& context, DialogKind kind, std::string shown) {
  context.state.parameter_dialog_kind = kind;
  context.state.parameter_dialog_start = std::move(shown);
  if (context.widgets.settings_panel) context.widgets.settings_panel->open_parameter_dialog();
}

// The selection is recorded before the test for a panel, so it changes even without one. The view
// is then replaced as a whole, so no text or enabled flag of the previously shown part survives.
void show_component_panel(AppContext& context, Board board, int i) {
  AppState& state = context.state;
  SettingsPanel* panel = context.widgets.settings_panel;
  if (board == Board::Experiment) {
    state.selected_component = i;
    if (panel == nullptr) return;
    const ComponentRecord& c = state.experiment_components.at(static_cast<std::size_t>(i));
    panel->view = fill_settings_panel(c, wired(state, c), state.temperature_lamp_present == 1);
    panel->mirror();
  } else {
    state.selected_symbol = i;
    if (panel == nullptr) return;
    panel->symbol_view = fill_symbol_panel(state.drawing_components.at(static_cast<std::size_t>(i)),
                                           panel->drawboard_help_text);
    panel->mirror_symbol_panel();
  }
}

// Goes through every part and not just the selected one, because a dual-range meter loses its
// range with its last positive wire whether or not it is shown. For the other kinds only the
// selected part's fields matter.
void update_panel_edit_states(AppContext& context) {
  AppState& state = context.state;
  SettingsPanel* panel = context.widgets.settings_panel;
  for (std::size_t i = 1; i <= state.experiment_components.size(); ++i) {
    ComponentRecord& c = state.experiment_components.at(i);
    const bool is_selected = static_cast<int>(i) == state.selected_component;
    const Kind kind = c.kind;
    if (is_two_range_meter(kind)) {
      reset_unwired_dual_range_meter(c, panel, is_selected, state.experiment_wires);
      if (is_selected && panel) panel->view.category.enabled = !wired(state, c);
      continue;
    }
    if (!is_selected || panel == nullptr) continue;
    SettingsPanelView& view = panel->view;
    const bool unwired = !wired(state, c);
    if (c.role == PartRole::Source) {
      view.category.enabled = unwired;
      view.field(PanelRow::Contact).enabled = unwired;
      // The voltage field follows the wiring only while word4 is above 0; otherwise its flag is
      // left as it was.
      if (c.word4 > 0) view.field(PanelRow::Voltage).enabled = unwired;
    } else if (kind == Kind::Diode) {
      view.field(PanelRow::Contact).enabled = unwired;
    } else if (kind == Kind::Ammeter || kind == Kind::Voltmeter) {
      // A resistor's category stays disabled: the dialog offers it no other category.
      view.category.enabled = unwired;
    }
  }
  // One call passes on everything the loop changed, including the text of a meter that was reset.
  if (panel) panel->mirror();
}

void clear_component_panel(AppContext& context) {
  SettingsPanel* panel = context.widgets.settings_panel;
  if (panel == nullptr) return;
  SettingsPanelView cleared;
  // The enabled flags are carried over into the blank view, so clearing removes the texts but
  // locks and unlocks nothing.
  cleared.category.enabled = panel->view.category.enabled;
  for (std::size_t k = 0; k < kPanelRowCount; ++k) cleared.fields[k].enabled = panel->view.fields[k].enabled;
  panel->view = cleared;
  panel->mirror();
}

void clear_symbol_panel(AppContext& context) {
  SettingsPanel* panel = context.widgets.settings_panel;
  if (panel == nullptr) return;
  // Nothing of the symbol stays: its kind's description goes with its name.
  panel->symbol_view = {};
  panel->mirror_symbol_panel();
}

void disable_panel_field(AppContext& context, PanelRow row) {
  if (SettingsPanel* panel = context.widgets.settings_panel) {
    panel->view.field(row).enabled = false;
    panel->mirror();
  }
}

// Only ever disables; update_panel_edit_states is what enables fields again once the wires are
// gone. The kind comes from `c` but the flags go to the view on show, so `c` has to be the part
// the panel shows.
void disable_panel_fields_for_wiring(AppContext& context, const ComponentRecord& c) {
  // The fields that only an unwired component may change, by kind.
  struct Locked {
    Kind kind;
    bool category;
    bool contact;
  };
  // Each kind needs a row here or a place in the list of the assertion below, or the build stops.
  // A power source locks both fields, a diode only its contact.
  constexpr Locked kLocked[] = {
      {Kind::TwoRangeAmmeter, true, false}, {Kind::TwoRangeVoltmeter, true, false},
      {Kind::PowerSource, true, true},      {Kind::Galvanometer, true, false},
      {Kind::Ammeter, true, false},         {Kind::Voltmeter, true, false},
      {Kind::Resistor, true, false},        {Kind::Diode, false, true},
  };
  // The kinds whose fields a wire leaves as they are.
  static_assert(rows_name_every_kind(
      kLocked, {Kind::Switch, Kind::Lamp, Kind::Rheostat, Kind::Motor, Kind::ResistanceBox, Kind::Multimeter,
                Kind::DoubleThrowSwitch, Kind::Bell, Kind::BindingPost, Kind::TemperatureLamp,
                Kind::TestBench, Kind::Flask}));
  SettingsPanel* panel = context.widgets.settings_panel;
  if (panel == nullptr) return;
  for (const Locked& locked : kLocked) {
    if (locked.kind != c.kind) continue;
    if (locked.category) panel->view.category.enabled = false;
    if (locked.contact) panel->view.field(PanelRow::Contact).enabled = false;
  }
  panel->mirror();
}

// Finds the rows a wire has locked by filling a second view as if the part had no wires and
// comparing it with the one shown.
std::vector<std::string> panel_rows_locked_by_wires(const AppState& state, const SettingsPanelView& view) {
  std::vector<std::string> locked;
  if (!state.experiment_components.contains_index(state.selected_component)) return locked;
  const ComponentRecord& c =
      state.experiment_components.at(static_cast<std::size_t>(state.selected_component));
  if (!wired(state, c)) return locked;
  // A row counts when it would be enabled without wires, is disabled now and has a text. A row
  // disabled in both views is closed for another reason and is left out.
  const SettingsPanelView unwired = fill_settings_panel(c, false, state.temperature_lamp_present == 1);
  if (unwired.category.enabled && !view.category.enabled && !view.category.text.empty())
    locked.push_back(ui_text("Panel", "类别"));
  for (std::size_t k = 0; k < kPanelRowCount; ++k) {
    if (!unwired.fields[k].enabled || view.fields[k].enabled || view.fields[k].text.empty()) continue;
    // The caption without its colon and its key letter or unit: "左侧极性(L)：" is "左侧极性".
    const std::string& caption = view.captions[k];
    // A search that fails gives npos, the largest value, so the minimum is the earliest mark
    // present, and a caption with none of them is kept whole. In UTF-8 the bracket of "左侧极性(L)："
    // is at byte 12 and the colon at 15, so 12 bytes remain.
    locked.push_back(caption.substr(0, std::min({caption.find('('), caption.find("："), caption.find(':')})));
  }
  return locked;
}

void show_panel_field_text(AppContext& context, PanelRow row, const std::string& text) {
  if (SettingsPanel* panel = context.widgets.settings_panel) {
    panel->view.field(row).text = text;
    panel->mirror();
  }
}

// The panel's part is chosen first, and the selection is read only after that. With no part
// selected the lesson is not asked at all.
void toggle_hidden_parameters(AppContext& context) {
  choose_panel_part(context);
  AppState& state = context.state;
  ComponentRecord* c = selected(state);
  if (c == nullptr || !lesson_allows(context, LessonChange::Parameter)) return;
  if (!has_hidden_parameters(*c)) {
    // Nothing of this kind can be hidden.
    c->resistance_hidden = 0;
    // The view is changed directly here; the normal path below refills the whole panel from the
    // record instead.
    if (SettingsPanel* panel = context.widgets.settings_panel) {
      panel->view.icon = PanelIcon::Tick;
      panel->mirror();
    }
    return;
  }
  // Any value other than 0 counts as hidden and goes back to 0.
  c->resistance_hidden = c->resistance_hidden == 0 ? 1 : 0;
  show_component_panel(context, Board::Experiment, state.selected_component);
}

void show_hidden_parameters_hint(AppContext& context) {
  const SettingsPanel* panel = context.widgets.settings_panel;
  if (panel && panel->view.icon != PanelIcon::None)
    show_hint_text(context, ui_text("Help", kHiddenParametersHint), true);
}

void press_panel_name(AppContext& context) {
  choose_panel_part(context);
  if (const ComponentRecord* c = selected(context.state);
      c && !c->name.empty() && lesson_allows(context, LessonChange::Parameter))
    open_parameter_dialog(context, DialogKind::Label);
}

// The lesson is asked last, so a category locked by a wire ends the press before the lesson has a
// say.
void press_panel_category(AppContext& context) {
  choose_panel_part(context);
  const SettingsPanel* panel = context.widgets.settings_panel;
  if (const ComponentRecord* c = selected(context.state); c && !c->name.empty() && panel &&
                                                          panel->view.category.enabled &&
                                                          lesson_allows(context, LessonChange::Parameter))
    open_parameter_dialog(context, DialogKind::Category);
}

void press_panel_row(AppContext& context, PanelRow row) {
  choose_panel_part(context);
  AppState& state = context.state;
  SettingsPanel* panel = context.widgets.settings_panel;
  ComponentRecord* c = selected(state);
  if (c == nullptr || panel == nullptr) return;
  const PanelAction action = panel_row_action(*c, panel->view, row);
  // Only the actions that change a value need the lesson's leave; the resistance box window opens
  // without asking.
  const bool changes_values =
      action.kind == PanelActionKind::OpenDialog || action.kind == PanelActionKind::FlipPolarity;
  if (changes_values && !lesson_allows(context, LessonChange::Parameter)) return;
  switch (action.kind) {
    case PanelActionKind::None:
      return;
    case PanelActionKind::OpenDialog:
      open_parameter_dialog(context, action.dialog, panel->view.field(row).text);
      return;
    case PanelActionKind::FlipPolarity:
      c->word5 = c->word5 == 0 ? 1 : 0;
      // Worked out after word5 has flipped, since before that it would give the old polarity.
      panel->view.field(row).text = polarity_text(*c);
      panel->mirror();
      render_experiment(context, RenderMode::Picture);
      return;
    case PanelActionKind::ResistanceBoxWindow:
      // The window belongs to one box at a time, so the name is recorded before it is shown.
      state.resistance_box_name = c->name;
      show_resistance_box_window(context, c->resistance,
                                 with_args(ui_text("Meter", "%1设置面板"), {shown_part_label(*c)}));
      return;
  }
}

}  // namespace amp
