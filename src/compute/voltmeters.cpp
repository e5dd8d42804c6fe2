#include "compute/voltmeters.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "compute/meter_names.h"
#include "model/numbers.h"
#include "model/type_keys.h"

namespace amp {
namespace {

// Whether a component stands for an element of its own here, by kind: always,
// never, or unless it is open (in `open_state`) or shorted (state -1).
enum class Plain { Always, Never, UnlessOpenOrShorted };
struct PlainRow {
  Kind kind;
  Plain plain;
  int open_state;
};
constexpr int kShortedState = -1;
constexpr std::array<PlainRow, kKindCount> kPlainKinds{{
    {Kind::PowerSource, Plain::Always, 0},
    {Kind::Switch, Plain::Never, 0},
    {Kind::Lamp, Plain::UnlessOpenOrShorted, 5},
    {Kind::Resistor, Plain::UnlessOpenOrShorted, 1},
    {Kind::Rheostat, Plain::Always, 0},
    {Kind::Motor, Plain::Always, 0},
    {Kind::TwoRangeAmmeter, Plain::Always, 0},
    {Kind::Ammeter, Plain::Always, 0},
    {Kind::TwoRangeVoltmeter, Plain::Always, 0},
    {Kind::Voltmeter, Plain::Always, 0},
    {Kind::Galvanometer, Plain::Always, 0},
    {Kind::ResistanceBox, Plain::Always, 0},  // unless it has no resistance, below
    {Kind::Multimeter, Plain::Always, 0},
    {Kind::DoubleThrowSwitch, Plain::Never, 0},
    {Kind::Bell, Plain::Always, 0},
    {Kind::Diode, Plain::Never, 0},
    {Kind::BindingPost, Plain::Always, 0},
    {Kind::TemperatureLamp, Plain::UnlessOpenOrShorted, 5},
    {Kind::TestBench, Plain::Always, 0},
    {Kind::Flask, Plain::Always, 0},
}};
static_assert(rows_in_kind_order(kPlainKinds));

bool is_plain(const ComponentRecord& c, Kind kind) {
  if (c.name == kSourceName || c.name == kMultimeterName) return false;
  if (is_ideal_voltmeter_name(c.name) || is_ideal_ammeter_name(c.name)) return false;
  if (kind == Kind::None) return true;
  if (kind == Kind::ResistanceBox && approx_zero(c.resistance)) return false;
  const PlainRow& row = kPlainKinds[kind_index(kind)];
  switch (row.plain) {
    case Plain::Always:
      return true;
    case Plain::Never:
      return false;
    case Plain::UnlessOpenOrShorted:
      return c.word4 != row.open_state && c.word4 != kShortedState;
  }
  return true;
}

// The elements a plain component stands for: a rheostat for its halves that
// have resistance, every other component for itself.
std::vector<std::string> plain_elements(const OneBased<ComponentRecord>& components) {
  std::vector<std::string> elements;
  for (const ComponentRecord& c : components) {
    const Kind kind = kind_of(c.type_key);
    if (!is_plain(c, kind)) continue;
    if (kind != Kind::Rheostat) {
      elements.push_back(c.name);
      continue;
    }
    if (c.word4 != 0) elements.push_back(c.name + "左");
    if (c.word4 != 100) elements.push_back(c.name + "右");
  }
  return elements;
}

// Joins the nets of `a` and `b`, making or extending nets as needed.
void join_terminals(NetList& nets, const std::string& a, const std::string& b) {
  std::size_t net_a = 0, net_b = 0;
  for (std::size_t i = 1; i <= nets.size(); ++i) {
    if (net_a == 0 && list_contains_text(nets.at(i), a) == 1) net_a = i;
    if (net_b == 0 && list_contains_text(nets.at(i), b) == 1) net_b = i;
  }
  if (net_a == 0 && net_b == 0) {
    nets.push_back(Net{a, b});
  } else if (net_b == 0) {
    nets.at(net_a).push_back(b);
  } else if (net_a == 0) {
    nets.at(net_b).push_back(a);
  } else if (net_a != net_b) {
    const std::size_t first = std::min(net_a, net_b), later = std::max(net_a, net_b);
    for (const std::string& text : nets.at(later)) nets.at(first).push_back(text);
    nets.erase(later);
  }
}

struct Potential {
  double value;
  int ohmmeter;  // which solve it belongs to
};

// The potential of a net: that of the first result with a terminal in it.
std::optional<Potential> node_potential(const Net& net, const ElementResults& results) {
  for (const ElementResult& r : results) {
    if (list_contains_text(net, r.name + "∧") == 1) return Potential{r.potential_up, r.ohmmeter};
    if (list_contains_text(net, r.name + "∨") == 1) return Potential{r.potential_down, r.ohmmeter};
  }
  return std::nullopt;
}

// A node that both solves reach: its potential in the main solve and in the
// resistance measurement. The last one found in scan order counts.
struct CommonNode {
  double main;
  double measurement;
};

std::optional<CommonNode> find_common_node(const NetList& nets, const ElementResults& results) {
  std::optional<CommonNode> found;
  for (const ElementResult& j : results) {
    if (j.ohmmeter != 0) continue;
    for (const ElementResult& k : results) {
      if (k.ohmmeter != 1) continue;
      const std::array<std::pair<std::string, std::string>, 4> pairs{{
          {j.name + "∧", k.name + "∧"},
          {j.name + "∨", k.name + "∨"},
          {j.name + "∧", k.name + "∨"},
          {j.name + "∨", k.name + "∧"},
      }};
      const std::array<CommonNode, 4> values{{
          {j.potential_up, k.potential_up},
          {j.potential_down, k.potential_down},
          {j.potential_up, k.potential_down},
          {j.potential_down, k.potential_up},
      }};
      for (const Net& net : nets)
        for (std::size_t p = 0; p < pairs.size(); ++p)
          if (list_contains_text(net, pairs[p].first) == 1 && list_contains_text(net, pairs[p].second) == 1) {
            found = values[p];
            break;
          }
    }
  }
  return found;
}

bool both_solves_present(const ElementResults& results) {
  bool main = false, measurement = false;
  for (const ElementResult& r : results) (r.ohmmeter == 1 ? measurement : main) = true;
  return main && measurement;
}

bool is_candidate(const ComponentRecord& c, VoltmeterPass pass) {
  const Kind kind = kind_of(c.type_key);
  if (kind == Kind::Diode) return true;
  if (pass == VoltmeterPass::DiodeTest) return false;
  return is_ideal_voltmeter_name(c.name) || (kind == Kind::Multimeter && c.word4 >= 12 && c.word4 <= 16);
}

}  // namespace

void collect_terminal_potentials(const ElementResults& results, const OneBased<ComponentRecord>& components,
                                 const NetList& main_nets, NetList& potential_nets) {
  potential_nets = main_nets;
  for (const std::string& element : plain_elements(components))
    if (find_result(results, element) == nullptr)
      join_terminals(potential_nets, element + "∧", element + "∨");
}

int update_voltmeters(const NetList& potential_nets, OneBased<ComponentRecord>& components,
                      const ElementResults& results, VoltmeterPass pass) {
  std::optional<CommonNode> common;
  if (both_solves_present(results)) common = find_common_node(potential_nets, results);
  for (ComponentRecord& c : components) {
    if (!is_candidate(c, pass)) continue;
    std::optional<Potential> up, down;
    const std::string up_text = c.name + "∧", down_text = c.name + "∨";
    for (const Net& net : potential_nets)
      for (const std::string& text : net) {
        if (text == up_text) up = node_potential(net, results);
        if (text == down_text) down = node_potential(net, results);
      }
    if (!up || !down) continue;
    if (up->ohmmeter == down->ohmmeter) {
      c.voltage = up->value - down->value;
    } else if (common) {
      // Carry the "∧" potential into the reference of the "∨" potential.
      c.voltage = up->ohmmeter == 0 ? (up->value - common->main + common->measurement) - down->value
                                    : (up->value - common->measurement + common->main) - down->value;
    } else {
      c.in_circuit = 0;
      c.voltage = 0.0;
      if (pass == VoltmeterPass::DiodeTest) {
        c.word4 = 0;
        return 0;
      }
      continue;
    }
    c.in_circuit = 1;
    if (pass == VoltmeterPass::DiodeTest) {
      c.word4 = approx_gt(c.voltage, 0.0) ? 1 : 0;
      return c.word4;
    }
  }
  return 0;
}

}  // namespace amp
