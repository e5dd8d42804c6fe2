#pragma once
// Random experiments with parts of every kind in random states, wired at
// random: the draws behind the tests that run the computation on many
// circuits. The caller supplies the integer draws, so one test may use the
// standard engines and another a generator of its own whose sequence never
// changes between library versions.

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "experiment_fixture.h"
#include "model/type_keys.h"

namespace amp::test {

struct KindTerminals {
  Kind kind;
  std::array<std::string_view, 4> marks;  // "" past the last
};

// The kinds drawn, in the order the recorded circuits were drawn with.
inline constexpr std::array<KindTerminals, 17> kDrawnKinds{{
    {Kind::Switch, {"∧", "∨"}},
    {Kind::Lamp, {"∧", "∨"}},
    {Kind::Resistor, {"∧", "∨"}},
    {Kind::Rheostat, {"左∧", "左∨", "右∧", "右∨"}},
    {Kind::DoubleThrowSwitch, {"左∧", "左∨", "右∨"}},
    {Kind::Motor, {"∧", "∨"}},
    {Kind::TwoRangeAmmeter, {"∧", "∨"}},
    {Kind::TwoRangeVoltmeter, {"∧", "∨"}},
    {Kind::Galvanometer, {"∧", "∨"}},
    {Kind::ResistanceBox, {"∧", "∨"}},
    {Kind::Bell, {"∧", "∨"}},
    {Kind::Diode, {"∧", "∨"}},
    {Kind::BindingPost, {"∧"}},
    {Kind::TemperatureLamp, {"∧", "∨"}},
    {Kind::TestBench, {"∧", "∨"}},
    {Kind::Flask, {"∧", "∨"}},
    {Kind::Multimeter, {"∧", "∨"}},
}};
// Every kind is drawn but these: the source, which every experiment holds
// once from the start; and the single-range meters, which a pupil makes only
// by converting a two-range one and which the computation takes by the same
// rows as the two-range meters. Drawing them would change every circuit the
// recorded results were made from.
static_assert(rows_name_every_kind(kDrawnKinds, {Kind::PowerSource, Kind::Ammeter, Kind::Voltmeter}));

// An integer from lo to hi, both included.
using RandomPick = std::function<int(int lo, int hi)>;

enum class RandomWiring {
  // Every wire starts from a terminal already joined to the source; a wire
  // from a terminal to itself is dropped.
  FromSource,
  // Terminals are dealt at random to nodes (the source's two to different
  // ones) or left free, each node's terminals wired in a chain; then stray
  // wires (a terminal to itself, a wire laid again, any two terminals), and
  // every wire shuffled into place.
  Nodes,
};

struct RandomShape {
  int min_parts = 1;  // parts beside the source (a repeated one-only kind is skipped)
  int max_parts = 5;
  int min_wires = 3;  // the wires, or the stray wires of RandomWiring::Nodes
  int max_wires = 14;
  RandomWiring wiring = RandomWiring::FromSource;
  // Rheostat sliders anywhere from 0 to 100, not only at 0, 30, 50, 100.
  bool any_slider = false;
};

// One of `list`, drawn.
inline const std::string& drawn_from(const RandomPick& pick, const std::vector<std::string>& list) {
  return list.at(static_cast<std::size_t>(pick(0, static_cast<int>(list.size()) - 1)));
}

// RandomWiring::Nodes for `terminals`, the source's two first.
inline void wire_nodes(Experiment& e, const RandomPick& pick, const std::vector<std::string>& terminals,
                       int strays) {
  const int count = pick(2, std::max(2, static_cast<int>(terminals.size()) / 2));
  std::vector<std::vector<std::string>> nodes(static_cast<std::size_t>(count));
  nodes[0].push_back(terminals[0]);
  nodes[1].push_back(terminals[1]);
  for (std::size_t t = 2; t < terminals.size(); ++t)
    if (const int node = pick(0, count); node < count)  // `count`: left free
      nodes[static_cast<std::size_t>(node)].push_back(terminals[t]);
  for (const std::vector<std::string>& node : nodes)
    for (std::size_t i = 1; i < node.size(); ++i) e.wire(node[i - 1], node[i]);
  OneBased<WireRecord>& wires = e.state.experiment_wires;
  for (; strays > 0; --strays) {
    const int how = pick(0, 2);
    if (how == 0 || wires.empty()) {
      const std::string& a = drawn_from(pick, terminals);
      e.wire(a, how == 0 ? a : drawn_from(pick, terminals));
    } else if (how == 1) {  // laid again, either way round
      const WireRecord again = wires.at(static_cast<std::size_t>(pick(1, static_cast<int>(wires.size()))));
      pick(0, 1) == 1 ? e.wire(again.end_b, again.end_a) : e.wire(again.end_a, again.end_b);
    } else {
      const std::string& a = drawn_from(pick, terminals);
      e.wire(a, drawn_from(pick, terminals));
    }
  }
  for (std::size_t i = wires.size(); i > 1; --i)
    std::swap(wires.at(i), wires.at(static_cast<std::size_t>(pick(1, static_cast<int>(i)))));
}

// The source and parts of every kind in random states, wired at random.
inline Experiment random_experiment(const RandomPick& pick, const RandomShape& shape = {}) {
  Experiment e;
  e.add("电源");
  const int with_resistance = pick(0, 1);
  e.named("电源1").resistance = with_resistance * 0.5 * pick(1, 4);
  std::vector<std::string> terminals = {"电源1∧", "电源1∨"};
  std::map<std::string, std::vector<std::string>> terminals_of;  // by component name
  terminals_of["电源1"] = terminals;
  for (int count = pick(shape.min_parts, shape.max_parts); count > 0; --count) {
    const KindTerminals& drawn =
        kDrawnKinds.at(static_cast<std::size_t>(pick(0, static_cast<int>(kDrawnKinds.size()) - 1)));
    const Kind kind = drawn.kind;
    const std::string_view key = type_key_of(kind);
    if (kTypeKeys[kind_index(kind)].one_only &&
        std::any_of(e.state.experiment_components.begin(), e.state.experiment_components.end(),
                    [&](const ComponentRecord& c) { return c.type_key == key; }))
      continue;
    ComponentRecord& c = e.at(e.add(key));
    const std::size_t choice = static_cast<std::size_t>(pick(0, 3));
    if (kind == Kind::Switch) c.word4 = pick(0, 1);
    if (kind == Kind::Lamp) c.word4 = std::array{0, 0, 5, -1}[choice];
    if (kind == Kind::Resistor) c.word4 = std::array{0, 0, 1, -1}[choice];
    if (kind == Kind::Rheostat)
      c.word4 = shape.any_slider ? pick(0, 100) : std::array{0, 30, 50, 100}[choice];
    if (kind == Kind::DoubleThrowSwitch) c.word4 = pick(0, 3);
    if (kind == Kind::Multimeter) c.word4 = pick(1, 20);
    if (kind == Kind::ResistanceBox) c.resistance = pick(0, 2) * 10.0;
    if (kind == Kind::Lamp || kind == Kind::TemperatureLamp) c.word14 = pick(0, 1) ? 6.0 : 1e6;
    const double general = std::array{0.0, 0.5, 1000.0, 50.0}[choice];
    if ((kind == Kind::TwoRangeAmmeter || kind == Kind::TwoRangeVoltmeter || kind == Kind::Galvanometer) &&
        pick(0, 1) == 1 && general > 0) {
      set_part_name(c, c.name.substr(std::string_view("理想").size()));
      c.resistance = general;
    }
    for (std::string_view mark : drawn.marks) {
      if (mark.empty()) break;
      terminals.push_back(c.name + std::string(mark));
      terminals_of[c.name].push_back(terminals.back());
    }
  }
  if (shape.wiring == RandomWiring::Nodes) {
    wire_nodes(e, pick, terminals, pick(shape.min_wires, shape.max_wires));
    return e;
  }
  std::vector<std::string> joined = {"电源1∧", "电源1∨"};
  for (int wires = pick(shape.min_wires, shape.max_wires); wires > 0; --wires) {
    const std::string a = drawn_from(pick, joined);
    const std::string b = drawn_from(pick, terminals);
    if (a == b) continue;
    e.wire(a, b);
    for (const auto& [name, own] : terminals_of)
      if (std::find(own.begin(), own.end(), b) != own.end())
        joined.insert(joined.end(), own.begin(), own.end());
  }
  return e;
}

}  // namespace amp::test
