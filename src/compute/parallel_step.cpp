#include "compute/parallel_step.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "compute/group_record.h"
#include "compute/reduction.h"

namespace amp {

namespace {

// Every joining pair of the group, as g in net i order, each g as many times
// as its other end stands in net j, into lists.joining. A terminal text
// that a net holds twice (a wire from a terminal to itself) pairs twice but
// is still one element.
void find_joining_terminals(IndexedNets& nets, NetId i, NetId j, StepLists& lists) {
  std::vector<StepLists::Joining>& found = lists.found;
  found.clear();
  for (const int element : nets.joining_elements(i, j))
    nets.for_each_terminal_of(element, [&](TerminalId g) {
      if (!nets.joins(g)) return;
      std::size_t times = 0;
      for (const IndexedNets::Place& place : nets.places(nets.other(g))) times += place.net == j ? 1 : 0;
      if (times == 0) return;
      for (const IndexedNets::Place& place : nets.places(g))
        if (place.net == i) found.push_back({place.slot, g, times});
    });
  // By slot: each slot is found once.
  std::sort(found.begin(), found.end(),
            [](const StepLists::Joining& x, const StepLists::Joining& y) { return x.slot < y.slot; });
  lists.joining.clear();
  for (const StepLists::Joining& pair : found) lists.joining.insert(lists.joining.end(), pair.times, pair.g);
}

}  // namespace

int merge_parallel(IndexedNets& nets, const ComponentTable& components, PseudoRegistry& registry,
                   int& counter) {
  const ReductionMode mode = nets.mode();
  const bool units = mode_computes_units(mode);
  const std::uint64_t serial = components.catalog().serial();
  int result = 0;
  StepLists& lists = nets.step_lists();
  for (;;) {
    const auto [first_net, second_net] = nets.first_parallel_pair();
    if (first_net == kNone) return result;
    find_joining_terminals(nets, first_net, second_net, lists);
    const std::vector<TerminalId>& joining = lists.joining;
    // A parallel group is as wide as its widest member plus a margin and as
    // high as all together.
    double width = 0.0;
    double height = 0.0;
    if (units) {
      for (TerminalId g : joining) {
        const std::string& element = nets.element_name(nets.element(g));
        width = max_with_tolerance(pseudo_component_width(element, registry), width);
        height += pseudo_component_height(element, registry);
      }
      width += 0.5;
    }
    // The first pair's terminals become the new ends (in the first net and
    // the second only); the others go.
    const TerminalId up = nets.add_pseudo_element(++counter).first;
    nets.replace_group(first_net, second_net, joining, up);
    // Members stand in the reverse order of discovery.
    NewRecord record(registry, "|", joining.size(), mode, components);
    for (auto g = joining.rbegin(); g != joining.rend(); ++g) add_group_member(nets, *g, serial, record);
    record.finish(nets.element_name(nets.element(up)), width, height);
    result = 1;
  }
}

int merge_parallel(NetList& nets, ReductionMode mode, int multimeter_flag, const ComponentTable& components,
                   PseudoRegistry& registry, int& counter) {
  return step_on_net_list(nets, mode, multimeter_flag, components, [&](IndexedNets& indexed) {
    return merge_parallel(indexed, components, registry, counter);
  });
}

}  // namespace amp
