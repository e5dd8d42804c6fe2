#include "compute/voltmeters.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "compute/joined_nets.h"
#include "compute/kind_runs.h"
#include "compute/reduction.h"
#include "compute/text_index.h"
#include "model/meter_kinds.h"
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
  if (c.role != PartRole::Ordinary) return false;
  if (is_ideal_voltmeter(kind, c.ideal) || reads_as_ideal_ammeter(c)) return false;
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
    const Kind kind = c.kind;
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

struct Potential {
  double value;
  int ohmmeter;  // which solve it belongs to
};

// Which nets hold each text, and each net's potential: that of the first
// result (in result order) with a terminal in it, its "∧" before its "∨".
// Built once per pass, so that every meter reads its nodes in a look-up.
class NodePotentials {
 public:
  NodePotentials(const NetList& nets, const ElementResults& results)
      : numbers_(2 * terminal_count(nets)), potentials_(nets.size()) {
    for (std::size_t n = 0; n < nets.size(); ++n)
      for (const std::string& text : nets.at(n + 1)) {
        const auto [number, fresh] = numbers_.try_emplace(text, holders_.size());
        if (fresh) holders_.emplace_back();
        if (holders_[number].empty() || holders_[number].back() != n) holders_[number].push_back(n);
      }
    for (const ElementResult& r : results)
      for (const bool up : {true, false})
        for (const std::size_t n : nets_holding(r.name + (up ? "∧" : "∨")))
          if (!potentials_[n]) potentials_[n] = Potential{up ? r.potential_up : r.potential_down, r.ohmmeter};
  }

  // The nets (0-based, ascending) that hold `text`.
  const std::vector<std::size_t>& nets_holding(std::string_view text) const {
    static const std::vector<std::size_t> kNoNets;
    const std::size_t number = numbers_.find(text);
    return number == TextIndex::kAbsent ? kNoNets : holders_[number];
  }
  bool holds(std::size_t net, std::string_view text) const {
    const std::vector<std::size_t>& nets = nets_holding(text);
    return std::binary_search(nets.begin(), nets.end(), net);
  }
  // The potential of the last net that holds `text`, none when no net does
  // or that net has no result's terminal.
  std::optional<Potential> at(std::string_view text) const {
    const std::vector<std::size_t>& nets = nets_holding(text);
    return nets.empty() ? std::nullopt : potentials_[nets.back()];
  }

 private:
  TextIndex numbers_;
  std::vector<std::vector<std::size_t>> holders_;  // by number
  std::vector<std::optional<Potential>> potentials_;
};

// A node that both solves reach: its potential in the main solve and in the
// resistance measurement. Of the pairs of a main result j and a measurement
// result k with terminals in one net, the last in the order (j, k, net)
// counts, with the first of its four terminal pairs that the net holds.
struct CommonNode {
  double main;
  double measurement;
};

std::optional<CommonNode> find_common_node(const NetList& nets, const ElementResults& results,
                                           const NodePotentials& index) {
  constexpr std::size_t kNoResult = static_cast<std::size_t>(-1);
  const auto terminals = [&](const ElementResult& r) {
    return std::array<std::string, 2>{r.name + "∧", r.name + "∨"};
  };
  // Each net's last measurement result (1-based) with a terminal in it.
  std::vector<std::size_t> last_measurement(nets.size(), kNoResult);
  for (std::size_t k = 1; k <= results.size(); ++k)
    if (results.at(k).ohmmeter == 1)
      for (const std::string& text : terminals(results.at(k)))
        for (const std::size_t n : index.nets_holding(text)) last_measurement[n] = k;
  for (std::size_t j = results.size(); j >= 1; --j) {
    if (results.at(j).ohmmeter != 0) continue;
    const std::array<std::string, 2> j_texts = terminals(results.at(j));
    std::size_t k = kNoResult;
    for (const std::string& text : j_texts)
      for (const std::size_t n : index.nets_holding(text))
        if (last_measurement[n] != kNoResult && (k == kNoResult || last_measurement[n] > k))
          k = last_measurement[n];
    if (k == kNoResult) continue;
    const std::array<std::string, 2> k_texts = terminals(results.at(k));
    const auto holds_k = [&](std::size_t n) {
      return index.holds(n, k_texts[0]) || index.holds(n, k_texts[1]);
    };
    std::size_t net = 0;
    for (const std::string& text : j_texts)
      for (const std::size_t n : index.nets_holding(text))
        if (holds_k(n)) net = std::max(net, n);
    const ElementResult& jr = results.at(j);
    const ElementResult& kr = results.at(k);
    const std::array<std::pair<std::size_t, std::size_t>, 4> pairs{{{0, 0}, {1, 1}, {0, 1}, {1, 0}}};
    const std::array<CommonNode, 4> values{{
        {jr.potential_up, kr.potential_up},
        {jr.potential_down, kr.potential_down},
        {jr.potential_up, kr.potential_down},
        {jr.potential_down, kr.potential_up},
    }};
    for (std::size_t p = 0; p < pairs.size(); ++p)
      if (index.holds(net, j_texts[pairs[p].first]) && index.holds(net, k_texts[pairs[p].second]))
        return values[p];
  }
  return std::nullopt;
}

bool both_solves_present(const ElementResults& results) {
  bool main = false, measurement = false;
  for (const ElementResult& r : results) (r.ohmmeter == 1 ? measurement : main) = true;
  return main && measurement;
}

bool is_candidate(const ComponentRecord& c, VoltmeterPass pass) {
  const Kind kind = c.kind;
  // A part that conducts one way is decided by the voltage across it.
  if ((kind_bit(kind) & kOneWayKinds) != 0) return true;
  if (pass == VoltmeterPass::DiodeTest) return false;
  return is_ideal_voltmeter(kind, c.ideal) || (kind == Kind::Multimeter && c.word4 >= 12 && c.word4 <= 16);
}

}  // namespace

void collect_terminal_potentials(const ElementResults& results, const OneBased<ComponentRecord>& components,
                                 const NetList& main_nets, NetList& potential_nets) {
  TextIndex result_names(results.size());
  for (const ElementResult& r : results) result_names.try_emplace(r.name, 0);
  JoinedNets joined(main_nets);
  for (const std::string& element : plain_elements(components))
    if (result_names.find(element) == TextIndex::kAbsent) joined.join(element + "∧", element + "∨");
  potential_nets = joined.net_list();
}

int update_voltmeters(const NetList& potential_nets, OneBased<ComponentRecord>& components,
                      const ElementResults& results, VoltmeterPass pass) {
  const NodePotentials potentials(potential_nets, results);
  std::optional<CommonNode> common;
  if (both_solves_present(results)) common = find_common_node(potential_nets, results, potentials);
  for (ComponentRecord& c : components) {
    if (!is_candidate(c, pass)) continue;
    const std::optional<Potential> up = potentials.at(c.name + "∧");
    const std::optional<Potential> down = potentials.at(c.name + "∨");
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
