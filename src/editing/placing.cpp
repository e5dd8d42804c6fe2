#include "editing/placing.h"

#include <array>
#include <string_view>

#include "editing/experiment_tools.h"
#include "editing/settings_panel.h"
#include "model/component_counters.h"
#include "model/component_factory.h"

namespace amp {

namespace {

struct PlacingRow {
  std::string_view type_key;
  std::size_t counter_slot;
  std::string_view one_only_message;  // "" for kinds that may be placed many times
  int dx, dy;                         // press point minus the picture's corner
};

constexpr auto kPlacingRows = std::to_array<PlacingRow>({
    {"电源", 1, "程序目前只支持一套电源的实验，您可以在设置面板更换电源类型或修改参数。", 110, 17},
    {"开关", 2, "", 77, 40},
    {"电灯", 3, "", 77, 57},
    {"温变电灯", 16, "程序目前只支持一个变阻电灯的实验。", 77, 57},
    {"电阻", 4, "", 75, 23},
    {"变阻器", 5, "", 104, 37},
    {"电动机", 6, "", 83, 59},
    {"流表双", 7, "", 74, 90},
    {"压表双", 8, "", 74, 90},
    {"流计单", 9, "", 74, 90},
    {"电阻箱", 10, "", 88, 56},
    {"多用表", 11, "程序目前只支持一个多用表的实验。", 70, 126},
    {"双掷", 12, "", 103, 40},
    {"电铃", 13, "", 77, 61},
    {"二极管", 14, "程序目前只支持一个二极管的实验。", 50, 79},
    {"接线柱", 15, "", 50, 22},
    {"电阻测试", 17, "", 289, 24},
    {"电热烧瓶", 18, "", 60, 315},
});

const PlacingRow* placing_row(std::string_view type_key) {
  for (const PlacingRow& row : kPlacingRows) {
    if (row.type_key == type_key) return &row;
  }
  return nullptr;
}

}  // namespace

void place_component(AppContext& context, int x, int y) {
  AppState& state = context.state;
  context.controls.show_tab_page(0);
  const PlacingRow* row = placing_row(state.current_tool);
  if (row == nullptr) return;
  int& counter = state.experiment_counters.at(row->counter_slot);
  const bool one_only = !row->one_only_message.empty();
  if (one_only && counter != 0) {
    show_canvas_notice(context, std::string(row->one_only_message));
    return;
  }
  if (one_only) {
    counter = 1;  // the one-only parts are always numbered 1
  } else if (counter < kMaxSerial) {
    ++counter;
  }
  const ComponentRecord record = create_component_record(state, context.services.random(), row->type_key, 1,
                                                         counter, x - row->dx, y - row->dy);
  state.experiment_components.push_back(record);
  state.selected_component = static_cast<int>(state.experiment_components.size());
  if (row->type_key == "多用表") state.multimeter_index = state.selected_component;
  redraw_experiment(context);
  show_component_panel(context, 1, state.selected_component);
}

}  // namespace amp
