/*
 * Turns an entry picked from a choice list into new values of the selected component. apply_choice
 * checks the index against the list for the component's present kind and passes it to one chooser,
 * which writes the record and then brings the panel and the picture or the circuit up to date. A
 * category choice can change the component's kind and name in place; the renaming helpers then
 * carry the new name to its wires and meter windows. Every step reads state.selected_component, so
 * a component must be selected before apply_choice is called.
 */
#include "editing/choice_effects.h"

#include "editing/component_renaming.h"
#include "editing/experiment_tools.h"
#include "editing/parameter_dialog_kinds.h"
#include "editing/settings_panel.h"
#include "model/component_factory.h"
#include "model/part_identity.h"
#include "model/type_keys.h"
#include "view/instrument_windows.h"
#include "model/ui_text.h"

namespace amp {
namespace {

// A meter between its dual-range and its general form.
struct MeterCategoryChange {
  Kind from;
  // The entry of the category list that triggers the change.
  int index;
  Kind to;
  bool ammeter;  // the range is word 12, else word 14
  double range;
  bool general;  // the result is a general meter
};

// Entry 0 leads to the dual-range form and entry 1 to the general one. A TwoRangeAmmeter with
// index 1 becomes an Ammeter with 1.0 in word12; an Ammeter with index 1 matches no row and stays
// as it is.
constexpr MeterCategoryChange kMeterCategoryChanges[] = {
    {Kind::Ammeter, 0, Kind::TwoRangeAmmeter, true, 3.0, false},
    {Kind::TwoRangeAmmeter, 1, Kind::Ammeter, true, 1.0, true},
    {Kind::Voltmeter, 0, Kind::TwoRangeVoltmeter, false, 15.0, false},
    {Kind::TwoRangeVoltmeter, 1, Kind::Voltmeter, false, 10.0, true},
};

// selected_component counts from 1 and is 0 when nothing is selected, so callers need a real
// selection. The result is a reference: what the choosers write goes straight into the stored
// record.
ComponentRecord& selected(AppState& state) {
  return state.experiment_components.at(static_cast<std::size_t>(state.selected_component));
}

// The slot comes from the kind's row in kTypeKeys, not from the kind's own number. It is returned
// by reference so that callers can reset or advance it.
int& counter_of(GlobalState& state, Kind kind) {
  return state.experiment_counters.at(static_cast<std::size_t>(kTypeKeys[kind_index(kind)].counter_index));
}

// Does not check the index itself: it relies on apply_choice having tested it against this same
// list.
void show_chosen_text(AppContext& context, PanelRow row, DialogKind kind, int index) {
  SettingsPanel* panel = context.widgets.settings_panel;
  if (panel == nullptr) return;
  const ComponentRecord& c = selected(context.state);
  panel->view.field(row).text =
      ui_text("Panel", dialog_choices(dialog_kind_row(kind), c.kind)[std::size_t(index)]);
  panel->mirror();
}

void choose_metal(AppContext& context, int index) {
  ComponentRecord& bench = selected(context.state);
  // Metals are stored from 1, so entry 0 is kept as 1. This must come before the resistance is
  // worked out, which reads word8.
  bench.word8 = index + 1;
  bench.resistance = wire_resistance(saturate_to_int(bench.word8), bench.word14, bench.word12);
  SettingsPanel* panel = context.widgets.settings_panel;
  // A hidden resistance stays hidden when the metal changes. Only the panel's text is rounded; the
  // record keeps the full value. The mirror() call in show_chosen_text comes after this write and
  // so covers both fields.
  if (panel && bench.resistance_hidden == 0)
    panel->view.field(PanelRow::Resistance).text = format_real(round_rule(bench.resistance, 6));
  show_chosen_text(context, PanelRow::Voltage, DialogKind::WireMetal, index);
  recompute_circuit(context);
}

// Unlike the metal, the colour is stored as the entry's own index from 0, and the circuit is not
// computed again.
void choose_diode_colour(AppContext& context, int index) {
  selected(context.state).word8 = index;
  show_chosen_text(context, PanelRow::Voltage, DialogKind::DiodeColour, index);
  redraw_experiment(context);
}

void choose_state(AppContext& context, int index) {
  ComponentRecord& c = selected(context.state);
  if (index == 0) c.word4 = 0;
  // These are the values a double click sets too: 1 for a damaged resistor, 5 for a burnt lamp.
  if (index == 1) c.word4 = c.kind == Kind::Resistor ? 1 : 5;
  if (index == 2) c.word4 = -1;
  show_component_panel(context, Board::Experiment, context.state.selected_component);
  recompute_circuit(context);
}

// The power source's cell type: each change gives 6 V without internal resistance.
void change_source_category(AppContext& context, ComponentRecord& source, int index) {
  const int before = source.word4;
  // word4 falls into three ranges: 0 or less, 1 to 4, and 5 or more. A source already in the
  // chosen range keeps its value: with entry 0, a word4 of 7 becomes 4, but 2 stays 2.
  if (index == 0 && (source.word4 < 1 || source.word4 > 4)) source.word4 = 4;
  if (index == 1 && source.word4 < 5) source.word4 = 7;
  if (index == 2 && source.word4 > 0) source.word4 = 0;
  // Picking the category the source already has leaves its voltage and internal resistance alone.
  if (source.word4 == before) return;
  source.word5 = 0;
  source.word8 = 6.0;
  source.resistance = 0.0;
  show_component_panel(context, Board::Experiment, context.state.selected_component);
}

void change_meter_category(AppContext& context, ComponentRecord& meter, int index) {
  AppState& state = context.state;
  for (const MeterCategoryChange& change : kMeterCategoryChanges) {
    if (change.from != meter.kind || change.index != index) continue;
    // The meter ends up with the ideal prefix exactly once, in keeping with the zero resistance
    // set below. Window names follow the rename, so the comparison with meter.name further down
    // still finds them.
    normalise_ideal_prefix(state, meter);
    set_part_kind(meter, change.to);
    meter.resistance = 0.0;
    meter.word4 = 0;
    (change.ammeter ? meter.word12 : meter.word14) = change.range;
    meter.resistance_hidden = 0;
    if (!change.general) return;
    // A general meter has no enlarged window.
    for (int w = 1; w <= 2; ++w) {
      // Both windows are tested because they may watch the same meter.
      const std::string& watched = w == 1 ? state.meter_window1_name : state.meter_window2_name;
      if (watched == meter.name) instruments(context).close(meter_instrument(w));
    }
    return;
  }
}

// Gives a lamp its new kind and name with the new kind's start values: 10 Ω,
// rated 6 V, normal; base resistance `base` (0 for a normal lamp).
void turn_lamp_into(GlobalState& state, ComponentRecord& lamp, Kind kind, const std::string& name,
                    double base) {
  // Wire ends carry the lamp's name, so it has to change through rename_component for the wires to
  // stay attached.
  rename_component(state, lamp, name);
  set_part_kind(lamp, kind);
  lamp.resistance = 10.0;
  lamp.word4 = 0;
  lamp.word14 = 6.0;
  lamp.word16 = base;
  lamp.resistance_hidden = 0;
}

// Returns true when the lamp changed and the circuit must be computed again.
bool change_lamp_category(AppState& state, ComponentRecord& lamp, int index) {
  const Kind kind = lamp.kind;
  if (index == 0 && kind == Kind::TemperatureLamp) {
    // The counter and the presence flag are cleared together, which lets another lamp become the
    // temperature-dependent one. The lamp then takes the next normal number: a counter at 2
    // becomes 3 and the name ends in 3.
    counter_of(state, Kind::TemperatureLamp) = 0;
    state.temperature_lamp_present = 0;
    const int serial = ++counter_of(state, Kind::Lamp);
    turn_lamp_into(state, lamp, Kind::Lamp,
                   std::string(kTypeKeys[kind_index(Kind::Lamp)].name_prefix) + std::to_string(serial), 0.0);
    return true;
  }
  // The experiment holds one temperature-dependent lamp at most.
  if (index == 1 && kind == Kind::Lamp && state.temperature_lamp_present == 0) {
    state.temperature_lamp_present = 1;
    counter_of(state, Kind::TemperatureLamp) = 1;
    turn_lamp_into(state, lamp, Kind::TemperatureLamp, "温变电灯1", 10.0);
    return true;
  }
  // Reached when the lamp already has the chosen category, or when another temperature-dependent
  // lamp exists; the record is untouched.
  return false;
}

void change_category(AppContext& context, int index) {
  AppState& state = context.state;
  ComponentRecord& c = selected(state);
  bool recompute = false;
  const Kind kind = c.kind;
  if (kind == Kind::PowerSource) change_source_category(context, c, index);
  if (kind == Kind::Ammeter || kind == Kind::TwoRangeAmmeter || kind == Kind::Voltmeter ||
      kind == Kind::TwoRangeVoltmeter)
    change_meter_category(context, c, index);
  if (kind == Kind::Lamp || kind == Kind::TemperatureLamp) recompute = change_lamp_category(state, c, index);
  if (recompute)
    recompute_circuit(context);
  else
    redraw_experiment(context);
  // Shown last, when the record already holds its new kind, name and values.
  show_component_panel(context, Board::Experiment, state.selected_component);
}

}  // namespace

void apply_choice(AppContext& context, DialogKind kind, int index) {
  // An empty list (a kind without categories) has nothing to choose.
  const auto entries = dialog_choices(dialog_kind_row(kind), selected(context.state).kind);
  // An index within the list can still fall on an empty text, which counts as no entry.
  if (index < 0 || static_cast<std::size_t>(index) >= entries.size() || entries[std::size_t(index)].empty())
    return;
  // Any other dialog kind matches none of these lines and changes nothing.
  if (kind == DialogKind::WireMetal) choose_metal(context, index);
  if (kind == DialogKind::DiodeColour) choose_diode_colour(context, index);
  if (kind == DialogKind::State) choose_state(context, index);
  if (kind == DialogKind::Category) change_category(context, index);
}

}  // namespace amp
