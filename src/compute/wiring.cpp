/*
 * Stores the ends of the wires and notes which source and probe terminals they reach, reusing what
 * an earlier wiring holds for an unchanged leading run. One pass does both: while the ends are
 * stored, the callable from noting() passes to note() the wires with an end of a fitting size.
 * keep_or_make_wiring() finds the equal run and builds a new wiring only when something differs.
 */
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
bool may_be_noted(std::size_t end_size) {
  return end_size == kSourceUpTerminal.size() || end_size == kProbe1Terminal.size();
}

std::span<const WireRecord> as_span(const OneBased<WireRecord>& wires) {
  return std::span<const WireRecord>(wires.vector());
}

}  // namespace

// The callable keeps a bare pointer into `wires`, so that list must stay in place until
// set_pairs() is done.
auto Wiring::noting(const OneBased<WireRecord>& wires) {
  return [this, all = wires.vector().data()](std::size_t w, std::size_t a, std::size_t b) {
    if (may_be_noted(a) || may_be_noted(b)) note(all[w], w);
  };
}

Wiring::Wiring(const OneBased<WireRecord>& wires) {
  ends_.set_pairs(as_span(wires), &WireRecord::end_a, &WireRecord::end_b, noting(wires));
}

Wiring::Wiring(const OneBased<WireRecord>& wires, const std::shared_ptr<const Wiring>& from, std::size_t same)
    : taken_from_(from), taken_ends_(2 * same) {
  // With `same` 3, a note of wire 1 is carried over, while one of wire 5 starts again at kNoWire.
  const Wiring& before = *from;
  // What the wires taken told holds; the first wire after them to tell
  // the rest is looked for.
  for (std::size_t n = 0; n < kNoteCount; ++n)
    if (before.first_[n] < same) first_[n] = before.first_[n];
  ends_.set_pairs(as_span(wires), &WireRecord::end_a, &WireRecord::end_b, before.ends_, same, noting(wires));
}

void Wiring::note(const WireRecord& wire, std::size_t w) {
  const auto wired = [&](std::string_view terminal) {
    return (wire.end_a == terminal && !wire.end_b.empty()) || (wire.end_b == terminal && !wire.end_a.empty());
  };
  const auto touches = [&](std::string_view terminal) {
    return wire.end_a == terminal || wire.end_b == terminal;
  };
  // A note already set stays, including one carried over; one wire may set several.
  const auto first = [&](Note n, bool told) {
    if (told && first_[n] == kNoWire) first_[n] = w;
  };
  first(kSourceUp, wired(kSourceUpTerminal));
  first(kSourceDown, wired(kSourceDownTerminal));
  first(kProbeUp, touches(kProbe1Terminal));
  first(kProbeDown, touches(kProbe2Terminal));
}

std::size_t Wiring::same_wires(const OneBased<WireRecord>& wires) const {
  return ends_.same_pair_count(as_span(wires), &WireRecord::end_a, &WireRecord::end_b);
}

const Wiring& keep_or_make_wiring(std::shared_ptr<const Wiring>& kept, const OneBased<WireRecord>& wires) {
  // The end count catches wires dropped from the end: with 5 kept and the first 4 left, `same`
  // equals the new count, but 10 ends are not 8.
  if (!kept) {
    kept = std::make_shared<const Wiring>(wires);
  } else if (const std::size_t same = kept->same_wires(wires);
             same != wires.size() || kept->end_count() != 2 * wires.size()) {
    kept = std::make_shared<const Wiring>(wires, kept, same);
  }
  return *kept;
}

}  // namespace amp
