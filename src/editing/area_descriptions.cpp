#include "editing/area_descriptions.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <climits>
#include <optional>

#include "assets/instruments/instrument_window_layout.h"
#include "compute/loads.h"
#include "editing/attached_wires.h"
#include "editing/kind_editing.h"
#include "editing/terminal_hit_test.h"
#include "editing/terminal_words.h"
#include "model/multimeter_dial.h"
#include "model/numbers.h"
#include "model/shown_names.h"
#include "model/terminals.h"
#include "model/type_keys.h"
#include "model/ui_text.h"
#include "view/experiment_renderer.h"
#include "view/meter_kinds.h"

namespace amp {

namespace {

// A part's state in words, one row per range of a kind's state (word 4), or,
// for the kinds whose state the computation tells by what they show
// (compute's part_shows), one row per thing shown.
struct StateRow {
  Kind kind;
  int lo, hi;
  PartShows shows;  // Nothing: the row goes by lo and hi
  const char* words;
};

constexpr StateRow by_state(Kind kind, int lo, int hi, const char* words) {
  return {kind, lo, hi, PartShows::Nothing, words};
}
constexpr StateRow shown(Kind kind, PartShows shows, const char* words) { return {kind, 0, 0, shows, words}; }

constexpr auto kStates = std::to_array<StateRow>({
    by_state(Kind::Lamp, -1, -1, QT_TRANSLATE_NOOP("AreaDescriptions", "被短路")),
    by_state(Kind::Lamp, 0, 0, QT_TRANSLATE_NOOP("AreaDescriptions", "熄灭")),
    by_state(Kind::Lamp, 1, 1, QT_TRANSLATE_NOOP("AreaDescriptions", "灯丝发红")),
    by_state(Kind::Lamp, 2, 2, QT_TRANSLATE_NOOP("AreaDescriptions", "微亮")),
    by_state(Kind::Lamp, 3, 3, QT_TRANSLATE_NOOP("AreaDescriptions", "亮")),
    by_state(Kind::Lamp, 4, 4, QT_TRANSLATE_NOOP("AreaDescriptions", "耀眼")),
    by_state(Kind::Lamp, 5, 5, QT_TRANSLATE_NOOP("AreaDescriptions", "已烧坏")),
    by_state(Kind::TemperatureLamp, -1, -1, QT_TRANSLATE_NOOP("AreaDescriptions", "被短路")),
    by_state(Kind::TemperatureLamp, 0, 0, QT_TRANSLATE_NOOP("AreaDescriptions", "熄灭")),
    by_state(Kind::TemperatureLamp, 1, 4, QT_TRANSLATE_NOOP("AreaDescriptions", "亮")),
    by_state(Kind::TemperatureLamp, 5, 5, QT_TRANSLATE_NOOP("AreaDescriptions", "已烧坏")),
    by_state(Kind::Resistor, -1, -1, QT_TRANSLATE_NOOP("AreaDescriptions", "被短路")),
    by_state(Kind::Resistor, 1, INT_MAX, QT_TRANSLATE_NOOP("AreaDescriptions", "已损坏")),
    by_state(Kind::Switch, 0, 0, QT_TRANSLATE_NOOP("AreaDescriptions", "断开")),
    by_state(Kind::Switch, 1, 1, QT_TRANSLATE_NOOP("AreaDescriptions", "闭合")),
    by_state(Kind::DoubleThrowSwitch, 0, 0, QT_TRANSLATE_NOOP("AreaDescriptions", "断开，刀扳向左侧")),
    by_state(Kind::DoubleThrowSwitch, 1, 1, QT_TRANSLATE_NOOP("AreaDescriptions", "闭合在左侧")),
    by_state(Kind::DoubleThrowSwitch, 2, 2, QT_TRANSLATE_NOOP("AreaDescriptions", "断开，刀扳向右侧")),
    by_state(Kind::DoubleThrowSwitch, 3, 3, QT_TRANSLATE_NOOP("AreaDescriptions", "闭合在右侧")),
    shown(Kind::Motor, PartShows::MotorStopped, QT_TRANSLATE_NOOP("AreaDescriptions", "不转")),
    shown(Kind::Motor, PartShows::MotorClockwise, QT_TRANSLATE_NOOP("AreaDescriptions", "顺时针转动")),
    shown(Kind::Motor, PartShows::MotorAnticlockwise, QT_TRANSLATE_NOOP("AreaDescriptions", "反时针转动")),
    shown(Kind::Bell, PartShows::BellSilent, QT_TRANSLATE_NOOP("AreaDescriptions", "不响")),
    shown(Kind::Bell, PartShows::BellRinging, QT_TRANSLATE_NOOP("AreaDescriptions", "在响")),
    shown(Kind::Diode, PartShows::DiodeBlocking, QT_TRANSLATE_NOOP("AreaDescriptions", "截止")),
    shown(Kind::Diode, PartShows::DiodeConducting, QT_TRANSLATE_NOOP("AreaDescriptions", "导通")),
    shown(Kind::Flask, PartShows::FlaskOff, QT_TRANSLATE_NOOP("AreaDescriptions", "未加热")),
    shown(Kind::Flask, PartShows::FlaskHeating, QT_TRANSLATE_NOOP("AreaDescriptions", "正在加热")),
});
// The kinds whose state the reader does not speak: set to a value, or read
// as a meter.
static_assert(rows_name_every_kind(kStates, {Kind::PowerSource, Kind::Rheostat, Kind::TwoRangeAmmeter,
                                             Kind::Ammeter, Kind::TwoRangeVoltmeter, Kind::Voltmeter,
                                             Kind::Galvanometer, Kind::ResistanceBox, Kind::Multimeter,
                                             Kind::BindingPost, Kind::TestBench}));

// The number the reader says with its unit, by quantity: "10欧", "3伏"; %1 the number.
const char* quantity_pattern(SpokenQuantity quantity) {
  switch (quantity) {
    case SpokenQuantity::Emf:
      return QT_TRANSLATE_NOOP("AreaDescriptions", "%1伏");
    case SpokenQuantity::Resistance:
    case SpokenQuantity::Slider:
      return QT_TRANSLATE_NOOP("AreaDescriptions", "%1欧");
    case SpokenQuantity::Selector:
    case SpokenQuantity::None:
      break;
  }
  return nullptr;
}

QAccessible::Role accessible_role(ReaderRole role) {
  switch (role) {
    case ReaderRole::CheckBox:
      return QAccessible::CheckBox;
    case ReaderRole::Indicator:
      return QAccessible::Indicator;
    case ReaderRole::Picture:
      break;
  }
  return QAccessible::Graphic;
}

//: Between what a part's name tells: its label, kind, value and state ("L1，电灯，亮").
//: (A context of its own: the gap in the terminals' sentences reads the same in Chinese.)
constexpr const char* kNameGap = QT_TRANSLATE_NOOP("AreaNames", "，");

// The part of a rheostat's coil its wires take in: from one coil end to the
// slider, the share of the coil on that side of it; both coil ends without
// the slider, the whole coil. Nullopt when its wires take in no such part.
std::optional<double> resistance_in_circuit(const BoardLinks& links, const ComponentRecord& rheostat) {
  const auto wired = [&](std::string_view half, std::string_view mark) {
    return !links.far_ends(rheostat.name + std::string(half) + std::string(mark)).empty();
  };
  // The coil's left end is the left half's "∧", its right end the right half's "∨";
  // the slider's bar joins the other two.
  const bool left_end = wired(kHalfLeft, kMarkUp), right_end = wired(kHalfRight, kMarkDown);
  const bool slider = wired(kHalfLeft, kMarkDown) || wired(kHalfRight, kMarkUp);
  const double share = rheostat.word4 / 100.0;
  if (slider && left_end && !right_end) return rheostat.resistance * share;
  if (slider && right_end && !left_end) return rheostat.resistance * (1.0 - share);
  if (!slider && left_end && right_end) return rheostat.resistance;
  return std::nullopt;
}

std::string slider_words(const BoardLinks& links, const ComponentRecord& part) {
  std::vector<std::string> said;
  if (part.resistance_hidden == 0) {
    const std::optional<double> taken = resistance_in_circuit(links, part);
    //: The resistance (%1) a rheostat's wires take in.
    said.push_back(taken ? with_args(ui_text("AreaDescriptions", "接入电路%1欧"), {format_real(*taken)})
                         : with_args(ui_text("AreaDescriptions", "%1欧"), {format_real(part.resistance)}));
  }
  //: Where a rheostat's slider stands, in percent of its travel from the left (%1).
  said.push_back(with_args(ui_text("AreaDescriptions", "触点位置%1%"), {std::to_string(part.word4)}));
  return joined_texts(said, ui_text("AreaNames", kNameGap));
}

// The multimeter's range in words, by what its selector's position measures:
// %1 the range in the unit its face marks it in.
struct SelectorWordsRow {
  MultimeterKind kind;
  const char* words;
  double unit;
};
constexpr auto kSelectorWords = std::to_array<SelectorWordsRow>({
    {MultimeterKind::Resistance, QT_TRANSLATE_NOOP("AreaDescriptions", "欧姆×%1挡"), kOhmsTimesOneCentre},
    {MultimeterKind::Voltage, QT_TRANSLATE_NOOP("AreaDescriptions", "直流电压%1伏挡"), 1.0},
    {MultimeterKind::Current, QT_TRANSLATE_NOOP("AreaDescriptions", "直流电流%1毫安挡"), 0.001},
});

std::string selector_words(const ComponentRecord& multimeter) {
  const SelectorPosition position = multimeter_selector(multimeter.word4);
  for (const SelectorWordsRow& row : kSelectorWords)
    if (row.kind == position.kind)
      return with_args(ui_text("AreaDescriptions", row.words), {format_real(position.value / row.unit)});
  // Measuring nothing: the first such position is marked OFF, the others
  // are the alternating-voltage ranges, told apart by their order (%1).
  const auto before =
      std::ranges::count_if(kMultimeterSelector.begin(),
                            kMultimeterSelector.begin() + std::clamp(multimeter.word4, 1, kSelectorPositions),
                            [](const SelectorPosition& p) { return p.kind == MultimeterKind::None; });
  if (before <= 1) return ui_text("AreaDescriptions", "OFF挡");
  //: The multimeter's alternating-voltage ranges, which it does not measure, in their order (%1: 1 to 5).
  return with_args(ui_text("AreaDescriptions", "交流电压第%1挡"), {std::to_string(before - 1)});
}

// The far end of a wire in words: "电源1正极"; a free end, "空端".
std::string end_title(const BoardLinks& links, std::string_view end) {
  const ComponentRecord* part = links.part_named(terminal_owner_name(end));
  return part != nullptr ? terminal_title(*part, end, kPostNone) : ui_text("AreaDescriptions", "空端");
}

//: Between the items of a list of terminals a terminal is wired to.
constexpr const char* kListGap = QT_TRANSLATE_NOOP("AreaDescriptions", "、");
//: Between the sentences of a part's terminals, and between what a part's name tells.
constexpr const char* kSentenceGap = QT_TRANSLATE_NOOP("AreaDescriptions", "，");

std::string joined(const std::vector<std::string>& parts, const char* gap) {
  return joined_texts(parts, ui_text("AreaDescriptions", gap));
}

// Each terminal with wires at it and what they lead to; for the multimeter,
// what its probes touch, which are no terminals a wire is drawn to.
std::string connections(const BoardLinks& links, const ComponentRecord& part) {
  std::vector<std::string> terminals;
  const auto add = [&](const std::string& terminal, int post) {
    std::string said = terminal_connection(links, terminal, terminal_words(part, terminal, post));
    if (!said.empty()) terminals.push_back(std::move(said));
  };
  for (const TerminalHit& hit : terminals_of(part))
    if (hit.post == kPostNone || hit.post == kPostMinus || hit.post == part.word4)
      add(hit.terminal, hit.post);
  if (part.kind == Kind::Multimeter)
    for (const std::string_view probe : {kProbe1Terminal, kProbe2Terminal})
      add(std::string(probe), kPostNone);
  return terminals.empty() ? ui_text("AreaDescriptions", "未连接导线") : joined(terminals, kSentenceGap);
}

ItemDescription describe_part(const AppState& state, const BoardLinks& links, const ComponentRecord& part) {
  ItemDescription d;
  const Kind kind = part.kind;
  d.role = accessible_role(kind_editing(kind).reader);
  d.state = part_state_words(part);
  d.checked = (kind == Kind::Switch && part.word4 == 1) ||
              (kind == Kind::DoubleThrowSwitch && (part.word4 == 1 || part.word4 == 3));
  d.value = reading_sentence(state, part).value_or("");
  // What the part is, what it is set to and what it does now, in the name,
  // which every screen reader reads and hears change: "电流表1，电流表，实际电流为0.2安培".
  d.title = shown_part_title(part);
  std::vector<std::string> told = symbol_words(part);
  for (std::string said : {part_quantity_words(links, part), d.state, d.value})
    if (!said.empty()) told.push_back(std::move(said));
  d.name = joined_texts(told, ui_text("AreaNames", kNameGap));
  d.description = sentence_start(connections(links, part));
  return d;
}

}  // namespace

BoardLinks::BoardLinks(const AppState& state) {
  for (const ComponentRecord& part : state.experiment_components) parts_.emplace(part.name, &part);
  for (const WireRecord& w : state.experiment_wires) {
    ends_[w.end_a].push_back(w.end_b);
    ends_[w.end_b].push_back(w.end_a);
  }
}

const ComponentRecord* BoardLinks::part_named(std::string_view name) const {
  const auto found = parts_.find(name);
  return found != parts_.end() ? found->second : nullptr;
}

const std::vector<std::string_view>& BoardLinks::far_ends(std::string_view terminal) const {
  static const std::vector<std::string_view> none;
  const auto found = ends_.find(terminal);
  return found != ends_.end() ? found->second : none;
}

std::string terminal_connection(const BoardLinks& links, std::string_view terminal,
                                const std::string& words) {
  std::vector<std::string> far;
  for (const std::string_view end : links.far_ends(terminal)) far.push_back(end_title(links, end));
  if (far.empty()) return "";
  //: A terminal of the part (%1) and the terminals its wires lead to (%2): "左接线柱接开关1右接线柱".
  return with_args(ui_text("AreaDescriptions", "%1接%2"), {words, joined(far, kListGap)});
}

std::string reader_kind_words(Kind kind) {
  if (const std::string_view said = kind_editing(kind).reader_kind; !said.empty())
    return ui_text("Panel", said);
  std::string words = with_args(ui_text("Kind", kKindNames[kind_index(kind)].numbered), {""});
  while (!words.empty() && words.back() == ' ') words.pop_back();
  return words;
}

std::string part_state_words(const ComponentRecord& part) {
  const Kind kind = part.kind;
  const PartShows shows = part_shows(part);
  for (const StateRow& row : kStates)
    if (row.kind == kind &&
        (row.shows != PartShows::Nothing ? row.shows == shows : part.word4 >= row.lo && part.word4 <= row.hi))
      return ui_text("AreaDescriptions", row.words);
  return {};
}

std::string part_quantity_words(const BoardLinks& links, const ComponentRecord& part) {
  const SpokenQuantity quantity = kind_editing(part.kind).quantity;
  if (quantity == SpokenQuantity::None) return {};
  if (quantity == SpokenQuantity::Slider) return slider_words(links, part);
  if (quantity == SpokenQuantity::Selector) return selector_words(part);
  // A resistance the lesson hides is for the pupil to measure.
  if (quantity == SpokenQuantity::Resistance && part.resistance_hidden != 0) return {};
  const double value = quantity == SpokenQuantity::Emf ? part.word8 : part.resistance;
  return with_args(ui_text("AreaDescriptions", quantity_pattern(quantity)), {format_real(value)});
}

std::vector<std::string> symbol_words(const ComponentRecord& symbol) {
  std::vector<std::string> words = {shown_part_title(symbol)};
  if (symbol.kind == Kind::None) return words;
  if (std::string kind = reader_kind_words(symbol.kind); !kind.empty() && kind != words.front())
    words.push_back(std::move(kind));
  return words;
}

ItemDescription describe_symbol(const ComponentRecord& symbol) {
  ItemDescription d;
  const std::vector<std::string> words = symbol_words(symbol);
  d.title = words.front();
  d.name = joined_texts(words, ui_text("AreaNames", kNameGap));
  return d;
}

ItemDescription describe_area_item(const AppState& state, const BoardLinks& links, const AreaItem& item) {
  ItemDescription d;
  switch (item.kind) {
    case AreaItemKind::Part:
      return describe_part(state, links, state.experiment_components.at(item.index));
    case AreaItemKind::Note:
      d.role = QAccessible::StaticText;
      d.name = with_args(ui_text("AreaDescriptions", "注释：%1"),
                         {state.experiment_annotations.at(item.index).text});
      break;
    case AreaItemKind::Arrow:
      d.name = ui_text("AreaDescriptions", "箭头");
      break;
    case AreaItemKind::Wire: {
      const WireRecord& w = state.experiment_wires.at(item.index);
      d.name = ui_text("AreaDescriptions", "导线");
      //: A wire's two ends: "电灯1左接线柱连到开关1右接线柱".
      const std::string a = end_title(links, w.end_a);
      const std::string b = end_title(links, w.end_b);
      d.description = sentence_start(with_args(ui_text("AreaDescriptions", "%1连到%2"), {a, b}));
      //: A wire's two ends, as a confirmation names the wire: "电源正极—S1左接线柱".
      d.title = with_args(ui_text("AreaDescriptions", "%1—%2"), {a, b});
      return d;
    }
    case AreaItemKind::None:
      break;
  }
  d.title = d.name;
  return d;
}

ItemDescription describe_area_item(const AppState& state, const AreaItem& item) {
  return describe_area_item(state, BoardLinks(state), item);
}

}  // namespace amp
