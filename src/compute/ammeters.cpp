#include "compute/ammeters.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "compute/dead_ends.h"
#include "compute/meter_loops.h"
#include "compute/net_substitution.h"
#include "compute/nets.h"
#include "compute/parallel_step.h"
#include "compute/reduction.h"
#include "compute/series_step.h"
#include "model/meter_kinds.h"
#include "model/numbers.h"
#include "model/terminals.h"

namespace amp {
namespace {

bool is_infinite(double current) {
  return approx_eq(current, kInfiniteValue) || approx_eq(current, -kInfiniteValue);
}

bool receives_meter_current(const ComponentRecord& c, int multimeter_flag) {
  const Kind kind = c.kind;
  return reads_as_ideal_ammeter(c) || (multimeter_flag == 1 && kind == Kind::Multimeter);
}

// The sum of a meter's terms. The infinite current (a source shorted with no
// resistance) counts by its sign: infinite currents that do not cancel make
// the reading infinite with the sign left over, and those that cancel (the
// short's current arriving and leaving through the same net) add nothing, so
// the reading is the sum of the finite terms.
class NodeSum {
 public:
  void add(double term) {
    if (is_infinite(term))
      infinite_sign_ += term > 0.0 ? 1 : -1;
    else
      finite_ += term;
  }
  double value() const {
    if (infinite_sign_ == 0) return finite_;
    return infinite_sign_ > 0 ? kInfiniteValue : -kInfiniteValue;
  }
  double finite() const { return finite_; }
  int infinite_sign() const { return infinite_sign_; }

 private:
  double finite_ = 0.0;
  int infinite_sign_ = 0;
};

// The currents of the real elements at `net`, times `sign`: those arriving
// through their "∨" ends minus those leaving through their "∧" ends.
// `matched` tells whether any text of the net names a result.
NodeSum node_sum(const Net& net, const ElementResults& results, double sign, bool& matched) {
  NodeSum sum;
  for (const std::string& text : net)
    for (const ElementResult& r : results) {
      if (text == r.name + "∧")
        sum.add(-sign * r.current);
      else if (text == r.name + "∨")
        sum.add(sign * r.current);
      else
        continue;
      matched = true;
    }
  return sum;
}

// The meter's current from the currents of the real elements in one of its
// end nets: into its "∧" post come the currents arriving through the other
// elements' "∨" ends, minus those leaving through their "∧" ends.
std::optional<double> current_by_node_law(const std::string& meter, const NetList& nets,
                                          const ElementResults& results) {
  const std::string up = meter + "∧", down = meter + "∨";
  for (const Net& net : nets) {
    double sign = 1.0;
    if (list_contains_text(net, up) == 1)
      sign = 1.0;
    else if (list_contains_text(net, down) == 1)
      sign = -1.0;
    else
      continue;
    bool matched = false;
    const NodeSum sum = node_sum(net, results, sign, matched);
    if (matched) return sum.value();
  }
  return std::nullopt;
}

// Whether the other meters join the meter's two ends (`nets` as
// ammeter_branch_nets makes them for it): it closes a loop of meters.
bool closes_loop(const std::string& meter, const NetList& nets) {
  const std::string up = meter + "∧", down = meter + "∨";
  for (const Net& net : nets)
    if (list_contains_text(net, up) == 1) return list_contains_text(net, down) == 1;
  return false;
}

// The resistance a meter or meter group would have with each meter one
// unit: a series group adds its members', a parallel group adds their
// conductances.
double unit_resistance(std::string_view name, const PseudoRegistry& registry) {
  const std::size_t position = registry_position(registry, name);
  if (position == 0) return 1.0;
  const PseudoComponentRecord& record = registry.at(position);
  const bool series = record.operator_code == "-";
  double sum = 0.0;
  for (const std::string& member : record.members) {
    const double r = unit_resistance(component_of_terminal(member), registry);
    sum += series ? r : 1.0 / r;
  }
  return series ? sum : 1.0 / sum;
}

// A meter that closes a loop of meters finds at its end net the node law of
// the whole loop, which sums to zero whatever passes through the loop. Such
// meters take the currents that equal small resistances would share
// instead: the least-squares flow through all meters (`meters`, in the
// reduced `nets`) of what the real elements bring to each net. The infinite
// currents (a source shorted with no resistance) are shared by their signs
// on their own: a meter that carries any of them reads infinite.
void share_loop_currents(const NetList& nets, const TextList& meters, const std::vector<bool>& in_loop,
                         const PseudoRegistry& registry, const ElementResults& results,
                         std::vector<std::optional<double>>& currents) {
  std::vector<double> finite(nets.size()), infinite(nets.size());
  for (std::size_t n = 0; n < nets.size(); ++n) {
    bool matched = false;
    const NodeSum sum = node_sum(nets.at(n + 1), results, 1.0, matched);
    finite[n] = sum.finite();
    infinite[n] = sum.infinite_sign();
  }
  constexpr std::size_t kNoNet = static_cast<std::size_t>(-1);
  std::vector<MeterBranch> branches;
  std::vector<std::size_t> branch_of(meters.size(), kNoNet);
  for (std::size_t m = 0; m < meters.size(); ++m) {
    MeterBranch b{kNoNet, kNoNet, unit_resistance(meters.at(m + 1), registry)};
    for (std::size_t n = 0; n < nets.size(); ++n) {
      if (b.up == kNoNet && list_contains_text(nets.at(n + 1), meters.at(m + 1) + "∧") == 1) b.up = n;
      if (b.down == kNoNet && list_contains_text(nets.at(n + 1), meters.at(m + 1) + "∨") == 1) b.down = n;
    }
    if (b.up == kNoNet || b.down == kNoNet) continue;
    branch_of[m] = branches.size();
    branches.push_back(b);
  }
  const std::optional<std::vector<double>> flow = least_squares_flow(branches, finite);
  const bool any_infinite = std::any_of(infinite.begin(), infinite.end(), [](double i) { return i != 0.0; });
  const std::optional<std::vector<double>> infinite_flow =
      any_infinite ? least_squares_flow(branches, infinite) : std::vector<double>(branches.size(), 0.0);
  if (!flow || !infinite_flow) return;
  for (std::size_t m = 0; m < meters.size(); ++m) {
    if (!in_loop[m] || !currents[m] || branch_of[m] == kNoNet) continue;
    const double through = (*infinite_flow)[branch_of[m]];
    currents[m] = approx_zero(through) ? (*flow)[branch_of[m]]
                  : through > 0.0      ? kInfiniteValue
                                       : -kInfiniteValue;
  }
}

}  // namespace

NetList ammeter_branch_nets(std::string_view meter, const TextList& meters, const NetList& nets) {
  NetList branch = nets;
  for (const std::string& other : meters)
    if (other != meter) branch.push_back(Net{other + "∧", other + "∨"});
  merge_nets(branch);
  for (const std::string& other : meters)
    if (other != meter) substitute_in_all_nets(branch, other + "∧", "", other + "∨", "");
  return branch;
}

void distribute_branch_current(std::string_view name, double current, const PseudoRegistry& registry,
                               BranchCurrents& branch_currents) {
  const std::size_t position = registry_position(registry, name);
  const PseudoComponentRecord* record = position == 0 ? nullptr : &registry.at(position);
  if (record == nullptr) {
    branch_currents.push_back({std::string(name), current});
    return;
  }
  double share = 0.0;
  if (record->operator_code == "-" || (record->operator_code == "|" && is_infinite(current)))
    share = current;
  else if (record->operator_code == "|")
    share = current / static_cast<double>(record->members.size());
  else
    return;
  for (const std::string& member : record->members) {
    if (member.ends_with("∧"))
      distribute_branch_current(component_of_terminal(member), share, registry, branch_currents);
    else if (member.ends_with("∨"))
      distribute_branch_current(component_of_terminal(member), -share, registry, branch_currents);
  }
}

void update_ammeters(const NetList& ammeter_nets, const std::shared_ptr<const TerminalTable>& terminals,
                     OneBased<ComponentRecord>& components, const ElementResults& results,
                     int multimeter_flag) {
  if (results.empty()) return;
  NetList nets = ammeter_nets;
  remove_open_elements(ReductionMode::Ammeters, ComponentTable(components), nets);
  PseudoRegistry registry;
  int counter = 0;
  // A reduction that reaches its bound leaves the meters at their reset values.
  ReductionBound bound(nets, registry);
  IndexedNets indexed(nets, ReductionMode::Ammeters, multimeter_flag, terminals);
  try {
    const ComponentTable no_components;
    int changed = 1;
    while (changed == 1) {
      if (!bound.next_pass()) return;
      changed = 0;
      if (merge_series(indexed, no_components, registry, counter) == 1) changed = 1;
      if (merge_parallel(indexed, no_components, registry, counter) == 1) changed = 1;
      remove_shorted_elements(indexed, changed);
      if (prune_dead_ends(indexed, registry) == 1) changed = 1;
    }
  } catch (const ReductionBoundReached&) {
    return;
  }
  nets = indexed.net_list();

  TextList meters;
  for (const Net& net : nets) {
    if (net.size() < 2) continue;
    for (const std::string& text : net)
      if (indexed.may_merge(indexed.find(text))) {
        const std::string element = component_of_terminal(text);
        if (list_contains_text(meters, element) == 0) meters.push_back(element);
      }
  }

  std::vector<std::optional<double>> currents(meters.size());
  std::vector<bool> in_loop(meters.size());
  for (std::size_t m = 0; m < meters.size(); ++m) {
    const NetList branch = ammeter_branch_nets(meters.at(m + 1), meters, nets);
    currents[m] = current_by_node_law(meters.at(m + 1), branch, results);
    in_loop[m] = closes_loop(meters.at(m + 1), branch);
  }
  if (std::find(in_loop.begin(), in_loop.end(), true) != in_loop.end())
    share_loop_currents(nets, meters, in_loop, registry, results, currents);

  BranchCurrents branch_currents;
  for (std::size_t m = 0; m < meters.size(); ++m)
    if (currents[m]) distribute_branch_current(meters.at(m + 1), *currents[m], registry, branch_currents);

  for (const auto& [name, current] : branch_currents)
    for (ComponentRecord& c : components)
      if (c.name == name && receives_meter_current(c, multimeter_flag)) {
        c.current = current;
        c.in_circuit = 1;
        break;
      }
}

}  // namespace amp
