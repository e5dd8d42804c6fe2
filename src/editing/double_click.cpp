#include "editing/double_click.h"

#include <QCoreApplication>
#include <array>

#include "model/hand_settings.h"
#include "editing/area_hit_tests.h"
#include "editing/component_renaming.h"
#include "editing/experiment_tools.h"
#include "editing/kind_editing.h"
#include "editing/lesson_guard.h"
#include "editing/part_menu.h"
#include "editing/settings_panel.h"
#include "model/component_factory.h"
#include "model/needle_geometry.h"
#include "model/part_identity.h"
#include "model/terminals.h"
#include "model/type_keys.h"
#include "view/area_items.h"
#include "view/experiment_renderer.h"
#include "view/instrument_windows.h"

namespace amp {
namespace {

// While meters are zeroed by hand, a meter that becomes a dual-range one
// draws its zero error from this table (one that becomes a general meter
// from the factory's).
constexpr std::array<double, 8> kToTwoRangeZeroErrors{-3.6, -2.4, -3.0, 2.4, -1.2, 1.8, 3.0, 3.6};

// An unwired power source steps dry cells -> storage cells -> high-energy
// battery -> dry cells, always to 6 V.
struct SourceStepRow {
  int from_lo, from_hi, to;
};
constexpr auto kSourceSteps = std::to_array<SourceStepRow>({{0, 0, 4}, {1, 4, 7}, {5, 7, 0}});

const SourceStepRow* source_step(const ComponentRecord& source) {
  for (const SourceStepRow& row : kSourceSteps) {
    if (source.word4 >= row.from_lo && source.word4 <= row.from_hi) return &row;
  }
  return nullptr;
}

// The resistance written on the flask's bulb.
bool on_flask_value(const ComponentRecord& flask, int x, int y) {
  return x >= flask.x + 30 && x <= flask.x + 90 && y >= flask.y + 383 && y <= flask.y + 400;
}

bool applies(const AppState& state, const KindEditing& row, const ComponentRecord& c, int x, int y) {
  switch (row.double_click) {
    case DoubleClick::MeterSwap:
      return !terminal_has_wire(state.experiment_wires, c.name);
    case DoubleClick::SourceStep:
      return !terminal_has_wire(state.experiment_wires, c.name) && source_step(c) != nullptr;
    case DoubleClick::FlaskValue:
      return on_flask_value(c, x, y);
    default:
      return true;
  }
}

// The meter becomes ideal and of the other kind, zeroed, on the row's range.
void swap_meter(AppContext& context, std::size_t i, const MeterSwap& swap) {
  AppState& state = context.state;
  ComponentRecord& meter = state.experiment_components.at(i);
  normalise_ideal_prefix(state, meter);
  set_part_kind(meter, swap.becomes);
  meter.resistance = 0.0;
  meter.word4 = 0;
  const bool ammeter = swap.becomes == Kind::Ammeter || swap.becomes == Kind::TwoRangeAmmeter;
  (ammeter ? meter.word12 : meter.word14) = swap.range;
  meter.resistance_hidden = 0;
  meter.word5 = 1;
  meter.word8 = kMeterZeroedRest;
  if (state.manual_zeroing == 1) {
    const auto& errors = is_two_range_meter(swap.becomes) ? kToTwoRangeZeroErrors : kMeterZeroErrors;
    meter.word8 += drawn_zero_error(errors, context.services.random());
  }
  const bool shown =
      (instrument_open(context, Instrument::Meter1) && state.meter_window1_name == meter.name) ||
      (instrument_open(context, Instrument::Meter2) && state.meter_window2_name == meter.name);
  render_experiment(context, shown ? RenderMode::WithHints : RenderMode::Picture);
  show_component_panel(context, Board::Experiment, static_cast<int>(i));
}

void step_source(AppContext& context, std::size_t i) {
  ComponentRecord& source = context.state.experiment_components.at(i);
  source.word4 = source_step(source)->to;
  source.word8 = 6.0;
  source.word5 = 0;
  source.resistance = 0.0;
  source.resistance_hidden = 0;
  redraw_experiment(context);
  show_component_panel(context, Board::Experiment, static_cast<int>(i));
}

// A new state for a switch or a part that opens; the panel shows it and the
// circuit is computed again.
void set_state(AppContext& context, std::size_t i, int word4) {
  context.state.experiment_components.at(i).word4 = word4;
  show_component_panel(context, Board::Experiment, static_cast<int>(i));
  recompute_circuit(context);
}

void carry_out(AppContext& context, std::size_t i, const KindEditing& row, int x) {
  const ComponentRecord& c = context.state.experiment_components.at(i);
  // A switch thrown is the hand's gesture; every other shortcut changes a part's values.
  const bool switching = hand_takes(c.kind, LessonChange::Switch);
  if (!lesson_allows(context, switching ? LessonChange::Switch : LessonChange::Parameter)) return;
  switch (row.double_click) {
    case DoubleClick::Switch:
      set_state(context, i, c.word4 == 0 ? 1 : 0);
      return;
    case DoubleClick::DoubleThrow:
      if (x - c.x <= 103) {
        set_state(context, i, c.word4 == 1 ? 0 : 1);
      } else {
        set_state(context, i, c.word4 == 3 ? 2 : 3);
      }
      return;
    case DoubleClick::MeterSwap:
      swap_meter(context, i, row.swap);
      return;
    case DoubleClick::SourceStep:
      step_source(context, i);
      return;
    case DoubleClick::Resistor:
      set_state(context, i, c.word4 > 0 ? 0 : 1);
      return;
    case DoubleClick::Lamp:
      set_state(context, i, c.word4 >= 5 ? 0 : 5);
      return;
    case DoubleClick::FlaskValue:
      // The dialog acts on the flask double-clicked, whatever the press selected.
      show_component_panel(context, Board::Experiment, static_cast<int>(i));
      open_parameter_dialog(context, DialogKind::Resistance);
      return;
    case DoubleClick::None:
      return;
  }
}

// The row of a part whose kind a double click changes; null for any other.
const KindEditing* shortcut_of(const ComponentRecord& c) {
  const KindEditing& row = kind_editing(c.kind);
  return row.double_click != DoubleClick::None ? &row : nullptr;
}

void clear_wires_and_notes(AppContext& context) {
  AppState& state = context.state;
  if (!lesson_allows(context, LessonChange::Wire)) return;
  state.experiment_wires.clear();
  state.experiment_annotations.clear();
  state.experiment_arrows.clear();
  update_panel_edit_states(context);
  recompute_circuit(context);
}

// What each shortcut is called in a part's menu: what it does, and what it
// does to a part in the state it sets (a closed switch opens); one row per
// DoubleClick but None, in its order, and the right half of a double-throw
// switch last.
constexpr PartMenuCaption kCaptions[] = {
    {QT_TRANSLATE_NOOP("PartMenu", "闭合"), QT_TRANSLATE_NOOP("PartMenu", "断开")},
    {QT_TRANSLATE_NOOP("PartMenu", "闭合在左侧"), QT_TRANSLATE_NOOP("PartMenu", "从左侧断开")},
    {QT_TRANSLATE_NOOP("PartMenu", "换一种电表"), nullptr},
    {QT_TRANSLATE_NOOP("PartMenu", "换一种电源"), nullptr},
    {QT_TRANSLATE_NOOP("PartMenu", "损坏"), QT_TRANSLATE_NOOP("PartMenu", "修复")},
    {QT_TRANSLATE_NOOP("PartMenu", "烧坏"), QT_TRANSLATE_NOOP("PartMenu", "修复")},
    {QT_TRANSLATE_NOOP("PartMenu", "修改电阻值…"), nullptr},
    {QT_TRANSLATE_NOOP("PartMenu", "闭合在右侧"), QT_TRANSLATE_NOOP("PartMenu", "从右侧断开")},
};
static_assert(std::size(kCaptions) == static_cast<std::size_t>(DoubleClick::None) + 1);

// Whether the shortcut would undo the state the part is in.
bool undoes(DoubleClick shortcut, const ComponentRecord& c, bool right_half) {
  switch (shortcut) {
    case DoubleClick::Switch:
      return c.word4 != 0;
    case DoubleClick::DoubleThrow:
      return c.word4 == (right_half ? 3 : 1);
    case DoubleClick::Resistor:
      return c.word4 > 0;
    case DoubleClick::Lamp:
      return c.word4 >= 5;
    default:
      return false;
  }
}

}  // namespace

bool double_click_has_halves(const ComponentRecord& part) {
  return kind_editing(part.kind).double_click == DoubleClick::DoubleThrow;
}

const char* double_click_caption(const AppState& state, std::size_t i, bool right_half) {
  const ComponentRecord& c = state.experiment_components.at(i);
  const KindEditing* row = shortcut_of(c);
  const Point at = double_click_point(c, right_half);
  if (row == nullptr || !applies(state, *row, c, at.x, at.y)) return nullptr;
  const bool second_half = right_half && double_click_has_halves(c);
  const PartMenuCaption& caption =
      kCaptions[second_half ? std::size(kCaptions) - 1 : static_cast<std::size_t>(row->double_click)];
  return undoes(row->double_click, c, right_half) ? caption.undoes : caption.does;
}

bool double_click_part(AppContext& context, std::size_t i, int x, int y) {
  const KindEditing* row = shortcut_of(context.state.experiment_components.at(i));
  if (row == nullptr || !applies(context.state, *row, context.state.experiment_components.at(i), x, y))
    return false;
  carry_out(context, i, *row, x);
  return true;
}

Point double_click_point(const ComponentRecord& part, bool right_half) {
  switch (part.kind) {
    case Kind::Flask:
      return {part.x + 60, part.y + 390};  // on the resistance written on the bulb
    case Kind::DoubleThrowSwitch:
      return {part.x + (right_half ? 150 : 50), part.y + 60};
    // The rest are double-clicked in the middle of their box.
    case Kind::PowerSource:
    case Kind::Switch:
    case Kind::Lamp:
    case Kind::Resistor:
    case Kind::Rheostat:
    case Kind::Motor:
    case Kind::TwoRangeAmmeter:
    case Kind::Ammeter:
    case Kind::TwoRangeVoltmeter:
    case Kind::Voltmeter:
    case Kind::Galvanometer:
    case Kind::ResistanceBox:
    case Kind::Multimeter:
    case Kind::Bell:
    case Kind::Diode:
    case Kind::BindingPost:
    case Kind::TemperatureLamp:
    case Kind::TestBench:
    case Kind::None:
      break;
  }
  const ItemBox box = component_box(part).value_or(ItemBox{part.x, part.y, part.x, part.y});
  return {box.left + (box.right - box.left) / 2, box.top + (box.bottom - box.top) / 2};
}

void handle_experiment_double_click(AppContext& context, int x, int y) {
  AppState& state = context.state;
  if (state.current_tool.tool == Tool::Select && !state.wire_in_progress &&
      experiment_area(context).select_radio_checked()) {
    for (std::size_t i = 1; i <= state.experiment_components.size(); ++i) {
      if (hit_test_component(state, i, x, y) && double_click_part(context, i, x, y)) return;
    }
  } else if (state.current_tool.tool == Tool::Delete && !state.delete_press_hit) {
    clear_wires_and_notes(context);
  }
}

}  // namespace amp
