#include "compute/parallel_step.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "compute/reduction.h"

namespace amp {

namespace {

// The two nets of the first parallel group: the earliest pair i < j of nets
// of more than two terminals joined by at least two mergeable elements.
struct ParallelMatch {
  std::size_t first = 0;
  std::size_t second = 0;
  std::vector<std::string> joining;  // g of every joining pair (g in net i, other_terminal(g) in net j)
};

bool joins(std::string_view terminal, ReductionMode mode, int multimeter_flag) {
  return !terminal.empty() && !is_junction_terminal(terminal) &&
         element_may_merge(terminal, mode, multimeter_flag);
}

// Equivalent to trying every pair of nets in order, but near linear in the
// number of terminals: for net i, the nets that hold the other terminals of its
// terminals are looked up and the joining pairs counted per net.
ParallelMatch find_parallel_group(const NetList& nets, ReductionMode mode, int multimeter_flag) {
  std::unordered_map<std::string_view, std::vector<std::size_t>> nets_holding;  // one entry per occurrence
  for (std::size_t j = 1; j <= nets.size(); ++j) {
    if (nets.at(j).size() <= 2) continue;
    for (const std::string& terminal : nets.at(j))
      if (!terminal.empty() && !is_junction_terminal(terminal)) nets_holding[terminal].push_back(j);
  }
  ParallelMatch match;
  // The distinct elements joining net i to each later net. A terminal text
  // that a net holds twice (a wire from a terminal to itself) pairs twice but
  // is still one element, and one element alone is no parallel group: a merge
  // must replace at least two elements by one, or the step would go on
  // renaming the same element for ever.
  std::unordered_map<std::size_t, std::vector<std::string>> elements_with;
  for (std::size_t i = 1; i <= nets.size(); ++i) {
    const Net& net = nets.at(i);
    if (net.size() <= 2) continue;
    elements_with.clear();
    std::size_t best = 0;
    for (const std::string& g : net) {
      if (!joins(g, mode, multimeter_flag)) continue;
      const auto found = nets_holding.find(other_terminal(g));
      if (found == nets_holding.end()) continue;
      const std::string element = component_of_terminal(g);
      for (std::size_t j : found->second) {
        if (j <= i) continue;
        std::vector<std::string>& elements = elements_with[j];
        if (std::find(elements.begin(), elements.end(), element) != elements.end()) continue;
        elements.push_back(element);
        if (elements.size() >= 2 && (best == 0 || j < best)) best = j;
      }
    }
    if (best == 0) continue;
    match.first = i;
    match.second = best;
    // The pairs in the order g (in net i) then h (in net j).
    std::unordered_map<std::string_view, int> count_in_second;
    for (const std::string& text : nets.at(best)) ++count_in_second[text];
    for (const std::string& g : net) {
      if (!joins(g, mode, multimeter_flag)) continue;
      const auto found = count_in_second.find(other_terminal(g));
      if (found != count_in_second.end()) match.joining.insert(match.joining.end(), found->second, g);
    }
    return match;
  }
  return match;
}

// Net rebuilt with `renamed` (every occurrence) becoming `new_text` and the
// texts of `dropped` deleted.
void rewrite_net(Net& net, const std::string& renamed, const std::string& new_text,
                 const std::unordered_set<std::string>& dropped) {
  Net rebuilt;
  for (std::string& text : net) {
    if (text == renamed)
      rebuilt.push_back(new_text);
    else if (!dropped.contains(text))
      rebuilt.push_back(std::move(text));
  }
  net = std::move(rebuilt);
}

}  // namespace

int merge_parallel(NetList& nets, ReductionMode mode, int multimeter_flag, const ComponentTable& components,
                   PseudoRegistry& registry, int& counter) {
  int result = 0;
  const bool units = mode_computes_units(mode);
  for (;;) {
    ParallelMatch match = find_parallel_group(nets, mode, multimeter_flag);
    if (match.first == 0) return result;
    const std::string name = next_pseudo_name(counter);
    // Members stand in the reverse order of discovery; a parallel group is as
    // wide as its widest member plus a margin and as high as all together.
    std::vector<std::string> reversed(match.joining.rbegin(), match.joining.rend());
    TextList members;
    double width = 0.0;
    double height = 0.0;
    for (std::string& g : reversed) members.push_back(std::move(g));
    if (units) {
      for (const std::string& g : match.joining) {
        const std::string element = component_of_terminal(g);
        width = max_with_tolerance(pseudo_component_width(element, registry), width);
        height += pseudo_component_height(element, registry);
      }
      width += 0.5;
    }
    // The first pair's terminals become the new ends; the others go.
    std::unordered_set<std::string> dropped_first, dropped_second;
    for (const std::string& g : match.joining) {
      dropped_first.insert(g);
      dropped_second.insert(other_terminal(g));
    }
    const std::string first_g = match.joining.front();
    rewrite_net(nets.at(match.first), first_g, name + "∧", dropped_first);
    rewrite_net(nets.at(match.second), other_terminal(first_g), name + "∨", dropped_second);
    append_pseudo_record(registry, name, "|", std::move(members), mode, components, width, height);
    result = 1;
  }
}

}  // namespace amp
