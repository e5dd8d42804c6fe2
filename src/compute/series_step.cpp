#include "compute/series_step.h"

#include <string_view>
#include <vector>

#include "compute/group_record.h"
#include "compute/reduction.h"

namespace amp {

int merge_series(IndexedNets& nets, const ComponentTable& components, PseudoRegistry& registry,
                 int& counter) {
  const ReductionMode mode = nets.mode();
  const bool units = mode_computes_units(mode);
  // A net that may continue a chain: two terminals (in the diagram, no junction).
  const auto may_continue = [&](NetId n) {
    return nets.size(n) == 2 && !(mode == ReductionMode::Diagram && nets.has_junction(n));
  };
  int result = 0;
  // Members from the chain's "∧" end to its "∨" end, each by the terminal
  // through which the walk enters its element: `front` backwards, then `back`.
  StepLists& lists = nets.step_lists();
  std::vector<TerminalId>& front = lists.chain_front;
  std::vector<TerminalId>& back = lists.chain_back;
  const std::uint64_t serial = components.catalog().serial();
  const auto chain_first = [&] { return front.empty() ? back.front() : front.back(); };
  for (;;) {
    const NetId seed = nets.first_series_seed();
    if (seed == kNone) return result;
    const auto [seed_first, seed_second] = nets.first_two(seed);
    front.clear();
    back.clear();
    back.push_back(nets.other(seed_first));
    back.push_back(seed_second);
    // Diagram units: widths add up, the chain is as high as its highest member.
    double width = 0.0;
    double height = 0.0;
    const auto add_units = [&](TerminalId terminal, bool first) {
      if (!units) return;
      const std::string& element = nets.element_name(nets.element(terminal));
      width = first ? pseudo_component_width(element, registry)
                    : width + pseudo_component_width(element, registry);
      height = first ? pseudo_component_height(element, registry)
                     : max_with_tolerance(height, pseudo_component_height(element, registry));
    };
    add_units(seed_first, true);
    add_units(seed_second, false);
    nets.remove_net(seed);

    // One pass over the other nets in list order: a net of two terminals
    // that continues either end of the chain, as it stands when the pass
    // reaches that net, becomes inner to it. Only nets holding one of the two
    // ends can continue it, so the pass visits just those.
    NetId passed = kNone;
    for (;;) {
      const TerminalId first = chain_first();
      const TerminalId last_out = nets.other(back.back());
      NetId next = kNone;
      const auto look_at_net = [&](NetId n) {
        if (n > passed && (next == kNone || n < next) && may_continue(n)) next = n;
      };
      // An end nearly always stands in one net: its place is read at once.
      const auto look_at = [&](TerminalId end) {
        const PlaceList& places = nets.places(end);
        if (places.size() == 1) return look_at_net(places[0].net);
        for (const IndexedNets::Place& place : places) look_at_net(place.net);
      };
      look_at(first);
      look_at(last_out);
      if (next == kNone) break;
      passed = next;
      const auto [a, b] = nets.first_two(next);
      TerminalId added = kNone;  // the terminal of the new element that joins the chain
      if (first == a && nets.may_merge(b)) {
        added = b;
        front.push_back(nets.other(b));
      } else if (first == b && nets.may_merge(a)) {
        added = a;
        front.push_back(nets.other(a));
      } else if (last_out == a && nets.may_merge(b)) {
        added = b;
        back.push_back(b);
      } else if (last_out == b && nets.may_merge(a)) {
        added = a;
        back.push_back(a);
      } else {
        continue;
      }
      add_units(added, false);
      nets.remove_net(next);
    }

    // The new element takes the chain's ends' places; what the record reads
    // of the members does not depend on where they stand.
    const auto [up, down] = nets.add_pseudo_element(++counter);
    nets.rename_everywhere({{chain_first(), up}, {nets.other(back.back()), down}});
    NewRecord record(registry, "-", TextList{}, front.size() + back.size(), mode, components);
    for (auto member = front.rbegin(); member != front.rend(); ++member)
      add_group_member(nets, *member, serial, record);
    for (const TerminalId member : back) add_group_member(nets, member, serial, record);
    record.finish(nets.element_name(nets.element(up)), width, height);
    result = 1;
  }
}

int merge_series(NetList& nets, ReductionMode mode, int multimeter_flag, const ComponentTable& components,
                 PseudoRegistry& registry, int& counter) {
  return step_on_net_list(nets, mode, multimeter_flag, [&](IndexedNets& indexed) {
    return merge_series(indexed, components, registry, counter);
  });
}

}  // namespace amp
