#include "editing/part_menu.h"

#include <QCoreApplication>

#include "editing/double_click.h"
#include "editing/right_button.h"
#include "editing/terminal_hit_test.h"
#include "model/ui_text.h"

namespace amp {
namespace {

// The key of an action as the key help shows it.
const char* keys_of(AreaKeyAction action) {
  for (const AreaKeyRow& row : area_key_rows())
    if (row.action == action && *row.keys != '\0') return row.keys;
  return "";
}

// The items every part has, after its own.
struct FixedItem {
  AreaKeyAction action;
  const char* text;
};
constexpr FixedItem kFixedItems[] = {
    {AreaKeyAction::Wire, QT_TRANSLATE_NOOP("PartMenu", "连线…")},
    {AreaKeyAction::Settings, QT_TRANSLATE_NOOP("PartMenu", "设置…")},
    {AreaKeyAction::Delete, QT_TRANSLATE_NOOP("PartMenu", "删除")},
};

}  // namespace

std::vector<PartMenuItem> part_menu_items(const AppState& state, std::size_t part) {
  std::vector<PartMenuItem> items;
  const auto add = [&items](AreaKeyAction action, const char* text) {
    if (text != nullptr) items.push_back({action, ui_text("PartMenu", text), keys_of(action)});
  };
  add(AreaKeyAction::RightClick, right_click_caption(state, part));
  add(AreaKeyAction::Act, double_click_caption(state, part, false));
  if (double_click_has_halves(state.experiment_components.at(part)))
    add(AreaKeyAction::ActRightHalf, double_click_caption(state, part, true));
  if (static_cast<int>(part) == state.multimeter_index)
    add(AreaKeyAction::Probes, QT_TRANSLATE_NOOP("PartMenu", "表笔…"));
  // A part without terminals (the multimeter, whose probes touch them) has no wire to lay.
  const bool wires = !terminals_of(state.experiment_components.at(part)).empty();
  for (const FixedItem& item : kFixedItems)
    if (item.action != AreaKeyAction::Wire || wires) add(item.action, item.text);
  return items;
}

}  // namespace amp
