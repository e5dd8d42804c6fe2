#include "lesson/wired_topology.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "compute/net_forest.h"
#include "compute/nets.h"
#include "model/meter_kinds.h"
#include "model/terminals.h"
#include "model/type_keys.h"

namespace amp {
namespace {

// Meters that measure across a part and carry no current of the circuit:
// the voltmeters, and the multimeter, whose probes touch a part only to measure it.
bool measures_across(Kind kind) {
  return meter_role(kind) == MeterRole::Voltmeter || kind == Kind::Multimeter;
}

// The parts that take part in the circuit as wired, with the nets each
// lies on, and the parts on each net.
class WiredParts {
 public:
  WiredParts(const GlobalState& state, std::string_view a, std::string_view b) {
    // The two parts keep their own links out of the nets: as wired, a closed
    // switch still stands between its two wires.
    OneBased<ComponentRecord> others;
    std::map<std::string_view, Kind> kinds;
    for (const ComponentRecord& c : state.experiment_components) {
      kinds[c.name] = c.kind;
      if (c.name != a && c.name != b) others.push_back(c);
    }
    NetList ammeter_nets;
    NetList nets;
    build_nets(state.experiment_wires, others, 0, ammeter_nets, nets);
    std::map<std::string, std::set<std::size_t>> touched;
    for (std::size_t n = 1; n <= nets.size(); ++n)
      for (const std::string& text : nets.at(n)) touched[std::string(part_view_of_terminal(text))].insert(n);
    net_parts_.resize(nets.size() + 1);
    for (const auto& [part, part_nets] : touched) {
      const auto kind = kinds.find(part);
      if (kind == kinds.end() || part_nets.size() < 2) continue;
      if (part != a && part != b && measures_across(kind->second)) continue;
      nets_[part] = std::vector<std::size_t>(part_nets.begin(), part_nets.end());
      for (const std::size_t n : part_nets) net_parts_[n].push_back(part);
    }
  }

  // The nets of a part between two of them; empty for any other.
  std::vector<std::size_t> two_nets(std::string_view part) const {
    const auto found = nets_.find(std::string(part));
    if (found == nets_.end() || found->second.size() != 2) return {};
    return found->second;
  }
  const std::vector<std::string>& parts_on(std::size_t net) const { return net_parts_[net]; }

 private:
  std::map<std::string, std::vector<std::size_t>> nets_;
  std::vector<std::vector<std::string>> net_parts_;
};

}  // namespace

std::set<std::string> parts_joined_to_source(const GlobalState& state) {
  const OneBased<ComponentRecord>& parts = state.experiment_components;
  // Parts by their 0-based positions, grouped as the wires join them.
  std::map<std::string_view, int> position;
  for (std::size_t i = 1; i <= parts.size(); ++i) position.emplace(parts[i].name, static_cast<int>(i - 1));
  NetForest groups;
  groups.reset(parts.size());
  std::vector<std::set<std::string_view>> wired_terminals(parts.size());
  for (const WireRecord& wire : state.experiment_wires) {
    if (wire.end_a.empty() || wire.end_b.empty()) continue;
    const auto a = position.find(part_view_of_terminal(wire.end_a));
    const auto b = position.find(part_view_of_terminal(wire.end_b));
    if (a != position.end()) wired_terminals[a->second].insert(wire.end_a);
    if (b != position.end()) wired_terminals[b->second].insert(wire.end_b);
    if (a != position.end() && b != position.end()) groups.join(a->second, b->second);
  }
  const auto wired = [&](int i) {
    const std::size_t needed = parts[i + 1].kind == Kind::BindingPost ? 1 : 2;
    return wired_terminals[i].size() >= needed;
  };
  std::set<std::string> joined;
  const auto source =
      std::ranges::find_if(parts, [](const ComponentRecord& c) { return c.kind == Kind::PowerSource; });
  if (source == parts.end()) return joined;
  const int source_at = position.at(source->name);
  if (!wired(source_at)) return joined;
  const int circuit = groups.root(source_at);
  for (int i = 0; i < static_cast<int>(parts.size()); ++i)
    if (wired(i) && groups.root(i) == circuit) joined.insert(parts[i + 1].name);
  return joined;
}

namespace {

// Two different parts, both in the source's circuit: parts wired apart from
// the source are neither in series nor in parallel, however they are joined.
bool both_in_the_circuit(const GlobalState& state, std::string_view a, std::string_view b) {
  if (a == b) return false;
  const std::set<std::string> joined = parts_joined_to_source(state);
  return joined.contains(std::string(a)) && joined.contains(std::string(b));
}

}  // namespace

bool wired_in_parallel(const GlobalState& state, std::string_view a, std::string_view b) {
  if (!both_in_the_circuit(state, a, b)) return false;
  const WiredParts parts(state, a, b);
  const std::vector<std::size_t> nets = parts.two_nets(a);
  return !nets.empty() && nets == parts.two_nets(b);
}

bool wired_in_series(const GlobalState& state, std::string_view a, std::string_view b) {
  if (!both_in_the_circuit(state, a, b)) return false;
  const WiredParts parts(state, a, b);
  const std::vector<std::size_t> start = parts.two_nets(a);
  if (start.empty() || parts.two_nets(b).empty()) return false;
  // Along the chain from `a` each way: a net that joins exactly two parts
  // leads from one to the other; any other net ends the chain.
  for (const std::size_t first_net : start) {
    std::string current(a);
    std::size_t net = first_net;
    std::set<std::string> passed{current};
    for (;;) {
      const std::vector<std::string>& on_net = parts.parts_on(net);
      if (on_net.size() != 2) break;
      const std::string next = on_net[0] == current ? on_net[1] : on_net[0];
      if (next == b) return true;
      const std::vector<std::size_t> next_nets = parts.two_nets(next);
      if (next_nets.empty() || !passed.insert(next).second) break;
      net = next_nets[0] == net ? next_nets[1] : next_nets[0];
      current = next;
    }
  }
  return false;
}

}  // namespace amp
