#include "compute/parallel_step.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "compute/reduction.h"

namespace amp {

namespace {

// One joining terminal g in the first net, with its slot there and how many
// times its other end stands in the second net.
struct Joining {
  int slot;
  TerminalId g;
  std::size_t times;
};

// The lists one merge works with, kept from merge to merge so that a run of
// merges allocates once.
struct Scratch {
  std::vector<int> elements;
  std::vector<Joining> found;
  std::vector<TerminalId> joining;
  std::vector<TerminalId> other_ends;
  std::vector<std::string_view> names;  // the members' element names
  std::vector<ElementRef> known;        // what the index knows they denote
};

// Every joining pair of the group, as g in net i order, each g as many times
// as its other end stands in net j, into scratch.joining. A terminal text
// that a net holds twice (a wire from a terminal to itself) pairs twice but
// is still one element.
void find_joining_terminals(IndexedNets& nets, NetId i, NetId j, Scratch& scratch) {
  std::vector<Joining>& found = scratch.found;
  found.clear();
  nets.joining_elements(i, j, scratch.elements);
  for (int element : scratch.elements)
    nets.for_each_terminal_of(element, [&](TerminalId g) {
      if (!nets.joins(g)) return;
      std::size_t times = 0;
      for (const IndexedNets::Place& place : nets.places(nets.other(g))) times += place.net == j ? 1 : 0;
      if (times == 0) return;
      for (const IndexedNets::Place& place : nets.places(g))
        if (place.net == i) found.push_back({place.slot, g, times});
    });
  std::sort(found.begin(), found.end(), [](const Joining& x, const Joining& y) { return x.slot < y.slot; });
  scratch.joining.clear();
  for (const Joining& pair : found) scratch.joining.insert(scratch.joining.end(), pair.times, pair.g);
}

// The texts of `dropped` go from net n (each place once, however many
// times the text is listed).
void drop_from_net(IndexedNets& nets, NetId n, const std::vector<TerminalId>& dropped) {
  for (auto t = dropped.begin(); t != dropped.end(); ++t) {
    if (std::find(dropped.begin(), t, *t) != t) continue;
    // From the last place back: an erased place shifts only those after it.
    const PlaceList& places = nets.places(*t);
    for (std::size_t k = places.size(); k-- > 0;)
      if (const IndexedNets::Place place = places.begin()[k]; place.net == n) nets.erase(place);
  }
}

}  // namespace

int merge_parallel(IndexedNets& nets, const ComponentTable& components, PseudoRegistry& registry,
                   int& counter) {
  const ReductionMode mode = nets.mode();
  const bool units = mode_computes_units(mode);
  const bool resolves = mode_computes_resistance(mode);
  const std::uint64_t serial = components.catalog().serial();
  int result = 0;
  Scratch scratch;
  for (;;) {
    const auto [first_net, second_net] = nets.first_parallel_pair();
    if (first_net == kNone) return result;
    find_joining_terminals(nets, first_net, second_net, scratch);
    const std::vector<TerminalId>& joining = scratch.joining;
    std::string name = next_pseudo_name(counter);
    // Members stand in the reverse order of discovery; a parallel group is as
    // wide as its widest member plus a margin and as high as all together.
    TextList members;
    members.reserve(joining.size());
    scratch.names.clear();
    scratch.known.clear();
    for (auto g = joining.rbegin(); g != joining.rend(); ++g) {
      members.emplace_back(nets.text(*g));
      scratch.names.push_back(nets.element_name(nets.element(*g)));
      if (resolves) scratch.known.push_back(nets.component_ref(nets.element(*g), serial));
    }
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
    scratch.other_ends.clear();
    for (TerminalId g : joining) scratch.other_ends.push_back(nets.other(g));
    const TerminalId first_g = joining.front();
    const auto [up, down] = nets.add_element(name);
    nets.rename_ends(first_g, first_net, up, second_net);
    drop_from_net(nets, first_net, joining);
    drop_from_net(nets, second_net, scratch.other_ends);
    append_pseudo_record(registry, std::move(name), "|", std::move(members), scratch.names, scratch.known,
                         mode, components, width, height);
    result = 1;
  }
}

int merge_parallel(NetList& nets, ReductionMode mode, int multimeter_flag, const ComponentTable& components,
                   PseudoRegistry& registry, int& counter) {
  return step_on_net_list(nets, mode, multimeter_flag, [&](IndexedNets& indexed) {
    return merge_parallel(indexed, components, registry, counter);
  });
}

}  // namespace amp
