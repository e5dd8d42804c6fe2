#include "app/settings_menus.h"

#include <algorithm>
#include <array>
#include <climits>

#include "editing/annotation_commit.h"
#include "editing/arrow_panel.h"
#include "model/meter_kinds.h"
#include "model/needle_geometry.h"
#include "model/numbers.h"
#include "model/type_keys.h"
#include "model/ui_languages.h"
#include "model/ui_text.h"
#include "platform/ui_language.h"
#include "view/experiment_renderer.h"
#include "view/instrument_windows.h"

namespace amp {
namespace {

constexpr SettingItem kSettingItems[] = {
    // set_lamp_burn_darkens, set_lamp_burn_unchanged
    {AMP_TEXT("Menu", "电灯丝烧断效果"), AMP_TEXT("Menu", "灯泡发黑（默认）"), &GlobalState::lamp_burn_unchanged, 0, "SHBBY", "",
     ItemEffect::None},
    {AMP_TEXT("Menu", "电灯丝烧断效果"), AMP_TEXT("Menu", "灯泡外观无变化"), &GlobalState::lamp_burn_unchanged, 1, "SHBBY", "Z",
     ItemEffect::None},
    // set_wire_width_extra_thick, _thick, _medium, _thin
    {AMP_TEXT("Menu", "导线粗细设置"), AMP_TEXT("Menu", "特粗"), &GlobalState::wire_width, 6, "DXCX", "T", ItemEffect::None},
    {AMP_TEXT("Menu", "导线粗细设置"), AMP_TEXT("Menu", "粗"), &GlobalState::wire_width, 5, "DXCX", "C", ItemEffect::None},
    {AMP_TEXT("Menu", "导线粗细设置"), AMP_TEXT("Menu", "中"), &GlobalState::wire_width, 4, "DXCX", "", ItemEffect::None},
    {AMP_TEXT("Menu", "导线粗细设置"), AMP_TEXT("Menu", "细"), &GlobalState::wire_width, 3, "DXCX", "X", ItemEffect::None},
    // show_component_labels, hide_component_labels
    {AMP_TEXT("Menu", "元件标签显隐"), AMP_TEXT("Menu", "显示元件标签"), &GlobalState::labels_visible, 1, "XSYJBQ", "Z", ItemEffect::None},
    {AMP_TEXT("Menu", "元件标签显隐"), AMP_TEXT("Menu", "隐藏元件标签"), &GlobalState::labels_visible, 0, "XSYJBQ", "", ItemEffect::None},
    // hide_rheostat_marks, show_rheostat_slider_mark, show_rheostat_marks
    {AMP_TEXT("Menu", "变阻器标识显隐"), AMP_TEXT("Menu", "隐藏全部标识"), &GlobalState::rheostat_marks_mode, 0, "BZQBS", "0", ItemEffect::None},
    {AMP_TEXT("Menu", "变阻器标识显隐"), AMP_TEXT("Menu", "只显动触头标识"), &GlobalState::rheostat_marks_mode, 1, "BZQBS", "1",
     ItemEffect::None},
    {AMP_TEXT("Menu", "变阻器标识显隐"), AMP_TEXT("Menu", "显示全部标识"), &GlobalState::rheostat_marks_mode, 2, "BZQBS", "2", ItemEffect::None},
    // use_pre_zeroed_meters, require_manual_zeroing
    {AMP_TEXT("Menu", "指针调零与否"), AMP_TEXT("Menu", "已调零免操作"), &GlobalState::manual_zeroing, 0, "SDTL", "", ItemEffect::Shrink},
    {AMP_TEXT("Menu", "指针调零与否"), AMP_TEXT("Menu", "需手动调零"), &GlobalState::manual_zeroing, 1, "SDTL", "Z", ItemEffect::Grow},
    // set_short_prompt_text_only, set_short_prompt_with_fire
    {AMP_TEXT("Menu", "短路提示设置"), AMP_TEXT("Menu", "仅文字提示"), &GlobalState::short_prompt_text_only, 1, "BXSZH", "Z", ItemEffect::None},
    {AMP_TEXT("Menu", "短路提示设置"), AMP_TEXT("Menu", "文字提示加着火效果"), &GlobalState::short_prompt_text_only, 0, "BXSZH", "",
     ItemEffect::None},
    // Circuits beyond the series, parallel and bridge steps: solved by
    // nodal analysis, or given up as the reduction alone does.
    {AMP_TEXT("Menu", "复杂电路求解设置"), AMP_TEXT("Menu", "节点电压法求解"), &GlobalState::reduction_only, 0, "FZDLQJ", "",
     ItemEffect::Recompute},
    {AMP_TEXT("Menu", "复杂电路求解设置"), AMP_TEXT("Menu", "仅用化简求解"), &GlobalState::reduction_only, 1, "FZDLQJ", "H",
     ItemEffect::Recompute},
    // Readings with every digit of the computation, or four significant
    // figures with what the arithmetic leaves of nothing shown as 0.
    {AMP_TEXT("Menu", "读数显示"), AMP_TEXT("Menu", "按原样显示"), &GlobalState::reading_figures, 0, "DSWS", "", ItemEffect::Readings},
    {AMP_TEXT("Menu", "读数显示"), AMP_TEXT("Menu", "保留四位有效数字"), &GlobalState::reading_figures, 4, "DSWS", "4", ItemEffect::Readings},
    // Dots moving with the current, the way conventional current flows or
    // the way the electrons move; the redraw stops them, and a computation
    // makes the flows they run along.
    {AMP_TEXT("Menu", "电流动画"), AMP_TEXT("Menu", "关闭"), &GlobalState::current_animation, kCurrentAnimationOff, "DLDH", "", ItemEffect::None},
    {AMP_TEXT("Menu", "电流动画"), AMP_TEXT("Menu", "电流方向"), &GlobalState::current_animation, kCurrentAnimationConventional, "DLDH", "C",
     ItemEffect::Recompute},
    {AMP_TEXT("Menu", "电流动画"), AMP_TEXT("Menu", "电子移动方向"), &GlobalState::current_animation, kCurrentAnimationElectrons, "DLDH", "E",
     ItemEffect::Recompute},
    // The language of the user interface (kUiLanguages), from the next start.
    {AMP_TEXT("Menu", "界面语言"), AMP_TEXT("Menu", "中文"), &GlobalState::ui_language, 0, kUiLanguageSetting, "", ItemEffect::Language},
    {AMP_TEXT("Menu", "界面语言"), AMP_TEXT("Menu", "English"), &GlobalState::ui_language, 1, kUiLanguageSetting, "en", ItemEffect::Language},
};

// Whether item k is the first of its group (a group's items store one setting).
constexpr bool opens_group(std::size_t k) {
  return std::none_of(
      std::begin(kSettingItems), std::begin(kSettingItems) + k,
      [k](const SettingItem& earlier) { return earlier.store_name == kSettingItems[k].store_name; });
}

// The groups in the order their first items come.
constexpr auto kSettingGroups = [] {
  constexpr std::size_t kGroups = [] {
    std::size_t count = 0;
    for (std::size_t k = 0; k < std::size(kSettingItems); ++k) count += opens_group(k) ? 1 : 0;
    return count;
  }();
  std::array<std::string_view, kGroups> groups{};
  std::size_t next = 0;
  for (std::size_t k = 0; k < std::size(kSettingItems); ++k)
    if (opens_group(k)) groups[next++] = kSettingItems[k].group;
  return groups;
}();

// How a stored text becomes its global: a menu text maps through the items
// that store it (any other text gives `other`, or leaves the global as it is);
// a number is read with the text-to-number rule and kept within [low, high].
enum class ReadRule { MenuText, Number };
constexpr int kKeepGlobal = INT_MIN;

struct StoredValue {
  std::string_view name;
  std::string_view fallback;
  int GlobalState::*global;
  ReadRule rule;
  int other;  // MenuText: the value of a text no item stores
  int low;    // Number: the range the value's control allows
  int high;
};

constexpr StoredValue kStoredValues[] = {
    {"SHBBY", "", &GlobalState::lamp_burn_unchanged, ReadRule::MenuText, 1, 0, 0},
    {"SDTL", "", &GlobalState::manual_zeroing, ReadRule::MenuText, 0, 0, 0},
    {"DXCX", "", &GlobalState::wire_width, ReadRule::MenuText, kKeepGlobal, 0, 0},
    {"XSYJBQ", "Z", &GlobalState::labels_visible, ReadRule::MenuText, 1, 0, 0},
    {"BXSZH", "Z", &GlobalState::short_prompt_text_only, ReadRule::MenuText, 1, 0, 0},
    {"FZDLQJ", "", &GlobalState::reduction_only, ReadRule::MenuText, 0, 0, 0},
    {"DSWS", "", &GlobalState::reading_figures, ReadRule::MenuText, 0, 0, 0},
    {"DLDH", "", &GlobalState::current_animation, ReadRule::MenuText, kCurrentAnimationOff, 0, 0},
    {"BZQBS", "0", &GlobalState::rheostat_marks_mode, ReadRule::Number, 0, 0, 2},
};

void apply_stored_text(GlobalState& state, const StoredValue& value, const std::string& text) {
  int& global = state.*value.global;
  if (value.rule == ReadRule::Number) {
    global = std::clamp(saturate_to_int(parse_number(text)), value.low, value.high);
    return;
  }
  for (const SettingItem& item : kSettingItems) {
    if (item.store_name == value.name && item.stored_text == text) {
      global = item.value;
      return;
    }
  }
  if (value.other != kKeepGlobal) global = value.other;
}

// Needle meters come back to their rest angle with the first zero-screw picture.
void zero_needle_meters(GlobalState& state) {
  for (ComponentRecord& component : state.experiment_components) {
    if (meter_role(component.kind) == MeterRole::None) continue;
    component.word8 = kMeterZeroedRest;
    component.word5 = 1;
  }
}

// Open meter windows make room for the zero screw or show the face alone:
// their redraw fits them to the setting.
void resize_open_meter_windows(AppContext& context) {
  for (int window = 1; window <= 2; ++window) draw_instrument_meter(context, window);
}

}  // namespace

std::span<const SettingItem> setting_items() { return kSettingItems; }
std::span<const std::string_view> setting_groups() { return kSettingGroups; }

bool setting_item_checked(const GlobalState& state, const SettingItem& item) {
  return state.*item.global == item.value;
}

const SettingItem* find_setting_item(std::string_view item_text) {
  for (const SettingItem& item : kSettingItems)
    if (item.item == item_text) return &item;
  return nullptr;
}

void read_experiment_settings(AppContext& context) {
  AppState& state = context.state;
  for (const StoredValue& value : kStoredValues)
    apply_stored_text(state, value,
                      context.services.setting(std::string(value.name), std::string(value.fallback)));
  // The language menu ticks the language this run speaks: the command line's
  // choice, else the setting's.
  const auto speaking = std::ranges::find(kUiLanguages, installed_ui_language().option, &UiLanguage::option);
  state.ui_language = static_cast<int>(speaking - std::begin(kUiLanguages));
  state.experiment_sheet.arrow_style = read_arrow_style(context.services, Board::Experiment);
  state.experiment_view = stored_board_view(context.services, Board::Experiment);
  context.controls.show_settings();
}

void choose_setting_item(AppContext& context, const SettingItem& item) {
  AppState& state = context.state;
  commit_annotation_and_redraw(context);
  state.*item.global = item.value;
  context.controls.show_settings();
  context.services.set_setting(std::string(item.store_name), std::string(item.stored_text));
  // The windows are built in the language the program started with; the
  // message says so in every language, since the reader may know either.
  if (item.effect == ItemEffect::Language) {
    context.services.message_box(std::string(kLanguageRestartMessage), MessageTitle::LanguageRestart,
                                 MessageButtons::Ok, MessageIcon::Information);
    return;
  }
  if (item.effect == ItemEffect::Shrink) zero_needle_meters(state);
  if (item.effect == ItemEffect::Recompute) {
    recompute_experiment(context);
    return;
  }
  // The readings are written anew from the last computation's results; the
  // redraw refreshes the meter windows with them.
  if (item.effect == ItemEffect::Readings) {
    render_experiment(context, RenderMode::WithHints);
    return;
  }
  render_experiment(context, RenderMode::Picture);
  if (item.effect != ItemEffect::None) resize_open_meter_windows(context);
}

}  // namespace amp
