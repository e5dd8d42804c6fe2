/*
 * Carries out an accepted edit: it changes the record, then brings the settings panel and the
 * experiment up to date. apply_parameter_edit validates first and branches on the verdict, so a
 * refusal returns before any record is touched. Most number kinds are rows of a table that pairs a
 * write to the record with a panel field and a follow-up. The wire length has its own path,
 * because it also moves the test bench's clips and the wires on them. The functions share the
 * AppContext, whose panel may be null.
 */
#include "editing/parameter_effects.h"

#include <cmath>

#include "editing/attached_wires.h"
#include "editing/choice_effects.h"
#include "editing/component_renaming.h"
#include "editing/experiment_tools.h"
#include "editing/settings_panel.h"
#include "model/component_factory.h"
#include "view/experiment_renderer.h"
#include "view/instrument_windows.h"

namespace amp {
namespace {

// How the experiment shows an applied change.
enum class Then {
  Redraw,          // redraw without touching the hint text
  Recompute,       // compute the circuit (which redraws with the hint text)
  PanelRecompute,  // refill the panel, then compute
};

struct ValueEffect {
  DialogKind kind;
  PanelRow field;  // shows the entry as typed
  bool shown_red;  // a non-ideal internal resistance
  // True for the meters, whose ideal prefix has to go when a finite resistance is stored.
  bool drops_ideal_prefix;
  // Gets a value that the validator has passed, so v is finite and above kTolerance.
  void (*write)(ComponentRecord& c, double v);
  Then then;
};

// Largest x of the right clip; when a wire would reach past it, set_wire_length shifts the left
// clip instead.
constexpr int kRightClipMax = 525;

// Every number kind except WireLength needs a row here, since apply_value does nothing for a kind
// it cannot find.
constexpr ValueEffect kValueEffects[] = {
    {DialogKind::DryCells, PanelRow::Voltage, false, false,
     [](ComponentRecord& c, double v) {
       // Three cells give 4.5 in word8 and 3 in word4.
       c.word8 = v * 1.5;
       c.word4 = saturate_to_int(v);
     },
     Then::Redraw},
    {DialogKind::StorageCells, PanelRow::Voltage, false, false,
     [](ComponentRecord& c, double v) {
       // Two cells give 4.0 in word8 and 6 in word4. With at most four dry cells and three storage
       // cells, word4 runs from 1 to 4 for the former and from 5 to 7 for the latter, so the two
       // never overlap.
       c.word8 = v * 2.0;
       c.word4 = saturate_to_int(v + 4);
     },
     Then::Redraw},
    {DialogKind::SourceVoltage, PanelRow::Voltage, false, false,
     [](ComponentRecord& c, double v) { c.word8 = v; }, Then::Recompute},
    {DialogKind::Resistance, PanelRow::Resistance, false, false,
     [](ComponentRecord& c, double v) { c.resistance = v; }, Then::Recompute},
    {DialogKind::LampBaseResistance, PanelRow::Resistance, false, false,
     [](ComponentRecord& c, double v) {
       c.word16 = v;
       c.resistance = v;
     },
     Then::Recompute},
    {DialogKind::RatedVoltage, PanelRow::RatedVoltage, false, false,
     [](ComponentRecord& c, double v) { c.word14 = v; }, Then::Recompute},
    {DialogKind::RatedCurrent, PanelRow::RatedCurrent, false, false,
     [](ComponentRecord& c, double v) { c.word12 = v; }, Then::Recompute},
    {DialogKind::RatedPower, PanelRow::RatedCurrent, false, false,
     [](ComponentRecord& c, double v) {
       // R = U²/P: a rated voltage of 6 and a power of 3 give 36 / 3 = 12. The validator lets no
       // zero through for the power, so the division is defined.
       c.resistance = c.word14 * c.word14 / v;
       c.word16 = v;
     },
     Then::Recompute},
    {DialogKind::SourceResistance, PanelRow::Resistance, true, false,
     [](ComponentRecord& c, double v) { c.resistance = v; }, Then::Recompute},
    {DialogKind::GalvanometerResistance, PanelRow::Resistance, true, true,
     [](ComponentRecord& c, double v) { c.resistance = v; }, Then::Recompute},
    {DialogKind::AmmeterResistance, PanelRow::Resistance, true, true,
     [](ComponentRecord& c, double v) { c.resistance = v; }, Then::Recompute},
    {DialogKind::VoltmeterResistance, PanelRow::Resistance, true, true,
     [](ComponentRecord& c, double v) { c.resistance = v; }, Then::Recompute},
    {DialogKind::WireDiameter, PanelRow::RatedCurrent, false, false,
     [](ComponentRecord& c, double v) {
       // word12 must be stored first, because the resistance is computed from it.
       c.word12 = v;
       c.resistance = wire_resistance(saturate_to_int(c.word8), c.word14, c.word12);
     },
     Then::PanelRecompute},
};

SettingsPanel* panel_of(AppContext& context) { return context.widgets.settings_panel; }

void show_field(AppContext& context, PanelRow row, const std::string& text, int colour = kPanelBlack) {
  // Without a panel there is nothing to show, and the edit still takes effect in the record.
  if (SettingsPanel* panel = panel_of(context)) {
    panel->view.field(row).text = text;
    // Each new text in the resistance row sets the colour too, so the black default clears an
    // earlier red.
    if (row == PanelRow::Resistance) panel->view.resistance_colour = colour;
    panel->mirror();
  }
}

void finish(AppContext& context, Then then) {
  if (then == Then::Redraw) {
    redraw_experiment(context);
    return;
  }
  // The panel is refilled from the component, so the record must be fully written before this
  // step.
  if (then == Then::PanelRecompute)
    show_component_panel(context, Board::Experiment, context.state.selected_component);
  recompute_circuit(context);
}

// The wires at a test-bench clip follow it by dx; a probe touching the clip is lifted off.
void move_clip(GlobalState& state, const std::string& terminal, int dx) {
  state.grab_first_move_pending = true;
  // The collected wires are held in the shared state, so they are cleared once they have moved.
  collect_terminal_wires(state, terminal);
  move_clip_wires(state, terminal, dx);
  clear_attached_wires(state);
}

void set_wire_length(GlobalState& state, ComponentRecord& bench, double length) {
  bench.word14 = length;
  // The clips are placed by the length as an int, while word14 keeps the full value for the
  // resistance.
  const int scaled = saturate_to_int(length);
  int right = test_bench_right_clip(scaled, bench.word4);
  if (right > kRightClipMax) {
    right = kRightClipMax;
    // The right clip is pinned at 525 and the left one makes room: a scaled length of 300 puts it
    // at 525 - 300 - 29 = 196.
    const int left = kRightClipMax - scale_wire_length(scaled) - 29;
    // The shift is measured from the old word4 (from 100 to 196 it is 96), so the wires move
    // before the word is overwritten. word5 below keeps the same order.
    move_clip(state, bench.name + "∧", left - bench.word4);
    bench.word4 = left;
  }
  move_clip(state, bench.name + "∨", right - bench.word5);
  bench.word5 = right;
  bench.resistance = wire_resistance(saturate_to_int(bench.word8), bench.word14, bench.word12);
}

// selected_component must be the index of an existing component; it is not tested here.
ComponentRecord& selected(AppContext& context) {
  AppState& state = context.state;
  return state.experiment_components.at(static_cast<std::size_t>(state.selected_component));
}

void apply_label(AppContext& context, const DialogKindRow& row, const std::string& entry) {
  AppState& state = context.state;
  SettingsPanel* panel = panel_of(context);
  if (row.kind == DialogKind::SymbolLabel) {
    ComponentRecord& symbol = state.drawing_components.at(static_cast<std::size_t>(state.selected_symbol));
    set_component_label(symbol, entry);
    if (panel) {
      // The label is read back from the symbol, so the panel shows what was stored.
      panel->symbol_view.name = symbol.label;
      panel->mirror_symbol_panel();
      panel->redraw_drawboard();
    }
    return;
  }
  ComponentRecord& c = selected(context);
  set_component_label(c, entry);
  if (panel) {
    panel->view.name = c.label;
    panel->mirror();
  }
  render_experiment(context, RenderMode::WithHints);
}

void apply_ideal(AppContext& context, const DialogKindRow& row) {
  ComponentRecord& meter = selected(context);
  add_ideal_prefix(context.state, meter);
  show_field(context, PanelRow::Resistance, std::string(row.ideal_text));
  // An ideal meter stores 0.0 whether it is shown as ≈0 or ∞, so the resistance alone does not
  // tell an infinite one from a zero one.
  meter.resistance = 0.0;
  recompute_circuit(context);
}

void apply_zero(AppContext& context, const DialogKindRow& row) {
  ComponentRecord& c = selected(context);
  if (row.kind == DialogKind::WireLength) {
    set_wire_length(context.state, c, 0.0);
    finish(context, Then::PanelRecompute);
    return;
  }
  // Besides the wire length only the source resistance accepts a zero, so c is a source here. An
  // entry of "≈0" is shown as "0" too.
  show_field(context, PanelRow::Resistance, "0");
  c.resistance = 0.0;
  recompute_circuit(context);
}

void apply_value(AppContext& context, const DialogKindRow& row, const std::string& entry, double v) {
  ComponentRecord& c = selected(context);
  if (row.kind == DialogKind::WireLength) {
    set_wire_length(context.state, c, v);
    finish(context, Then::PanelRecompute);
    return;
  }
  for (const ValueEffect& effect : kValueEffects) {
    if (effect.kind != row.kind) continue;
    if (effect.drops_ideal_prefix) drop_ideal_prefix(context.state, c);
    effect.write(c, v);
    // A PanelRecompute row needs no text here, because finish refills the panel from the record.
    if (effect.then != Then::PanelRecompute)
      show_field(context, effect.field, entry, effect.shown_red ? kPanelRed : kPanelBlack);
    finish(context, effect.then);
    return;
  }
}

}  // namespace

bool apply_parameter_edit(AppContext& context, const DialogInput& input) {
  // True lets the dialog close; with no kind set there is nothing to apply.
  if (!context.state.parameter_dialog_kind) return true;
  const DialogKindRow* row = &dialog_kind_row(*context.state.parameter_dialog_kind);
  const Validation result = validate_parameter_entry(*row, input);
  switch (result.verdict) {
    case Verdict::Close:
      break;
    case Verdict::Refuse:
      context.services.message_box(result.message, result.title, MessageButtons::Ok,
                                   MessageIcon::Information);
      // False keeps the dialog open for another entry.
      return false;
    case Verdict::Label:
      apply_label(context, *row, result.entry);
      break;
    case Verdict::Value:
      apply_value(context, *row, result.entry, result.value);
      break;
    case Verdict::Zero:
      apply_zero(context, *row);
      break;
    case Verdict::Ideal:
      apply_ideal(context, *row);
      break;
    case Verdict::Choice:
      apply_choice(context, row->kind, result.choice);
      break;
  }
  return true;
}

}  // namespace amp
