#include "compute/ammeters.h"

#include <optional>

#include "compute/dead_ends.h"
#include "compute/meter_names.h"
#include "compute/net_substitution.h"
#include "compute/nets.h"
#include "compute/parallel_step.h"
#include "compute/reduction.h"
#include "compute/series_step.h"
#include "model/numbers.h"
#include "model/terminals.h"

namespace amp {
namespace {

bool is_infinite(double current) {
  return approx_eq(current, kInfiniteValue) || approx_eq(current, -kInfiniteValue);
}

// Terminals of the elements that the ammeter pass may merge and reads.
bool is_meter_terminal(std::string_view text, int multimeter_flag) {
  return is_ideal_ammeter_name(text) || text.starts_with("拟组件") ||
         (multimeter_flag == 1 && text.starts_with("多用表"));
}

bool receives_meter_current(const ComponentRecord& c, int multimeter_flag) {
  return is_ideal_ammeter_name(c.name) || (multimeter_flag == 1 && c.name.starts_with("多用表"));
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

 private:
  double finite_ = 0.0;
  int infinite_sign_ = 0;
};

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
    NodeSum sum;
    bool matched = false;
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
    if (matched) return sum.value();
  }
  return std::nullopt;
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

void update_ammeters(const NetList& ammeter_nets, OneBased<ComponentRecord>& components,
                     const ElementResults& results, int multimeter_flag) {
  if (results.empty()) return;
  NetList nets = ammeter_nets;
  remove_open_elements(ReductionMode::Ammeters, ComponentTable(components), nets);
  PseudoRegistry registry;
  int counter = 0;
  // A reduction that reaches its bound leaves the meters at their reset values.
  ReductionBound bound(nets, registry);
  IndexedNets indexed(nets, ReductionMode::Ammeters, multimeter_flag);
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
      if (is_meter_terminal(text, multimeter_flag)) {
        const std::string element = component_of_terminal(text);
        if (list_contains_text(meters, element) == 0) meters.push_back(element);
      }
  }

  BranchCurrents branch_currents;
  for (const std::string& meter : meters)
    if (const std::optional<double> current =
            current_by_node_law(meter, ammeter_branch_nets(meter, meters, nets), results))
      distribute_branch_current(meter, *current, registry, branch_currents);

  for (const auto& [name, current] : branch_currents)
    for (ComponentRecord& c : components)
      if (c.name == name && receives_meter_current(c, multimeter_flag)) {
        c.current = current;
        c.in_circuit = 1;
        break;
      }
}

}  // namespace amp
