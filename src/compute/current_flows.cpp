#include "compute/current_flows.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "compute/nets.h"
#include "compute/wire_currents.h"
#include "model/terminals.h"

namespace amp {
namespace {

// The terminals of the experiment's nets, numbered as wire_currents takes them.
class Terminals {
 public:
  std::size_t number(const std::string& text) {
    return numbers_.try_emplace(text, numbers_.size()).first->second;
  }
  std::optional<std::size_t> find(const std::string& text) const {
    const auto at = numbers_.find(text);
    return at == numbers_.end() ? std::nullopt : std::optional(at->second);
  }
  std::size_t size() const { return numbers_.size(); }

 private:
  std::unordered_map<std::string, std::size_t> numbers_;
};

// An extreme current (a short circuit's is infinite) still solves.
constexpr double kLargestCurrent = 1e6;

// A part's current as the wires take it: each part once, the multimeter
// measuring resistance not at all.
struct PartCurrent {
  std::string name;
  double amperes;
};
std::vector<PartCurrent> part_currents(const ElementResults& results) {
  std::vector<PartCurrent> parts;
  std::unordered_set<std::string_view> named;
  for (const ElementResult& result : results) {
    if (result.ohmmeter != 0 || named.contains(result.name)) continue;
    const double current = std::clamp(result.current, -kLargestCurrent, kLargestCurrent);
    if (!std::isfinite(current)) continue;
    parts.push_back({result.name, current});
    named.insert(result.name);
  }
  return parts;
}

}  // namespace

std::vector<CurrentFlow> current_flows(const GlobalState& state, const ElementResults& results) {
  // The zero-resistance links of the parts (closed switches, ideal
  // ammeters, sliders, shorted lamps) are the nets the parts make alone.
  NetList no_nets;
  NetList links;
  build_nets({}, state.experiment_components, 0, no_nets, links);

  Terminals terminals;
  std::vector<WireEnds> ends;
  std::vector<CurrentFlow> flows;  // beside `ends`, without their currents
  for (std::size_t w = 1; w <= state.experiment_wires.size(); ++w) {
    const WireRecord& wire = state.experiment_wires[w];
    if (wire.end_a.empty() || wire.end_b.empty()) continue;
    ends.push_back({terminals.number(wire.end_a), terminals.number(wire.end_b)});
    flows.push_back({FlowAlong::Wire, w, {}, wire.end_a, wire.end_b});
  }
  for (const Net& link : links)
    for (std::size_t i = 2; i <= link.size(); ++i) {
      ends.push_back({terminals.number(link.at(1)), terminals.number(link.at(i))});
      flows.push_back({FlowAlong::Link, 0, {}, link.at(1), link.at(i)});
    }

  const std::vector<PartCurrent> parts = part_currents(results);
  std::vector<double> injected(terminals.size(), 0.0);
  for (const PartCurrent& part : parts) {
    if (const auto up = terminals.find(part.name + std::string(kMarkUp))) injected[*up] -= part.amperes;
    if (const auto down = terminals.find(part.name + std::string(kMarkDown))) injected[*down] += part.amperes;
  }
  const std::vector<double> currents = wire_currents(ends, injected);
  for (std::size_t w = 0; w < flows.size(); ++w) flows[w].amperes = currents[w];

  // The multimeter's current runs along its probes, which need no terminals of the wires.
  const ComponentRecord* multimeter = part_in_role(state.experiment_components, PartRole::Multimeter);
  for (const PartCurrent& part : parts) {
    const std::string up = part.name + std::string(kMarkUp);
    const std::string down = part.name + std::string(kMarkDown);
    if (multimeter != nullptr && part.name == multimeter->name)
      flows.push_back({FlowAlong::Probes, 0, part.name, up, down, part.amperes});
    else if (terminals.find(up) && terminals.find(down))
      flows.push_back({FlowAlong::Part, 0, part.name, up, down, part.amperes});
  }
  return flows;
}

}  // namespace amp
