#include "diagram/render/component_symbol.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "model/numbers.h"
#include "model/shown_names.h"
#include "model/terminals.h"
#include "model/text.h"
#include "model/type_keys.h"
#include "view/labels.h"

namespace amp {
namespace {

// How a kind picks its picture.
enum class Rule {
  None,        // no picture and no label (a binding post is only a node)
  Fixed,       // `a`
  ByMark,      // "∧": a, "∨": b
  ByState,     // state 0: a, state 1: b
  Multimeter,  // by the selector, then by the mark
  Diode,       // by the diagram's source, then by the mark
  Rheostat,    // the rheostat table
  DoubleThrow  // the double-throw table
};

struct KindRow {
  Kind kind;
  bool label;
  Rule rule;
  int a, b;
};

constexpr std::array<KindRow, kKindCount> kKinds{{
    {Kind::PowerSource, false, Rule::ByMark, 1, 2},
    {Kind::Switch, true, Rule::ByState, 3, 4},
    {Kind::Lamp, true, Rule::Fixed, 32, 0},
    {Kind::Resistor, true, Rule::Fixed, 34, 0},
    {Kind::Rheostat, true, Rule::Rheostat, 0, 0},
    {Kind::Motor, true, Rule::Fixed, 45, 0},
    {Kind::TwoRangeAmmeter, true, Rule::ByMark, 48, 49},
    {Kind::Ammeter, true, Rule::ByMark, 48, 49},
    {Kind::TwoRangeVoltmeter, true, Rule::ByMark, 50, 51},
    {Kind::Voltmeter, true, Rule::ByMark, 50, 51},
    {Kind::Galvanometer, true, Rule::ByMark, 46, 47},
    {Kind::ResistanceBox, true, Rule::Fixed, 35, 0},
    {Kind::Multimeter, true, Rule::Multimeter, 0, 0},
    {Kind::DoubleThrowSwitch, true, Rule::DoubleThrow, 0, 0},
    {Kind::Bell, true, Rule::Fixed, 33, 0},
    {Kind::Diode, true, Rule::Diode, 56, 58},
    {Kind::BindingPost, false, Rule::None, 0, 0},
    {Kind::TemperatureLamp, true, Rule::Fixed, 32, 0},
    {Kind::TestBench, true, Rule::Fixed, 34, 0},
    {Kind::Flask, true, Rule::Fixed, 34, 0},
}};
static_assert(rows_in_kind_order(kKinds));

// Where a label goes, relative to the centre: the default centres it by its
// length L; the others are given by the tables. A picture whose slider or
// pole is reached from the top (36, 5 to 7) keeps its label beside that
// landing in every case that draws it, so the letters never sit on it.
enum class LabelAt { Default, Minus14, Minus2, Plus4, Minus10, None };

int label_x(LabelAt at, int length) {
  const int l = saturate_to_int(floor_rule(3.5 * length));
  switch (at) {
    case LabelAt::Default:
      return -l;
    case LabelAt::Minus14:
      return -14 - l;
    case LabelAt::Minus2:
      return -2 - l;
    case LabelAt::Plus4:
      return 4;
    case LabelAt::Minus10:
      return -10 - l;
    case LabelAt::None:
      return 0;
  }
  return 0;
}

// A picture with its label at `at`.
SymbolChoice labelled(int picture, LabelAt at, int length) {
  if (at == LabelAt::None) return {0, false, 0};
  return {picture, true, label_x(at, length), at == LabelAt::Plus4 ? LabelGrowth::Right : LabelGrowth::Left};
}

constexpr int kAnyLead = -1;
constexpr int kOtherLead = -2;  // neither 0 nor 1
constexpr int kAnyMark = 0;
constexpr int kMarkUpRow = 1;
constexpr int kMarkDownRow = 2;

struct RheostatRow {
  int case_number;  // -1: any other case
  int lead;         // lead direction tested in case 0
  LabelAt label;
  int up_picture, down_picture;  // by the mark ("∧", "∨"); equal when the mark does not matter
};

constexpr std::array<RheostatRow, 9> kRheostat{{
    {0, 0, LabelAt::Minus14, 36, 36},
    {0, 1, LabelAt::Minus2, 37, 37},
    {0, kOtherLead, LabelAt::None, 0, 0},
    {1, kAnyLead, LabelAt::Default, 38, 38},
    {2, kAnyLead, LabelAt::Default, 39, 40},
    {3, kAnyLead, LabelAt::Default, 41, 42},
    // As in case 0: left of the slider's landing.
    {4, kAnyLead, LabelAt::Minus14, 36, 36},
    {5, kAnyLead, LabelAt::Default, 43, 44},
    {6, kAnyLead, LabelAt::Default, 43, 44},
}};

// How the state 1 and state 3 pictures of a double-throw row are chosen.
enum class Pick { Fixed, Side, Variant, FreeEnd };

struct ThrowRow {
  int case_number;
  int lead;  // case 0: the lead direction; kAnyLead otherwise
  int mark;  // kAnyMark, kMarkUpRow or kMarkDownRow
  LabelAt label;
  int rest;  // state 0 or 2
  Pick pick;
  // State 1 and state 3 pictures for the pick's value 0/"左" and 1/"右"
  // (Fixed: the first of each).
  std::array<int, 2> state1, state3;
};

constexpr std::array<ThrowRow, 12> kThrow{{
    {0, 0, kAnyMark, LabelAt::Plus4, 5, Pick::Side, {6, 7}, {7, 6}},
    {0, 1, kAnyMark, LabelAt::Minus10, 8, Pick::Side, {9, 10}, {10, 9}},
    {0, kOtherLead, kAnyMark, LabelAt::None, 0, Pick::Fixed, {0, 0}, {0, 0}},
    {1, kAnyLead, kAnyMark, LabelAt::Default, 11, Pick::Fixed, {12, 12}, {13, 13}},
    {2, kAnyLead, kMarkUpRow, LabelAt::Default, 14, Pick::Variant, {16, 15}, {15, 16}},
    {2, kAnyLead, kMarkDownRow, LabelAt::Default, 17, Pick::Variant, {19, 18}, {18, 19}},
    {3, kAnyLead, kMarkUpRow, LabelAt::Default, 20, Pick::Fixed, {21, 21}, {21, 21}},
    {3, kAnyLead, kMarkDownRow, LabelAt::Default, 22, Pick::Fixed, {23, 23}, {23, 23}},
    // As in case 0: right of the pole's landing.
    {4, kAnyLead, kAnyMark, LabelAt::Plus4, 5, Pick::Variant, {7, 6}, {6, 7}},
    {5, kAnyLead, kMarkUpRow, LabelAt::Default, 24, Pick::FreeEnd, {25, 26}, {26, 25}},
    {5, kAnyLead, kMarkDownRow, LabelAt::Default, 27, Pick::FreeEnd, {28, 29}, {29, 28}},
    {6, kAnyLead, kAnyMark, LabelAt::Default, 30, Pick::Fixed, {31, 31}, {31, 31}},
}};

bool lead_fits(int wanted, int lead) {
  if (wanted == kAnyLead) return true;
  if (wanted == kOtherLead) return lead != 0 && lead != 1;
  return wanted == lead;
}

int mark_row(const std::string& mark) { return mark == "∧" ? kMarkUpRow : mark == "∨" ? kMarkDownRow : 3; }

ThreeTerminalCase case_of(const OneBased<ThreeTerminalCase>& cases, const std::string& name) {
  for (const ThreeTerminalCase& c : cases)
    if (c.part_name == name) return c;
  return {name, 0, 0, 0};
}

SymbolChoice rheostat_symbol(const ThreeTerminalCase& c, int lead, const std::string& mark, int length) {
  for (const RheostatRow& row : kRheostat) {
    if (row.case_number != c.case_number || !lead_fits(row.lead, lead)) continue;
    const int m = mark_row(mark);
    const int picture = row.up_picture == row.down_picture ? row.up_picture
                        : m == kMarkUpRow                  ? row.up_picture
                        : m == kMarkDownRow                ? row.down_picture
                                                           : 0;
    return labelled(picture, row.label, length);
  }
  return labelled(0, LabelAt::Default, length);
}

SymbolChoice throw_symbol(const ThreeTerminalCase& c, int lead, const std::string& side, int state,
                          const std::string& mark, int length) {
  const int m = mark_row(mark);
  for (const ThrowRow& row : kThrow) {
    if (row.case_number != c.case_number || !lead_fits(row.lead, lead)) continue;
    if (row.mark != kAnyMark && row.mark != m) continue;
    if (row.label == LabelAt::None) return {0, false, 0};
    SymbolChoice choice = labelled(0, row.label, length);
    if (state == 0 || state == 2) {
      choice.picture = row.rest;
      return choice;
    }
    // Cases 3 and 6 draw every other state as the thrown blade.
    const bool any_state = c.case_number == 3 || c.case_number == 6;
    if (!any_state && state != 1 && state != 3) return choice;
    int pick = 0;
    switch (row.pick) {
      case Pick::Fixed:
        pick = 0;
        break;
      case Pick::Side:
        pick = side == "左" ? 0 : side == "右" ? 1 : -1;
        break;
      case Pick::Variant:
        pick = c.variant == 0 || c.variant == 1 ? c.variant : -1;
        break;
      case Pick::FreeEnd:
        pick = c.free_end == 0 || c.free_end == 1 ? c.free_end : -1;
        break;
    }
    if (pick < 0) return choice;
    const auto& pictures = state == 3 ? row.state3 : row.state1;
    choice.picture = pictures[static_cast<std::size_t>(pick)];
    return choice;
  }
  // Cases 2, 3 and 5 reached by another mark keep their label; an unknown case has none.
  const bool known = c.case_number >= 1 && c.case_number <= 6;
  return known ? labelled(0, LabelAt::Default, length) : SymbolChoice{0, false, 0};
}

int multimeter_picture(int selector, int m) {
  struct Range {
    int from, to, up, down;
  };
  constexpr std::array<Range, 4> kRanges{{{1, 1, 52, 53}, {2, 6, 54, 55}, {7, 16, 50, 51}, {17, 20, 48, 49}}};
  for (const Range& r : kRanges)
    if (selector >= r.from && selector <= r.to)
      return m == kMarkUpRow ? r.up : m == kMarkDownRow ? r.down : 0;
  return 0;
}

}  // namespace

int diagram_multimeter_selector(const GlobalState& state, Board source) {
  if (source != Board::Experiment || !state.experiment_components.contains_index(state.multimeter_index))
    return 0;
  const ComponentRecord& record =
      state.experiment_components.at(static_cast<std::size_t>(state.multimeter_index));
  return record.kind == Kind::Multimeter ? record.word4 : 0;
}

SymbolChoice choose_diagram_symbol(const std::string& leaf, int lead_direction, const std::string& side,
                                   int state, int label_length, const SymbolSources& sources) {
  const std::string mark = last_char(leaf);
  const int m = mark_row(mark);
  const std::string name = component_of_terminal(leaf);
  const auto part =
      std::ranges::find_if(sources.components, [&](const ComponentRecord& c) { return c.name == name; });
  const Kind part_kind = part != sources.components.end() ? part->kind : Kind::None;
  if (part_kind == Kind::None) return {0, false, 0};
  const KindRow& kind = kKinds[kind_index(part_kind)];
  SymbolChoice choice{0, kind.label, label_x(LabelAt::Default, label_length)};
  switch (kind.rule) {
    case Rule::None:
      return {0, false, 0};
    case Rule::Fixed:
      choice.picture = kind.a;
      break;
    case Rule::ByMark:
      choice.picture = m == kMarkUpRow ? kind.a : m == kMarkDownRow ? kind.b : 0;
      break;
    case Rule::ByState:
      choice.picture = state == 0 ? kind.a : state == 1 ? kind.b : 0;
      break;
    case Rule::Multimeter:
      choice.picture = multimeter_picture(sources.multimeter_selector, m);
      break;
    case Rule::Diode: {
      const int first = sources.diagram_source == Board::Experiment ? kind.a : kind.b;
      choice.picture = first == 0 ? 0 : m == kMarkUpRow ? first : m == kMarkDownRow ? first + 1 : 0;
      break;
    }
    case Rule::Rheostat:
      return rheostat_symbol(case_of(sources.cases, name), lead_direction, mark, label_length);
    case Rule::DoubleThrow:
      return throw_symbol(case_of(sources.cases, name), lead_direction, side, state, mark, label_length);
  }
  return choice;
}

void draw_diagram_component(Canvas& canvas, const std::string& leaf, int cx, int cy, int lead_direction,
                            const std::string& side, const SymbolSources& sources) {
  const std::string name = component_of_terminal(leaf);
  std::string label;
  int ascii = 0;
  int state = 0;
  for (const ComponentRecord& record : sources.components)
    if (record.name == name) {
      label = shown_part_label(record);
      ascii = record.label_ascii;
      state = record.word4;
      break;
    }
  canvas.set_pen_colour(0);
  canvas.set_text_colour(0);
  CanvasFont font;
  font.face = "Arial";
  font.size = ascii != 0 ? 11 : 9;
  canvas.set_font(font);
  const int length = static_cast<int>(gbk_size(label));
  const SymbolChoice choice = choose_diagram_symbol(leaf, lead_direction, side, state, length, sources);
  if (choice.label)
    draw_label_with_subscript(canvas, label, diagram_label_style(ascii), cx + choice.label_x, cy - 26,
                              choice.label_growth);
  if (choice.picture != 0)
    canvas.picture(cx - 17, cy - 12, picture_at(sources.pictures, choice.picture), 34, 24,
                   rgb_colour(255, 255, 255));
}

}  // namespace amp
