#pragma once
// The wires of an experiment as a computation saw them: every wire's two
// ends, and which of the power source's and the multimeter probes' terminals
// the wires reach. A change of values leaves the wires as they were, so a
// recompute can take the wiring of the last one (describes()) instead of
// reading the wires again, and memos key on its identity.

#include <cstddef>

#include "compute/kept_texts.h"
#include "model/one_based.h"
#include "model/records.h"

namespace amp {

class Wiring {
 public:
  explicit Wiring(const OneBased<WireRecord>& wires);

  // True when `wires` have, in order, the ends this wiring was made from.
  bool describes(const OneBased<WireRecord>& wires) const;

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

  // A wire joins the terminal to another (non-empty) end.
  bool source_up_wired() const { return source_up_wired_; }
  bool source_down_wired() const { return source_down_wired_; }
  // A wire end lies on the probe, whatever the other end.
  bool probe_up_placed() const { return probe_up_placed_; }
  bool probe_down_placed() const { return probe_down_placed_; }

 private:
  // Notes what `wire` tells of the source's and the probes' terminals.
  void note(const WireRecord& wire);

  KeptTexts ends_;  // end A and end B of each wire
  bool source_up_wired_ = false;
  bool source_down_wired_ = false;
  bool probe_up_placed_ = false;
  bool probe_down_placed_ = false;
};

}  // namespace amp
