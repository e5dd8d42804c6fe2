#include "editing/placing.h"

#include <array>
#include <string_view>

#include "editing/area_choice.h"
#include "editing/experiment_tools.h"
#include "editing/lesson_guard.h"
#include "model/component_counters.h"
#include "model/component_factory.h"
#include "model/type_keys.h"
#include "model/ui_text.h"

namespace amp {

namespace {

// How a tool places its kind: the press point minus the picture's corner and,
// for the kinds an experiment holds once, the notice when it already has one.
struct PlacingRow {
  Kind kind;
  bool placeable;                     // a palette tool places it
  std::string_view one_only_message;  // "" for kinds that may be placed many times
  int dx, dy;
};

// One row per kind, in the order of Kind.
constexpr std::array<PlacingRow, kKindCount> kPlacingRows{{
    {Kind::PowerSource, true,
     AMP_TEXT("Message", "程序目前只支持一套电源的实验，您可以在设置面板更换电源类型或修改参数。"), 110, 17},
    {Kind::Switch, true, "", 77, 40},
    {Kind::Lamp, true, "", 77, 57},
    {Kind::Resistor, true, "", 75, 23},
    {Kind::Rheostat, true, "", 104, 37},
    {Kind::Motor, true, "", 83, 59},
    {Kind::TwoRangeAmmeter, true, "", 74, 90},
    {Kind::Ammeter, false, "", 0, 0},
    {Kind::TwoRangeVoltmeter, true, "", 74, 90},
    {Kind::Voltmeter, false, "", 0, 0},
    {Kind::Galvanometer, true, "", 74, 90},
    {Kind::ResistanceBox, true, "", 88, 56},
    {Kind::Multimeter, true, AMP_TEXT("Message", "程序目前只支持一个多用表的实验。"), 70, 126},
    {Kind::DoubleThrowSwitch, true, "", 103, 40},
    {Kind::Bell, true, "", 77, 61},
    {Kind::Diode, true, AMP_TEXT("Message", "程序目前只支持一个二极管的实验。"), 50, 79},
    {Kind::BindingPost, true, "", 50, 22},
    {Kind::TemperatureLamp, true, AMP_TEXT("Message", "程序目前只支持一个变阻电灯的实验。"), 77, 57},
    {Kind::TestBench, true, "", 289, 24},
    {Kind::Flask, true, "", 60, 315},
}};
static_assert(rows_in_kind_order(kPlacingRows));

// A kind has a one-only notice exactly when the experiment holds at most one.
constexpr bool notices_match_one_only_kinds() {
  for (const PlacingRow& row : kPlacingRows) {
    if (row.one_only_message.empty() == kTypeKeys[kind_index(row.kind)].one_only) return false;
  }
  return true;
}
static_assert(notices_match_one_only_kinds());

const PlacingRow* placing_row(Kind kind) {
  if (kind == Kind::None || !kPlacingRows[kind_index(kind)].placeable) return nullptr;
  return &kPlacingRows[kind_index(kind)];
}

}  // namespace

std::optional<Point> placing_offset(Kind kind) {
  const PlacingRow* row = placing_row(kind);
  if (row == nullptr) return std::nullopt;
  return Point{row->dx, row->dy};
}

void place_component(AppContext& context, Kind kind, int x, int y) {
  AppState& state = context.state;
  context.controls.show_tab_page(0);
  const PlacingRow* row = placing_row(kind);
  if (row == nullptr || !lesson_allows(context, LessonChange::AddPart)) return;
  const TypeKeyRow& type = kTypeKeys[kind_index(row->kind)];
  int& counter = state.experiment_counters.at(static_cast<std::size_t>(type.counter_index));
  const bool one_only = type.one_only;
  if (one_only && counter != 0) {
    show_canvas_notice(context, ui_text("Message", row->one_only_message));
    return;
  }
  if (one_only) {
    counter = 1;  // the one-only parts are always numbered 1
  } else if (counter < kMaxSerial) {
    ++counter;
  }
  const ComponentRecord record = create_component_record(
      state, context.services.random(), type.key, Board::Experiment, counter, x - row->dx, y - row->dy);
  state.experiment_components.push_back(record);
  const std::size_t placed = state.experiment_components.size();
  if (row->kind == Kind::Multimeter) state.multimeter_index = static_cast<int>(placed);
  choose_area_item(context, {AreaItemKind::Part, placed});
  redraw_experiment(context);
}

}  // namespace amp
