#include "compute/wiring.h"

#include <span>
#include <string_view>

#include "model/terminals.h"

namespace amp {

namespace {

// The source's terminals and the probes' differ in size from each other,
// and most ends from both: the size tells which an end may be.
static_assert(kSourceUpTerminal.size() == kSourceDownTerminal.size() &&
              kProbe1Terminal.size() == kProbe2Terminal.size());
bool may_be_noted(std::string_view end) {
  return end.size() == kSourceUpTerminal.size() || end.size() == kProbe1Terminal.size();
}

}  // namespace

Wiring::Wiring(const OneBased<WireRecord>& wires) {
  ends_.set_pairs(std::span<const WireRecord>(wires.vector()), &WireRecord::end_a, &WireRecord::end_b);
  for (const WireRecord& wire : wires)
    if (may_be_noted(wire.end_a) || may_be_noted(wire.end_b)) note(wire);
}

void Wiring::note(const WireRecord& wire) {
  const auto wired = [&](std::string_view terminal) {
    return (wire.end_a == terminal && !wire.end_b.empty()) || (wire.end_b == terminal && !wire.end_a.empty());
  };
  const auto touches = [&](std::string_view terminal) {
    return wire.end_a == terminal || wire.end_b == terminal;
  };
  source_up_wired_ = source_up_wired_ || wired(kSourceUpTerminal);
  source_down_wired_ = source_down_wired_ || wired(kSourceDownTerminal);
  probe_up_placed_ = probe_up_placed_ || touches(kProbe1Terminal);
  probe_down_placed_ = probe_down_placed_ || touches(kProbe2Terminal);
}

bool Wiring::describes(const OneBased<WireRecord>& wires) const {
  return ends_.same_pairs(std::span<const WireRecord>(wires.vector()), &WireRecord::end_a,
                          &WireRecord::end_b);
}

}  // namespace amp
