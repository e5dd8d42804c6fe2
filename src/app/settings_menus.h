#pragma once
// The display settings of the experiment area: read from the settings store
// at start, switched by the nine check-mark groups of the "文件(&F)" menu. The
// hand-drawing board's three display values are stored from here as well.

#include <span>
#include <string_view>

#include "platform/app_context.h"

namespace amp {

// What choosing an item does besides the pattern: the open meter windows
// grow or shrink, or in place of the redraw the circuit is computed again,
// or the hint text is composed again with the instrument windows redrawn.
enum class ItemEffect { None, Grow, Shrink, Recompute, Readings, Language };

// What choosing a language says: it takes effect when the program starts again.
inline constexpr std::string_view kLanguageRestartMessage =
    "界面语言将在程序重新启动后更改。\r\nThe new language is used when the program is started again.";

// One item of a settings menu group: the global it sets, the value it stands
// for and the text it stores.
struct SettingItem {
  std::string_view group;
  std::string_view item;
  int GlobalState::*global;
  int value;
  std::string_view store_name;
  std::string_view stored_text;
  ItemEffect effect;
};

std::span<const SettingItem> setting_items();
// The group names in menu order.
std::span<const std::string_view> setting_groups();
// True when the item carries its group's check mark.
bool setting_item_checked(const GlobalState& state, const SettingItem& item);

// Reads the twelve values of the experiment area into their globals (clamped to
// what their controls allow) and shows them in the menus and edit boxes.
void read_experiment_settings(AppContext& context);
// The handler of every item of the nine groups: commits a typed annotation,
// sets the global, moves the check mark, stores the value and redraws.
void choose_setting_item(AppContext& context, const SettingItem& item);
// Finds an item by its menu text (nullptr when there is none).
const SettingItem* find_setting_item(std::string_view item_text);

}  // namespace amp
