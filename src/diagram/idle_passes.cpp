#include "diagram/idle_passes.h"

#include <algorithm>

#include "compute/reduction.h"
#include "diagram/diagram_nets.h"

namespace amp {
namespace {

bool is_pseudo_source(const IndexedNets& nets, TerminalId t) {
  return nets.element_name(nets.element(t)) == kPseudoSourceName;
}

// The far end of t dangles: no node holds it, or the first node that does
// holds nothing else.
bool far_end_dangles(const IndexedNets& nets, TerminalId t) {
  const TerminalId far = nets.other(t);
  if (!nets.present(far)) return true;
  NetId first = nets.net_slots();
  for (const NetPlace& place : nets.places(far)) first = std::min(first, place.net);
  return nets.size(first) < 2;
}

}  // namespace

bool may_hold_three_terminal_parts(IndexedNets& nets, const PseudoRegistry&) {
  for (NetId n = 0; n < nets.net_slots(); ++n)
    if (nets.alive(n) && nets.has_junction(n)) return true;
  return false;
}

bool may_hold_self_loop(IndexedNets& nets, const PseudoRegistry&) {
  for (NetId n = nets.next_maybe_shorted(kNone); n != kNone; n = nets.next_maybe_shorted(n)) {
    for (TerminalId t : nets.terminals(n)) {
      const int element = nets.element(t);
      if (t == nets.element_up(element) && !nets.element_name(element).empty() &&
          !is_pseudo_source(nets, t) && nets.holds(n, nets.element_down(element)))
        return true;
    }
    // Nothing here for this pass; the node is looked at again when it changes.
    nets.mark_clean(n);
  }
  return false;
}

bool may_hold_dangling_parts(IndexedNets& nets, const PseudoRegistry&) {
  for (NetId n = 0; n < nets.net_slots(); ++n) {
    if (!nets.alive(n) || nets.size(n) <= 2) continue;
    int dangling = 0;
    for (TerminalId t : nets.terminals(n))
      if (far_end_dangles(nets, t) && !nets.text(t).empty() && !is_junction_terminal(nets.text(t)) &&
          !is_pseudo_source(nets, t) && ++dangling == 2)
        return true;
  }
  return false;
}

bool may_extend_arm_records(IndexedNets&, const PseudoRegistry& registry) {
  return std::any_of(registry.begin(), registry.end(), [](const PseudoComponentRecord& entry) {
    return entry.operator_code == "!" || entry.operator_code == "$";
  });
}

}  // namespace amp
