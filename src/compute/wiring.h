#pragma once
// The wires of an experiment as a computation saw them: every wire's two
// ends, and which of the power source's and the multimeter probes' terminals
// the wires reach. A change of values leaves the wires as they were, so a
// recompute can take the wiring of the last one (keep_or_make_wiring())
// instead of reading the wires again, and memos key on its identity.

#include <array>
#include <cstddef>
#include <memory>

#include "compute/kept_texts.h"
#include "model/one_based.h"
#include "model/records.h"

namespace amp {

class Wiring {
 public:
  explicit Wiring(const OneBased<WireRecord>& wires);
  // The same, when the first `same` of `wires` have the ends `before` keeps
  // for its first wires (same_wires() tells): those are taken from there.
  Wiring(const OneBased<WireRecord>& wires, const std::shared_ptr<const Wiring>& before, std::size_t same);

  // How many of `wires` from the first have, one by one, the ends kept for
  // the wire at their place.
  std::size_t same_wires(const OneBased<WireRecord>& wires) const;

  // The number of ends kept: two per wire, end A before end B.
  std::size_t end_count() const { return ends_.size(); }
  // True when the end kept at `place` is the one `other` keeps at `other_place`.
  bool same_end_as(std::size_t place, const Wiring& other, std::size_t other_place) const {
    return ends_.same_as(place, other.ends_, other_place);
  }
  // How many ends from `place` on are, one by one, those `other` keeps from
  // `other_place` on.
  std::size_t same_ends(std::size_t place, const Wiring& other, std::size_t other_place) const {
    return ends_.same_run(place, other.ends_, other_place);
  }
  // How many ends from the first this wiring took from `other`, when it
  // was made from it: they are those `other` keeps at the same places.
  std::size_t ends_taken_from(const std::shared_ptr<const Wiring>& other) const {
    const bool from_other = !taken_from_.owner_before(other) && !other.owner_before(taken_from_);
    return from_other ? taken_ends_ : 0;
  }

  // A wire joins the terminal to another (non-empty) end.
  bool source_up_wired() const { return first_[kSourceUp] != kNoWire; }
  bool source_down_wired() const { return first_[kSourceDown] != kNoWire; }
  // A wire end lies on the probe, whatever the other end.
  bool probe_up_placed() const { return first_[kProbeUp] != kNoWire; }
  bool probe_down_placed() const { return first_[kProbeDown] != kNoWire; }

 private:
  static constexpr std::size_t kNoWire = static_cast<std::size_t>(-1);
  enum Note : std::size_t { kSourceUp, kSourceDown, kProbeUp, kProbeDown, kNoteCount };
  // Notes what `wire`, the `w`th (0-based), tells of the source's and the
  // probes' terminals.
  void note(const WireRecord& wire, std::size_t w);
  // What notes the `w`th of `wires` when told the sizes of its two ends
  // as they are kept, so that the wires are read once: only ends of the
  // terminals' sizes may tell anything.
  auto noting(const OneBased<WireRecord>& wires);

  KeptTexts ends_;  // end A and end B of each wire
  // By Note: the first wire (0-based) that tells it; kNoWire for none.
  std::array<std::size_t, kNoteCount> first_{kNoWire, kNoWire, kNoWire, kNoWire};
  // The wiring this one took its first ends from, and how many.
  std::weak_ptr<const Wiring> taken_from_;
  std::size_t taken_ends_ = 0;
};

// What a recompute keeps of the wires: `kept` stays when it still has
// the ends of `wires`; else the new wiring takes the kept one's ends for the
// wires before the first that changed, which were compared whole on the
// way, and reads only the wires from there on.
const Wiring& keep_or_make_wiring(std::shared_ptr<const Wiring>& kept, const OneBased<WireRecord>& wires);

}  // namespace amp
