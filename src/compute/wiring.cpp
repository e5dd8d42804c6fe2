#include "compute/wiring.h"

#include <string_view>

#include "model/terminals.h"

namespace amp {

Wiring::Wiring(const OneBased<WireRecord>& wires) {
  ends_.resize(2 * wires.size());
  std::size_t end = 0;
  for (const WireRecord& wire : wires) {
    ends_.set(end++, wire.end_a);
    ends_.set(end++, wire.end_b);
    const auto wired = [&](std::string_view terminal) {
      return (wire.end_a == terminal && !wire.end_b.empty()) ||
             (wire.end_b == terminal && !wire.end_a.empty());
    };
    const auto touches = [&](std::string_view terminal) {
      return wire.end_a == terminal || wire.end_b == terminal;
    };
    source_up_wired_ = source_up_wired_ || wired(kSourceUpTerminal);
    source_down_wired_ = source_down_wired_ || wired(kSourceDownTerminal);
    probe_up_placed_ = probe_up_placed_ || touches(kProbe1Terminal);
    probe_down_placed_ = probe_down_placed_ || touches(kProbe2Terminal);
  }
}

bool Wiring::describes(const OneBased<WireRecord>& wires) const {
  if (ends_.size() != 2 * wires.size()) return false;
  std::size_t end = 0;
  for (const WireRecord& wire : wires) {
    if (!ends_.same(end, wire.end_a) || !ends_.same(end + 1, wire.end_b)) return false;
    end += 2;
  }
  return true;
}

}  // namespace amp
