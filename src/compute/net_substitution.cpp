#include "compute/net_substitution.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <unordered_set>
#include <utility>

#include "model/type_keys.h"

namespace amp {

void substitute_in_nets(Net& net, std::string_view old1, std::string_view new1, std::string_view old2,
                        std::string_view new2, std::string_view old3, std::string_view new3,
                        std::string_view old4, std::string_view new4, std::string_view old5,
                        std::string_view new5) {
  const std::array<std::pair<std::string_view, std::string_view>, 5> pairs{
      {{old1, new1}, {old2, new2}, {old3, new3}, {old4, new4}, {old5, new5}}};
  // The first pair is compared even when its old text is empty; later
  // empty pairs stand for pairs not given.
  const auto pair_of = [&](const std::string& text) -> const std::pair<std::string_view, std::string_view>* {
    for (std::size_t k = 0; k < pairs.size(); ++k)
      if ((k == 0 || !pairs[k].first.empty()) && text == pairs[k].first) return &pairs[k];
    return nullptr;
  };
  // Most nets hold none of the old texts, and are left as they are.
  if (std::none_of(net.begin(), net.end(), pair_of)) return;
  Net rebuilt;
  for (std::string& text : net) {
    if (const auto* pair = pair_of(text)) {
      if (!pair->second.empty()) rebuilt.push_back(std::string(pair->second));
    } else {
      rebuilt.push_back(std::move(text));
    }
  }
  net = std::move(rebuilt);
}

void substitute_in_all_nets(NetList& nets, std::string_view old1, std::string_view new1,
                            std::string_view old2, std::string_view new2, std::string_view old3,
                            std::string_view new3, std::string_view old4, std::string_view new4,
                            std::string_view old5, std::string_view new5) {
  for (Net& net : nets) substitute_in_nets(net, old1, new1, old2, new2, old3, new3, old4, new4, old5, new5);
}

namespace {

// Whether the multimeter's probes are dropped, by selector range and mode
// (columns: main solve, resistance, ammeters). The resistance measurement keeps them always;
// the ammeter pass keeps the resistance and current ranges.
struct MultimeterRangeRow {
  int first_state;
  int last_state;
  std::array<bool, 3> dropped;
};
constexpr MultimeterRangeRow kMultimeterRanges[] = {
    {1, 1, {true, false, true}},   {2, 6, {true, false, false}},    {7, 11, {true, false, true}},
    {12, 16, {true, false, true}}, {17, 20, {false, false, false}},
};

bool multimeter_dropped(int state, ReductionMode mode) {
  if (mode == ReductionMode::Diagram) return false;
  for (const MultimeterRangeRow& row : kMultimeterRanges)
    if (state >= row.first_state && state <= row.last_state)
      return row.dropped[static_cast<std::size_t>(mode) - 1];
  return false;
}

// The state in which a two-terminal component conducts nothing, by kind.
struct OpenStateRow {
  Kind kind;
  std::optional<int> state;
};
constexpr std::array<OpenStateRow, kKindCount> kOpenStates{{
    {Kind::PowerSource, std::nullopt},
    {Kind::Switch, 0},
    {Kind::Lamp, 5},
    {Kind::Resistor, 1},
    {Kind::Rheostat, std::nullopt},
    {Kind::Motor, std::nullopt},
    {Kind::TwoRangeAmmeter, std::nullopt},
    {Kind::Ammeter, std::nullopt},
    {Kind::TwoRangeVoltmeter, std::nullopt},
    {Kind::Voltmeter, std::nullopt},
    {Kind::Galvanometer, std::nullopt},
    {Kind::ResistanceBox, std::nullopt},
    {Kind::Multimeter, std::nullopt},  // by its range, below
    {Kind::DoubleThrowSwitch, std::nullopt},
    {Kind::Bell, std::nullopt},
    {Kind::Diode, 0},
    {Kind::BindingPost, std::nullopt},
    {Kind::TemperatureLamp, 5},
    {Kind::TestBench, std::nullopt},
    {Kind::Flask, std::nullopt},
}};
static_assert(rows_in_kind_order(kOpenStates));

// The same by kind index (Kind::None last): the open state, when the kind has one.
struct OpenState {
  bool exists = false;
  int state = 0;
};
constexpr std::array<OpenState, kKindCount + 1> kOpenStateByKind = [] {
  std::array<OpenState, kKindCount + 1> by_kind{};
  for (const OpenStateRow& row : kOpenStates)
    if (row.state) by_kind[kind_index(row.kind)] = {true, *row.state};
  return by_kind;
}();

bool two_terminal_open(const ComponentRecord& component, Kind kind, std::uint8_t facts, ReductionMode mode) {
  if ((facts & kIdealVoltmeterPart) != 0) return true;
  if (kind == Kind::Multimeter) return multimeter_dropped(component.word4, mode);
  const OpenState& open = kOpenStateByKind[kind_index(kind)];
  return open.exists && component.word4 == open.state;
}

// The halves of a double-throw switch that conduct nothing, by its state:
// only the half whose contact is closed (state 1 left, state 3 right) stays.
struct DoubleThrowRow {
  int state;
  bool left_open;
  bool right_open;
};
constexpr DoubleThrowRow kDoubleThrowOpenHalves[] = {
    {0, true, true}, {1, false, true}, {2, true, true}, {3, true, false}};

}  // namespace

void open_parts(ReductionMode mode, const ComponentTable& table, std::vector<std::uint8_t>& open) {
  const OneBased<ComponentRecord>& components = table.components();
  const ComponentCatalog& catalog = table.catalog();
  open.assign(components.size(), 0);
  // Held locally: the parts are bytes, which could be anything the loop reads.
  const std::span<const Kind> kinds = catalog.kinds();
  const std::span<const std::uint8_t> facts = catalog.facts();
  std::uint8_t* const parts = open.data();
  std::size_t i = 0;  // 0-based position of `component`
  for (const ComponentRecord& component : components) {
    const Kind kind = kinds[i];
    std::uint8_t open_parts = two_terminal_open(component, kind, facts[i], mode) ? kOpenWhole : 0;
    if (kind == Kind::DoubleThrowSwitch)
      for (const DoubleThrowRow& row : kDoubleThrowOpenHalves) {
        if (row.state != component.word4) continue;
        if (row.left_open) open_parts |= kOpenLeftHalf;
        if (row.right_open) open_parts |= kOpenRightHalf;
      }
    parts[i++] = open_parts;
  }
}

std::vector<std::string> open_texts(const std::vector<std::uint8_t>& parts,
                                    const OneBased<ComponentRecord>& components) {
  std::vector<std::string> texts;
  const auto drop = [&](const std::string& element) {
    texts.push_back(element + "∧");
    texts.push_back(element + "∨");
  };
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::string& name = components.at(i + 1).name;
    if ((parts[i] & kOpenWhole) != 0) drop(name);
    if ((parts[i] & kOpenLeftHalf) != 0) drop(name + "左");
    if ((parts[i] & kOpenRightHalf) != 0) drop(name + "右");
  }
  return texts;
}

void remove_open_elements(ReductionMode mode, const ComponentTable& table, NetList& nets) {
  std::vector<std::uint8_t> parts;
  open_parts(mode, table, parts);
  // Every text dropped goes whatever the others, so all go in one pass.
  const std::vector<std::string> texts = open_texts(parts, table.components());
  if (texts.empty()) return;
  const std::unordered_set<std::string> open(texts.begin(), texts.end());
  for (Net& net : nets) {
    Net kept;
    for (std::string& text : net)
      if (!open.contains(text)) kept.push_back(std::move(text));
    net = std::move(kept);
  }
}

}  // namespace amp
