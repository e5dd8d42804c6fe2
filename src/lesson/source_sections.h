#pragma once
// The sections a board falls into between the source's posts. Where the
// source has no internal resistance and nothing can join its posts at no
// resistance, the voltage across them is the source's whatever the rest
// does, so the currents and voltages in each section follow from its own parts
// alone: a switch thrown in one section changes nothing another section shows.

#include <functional>
#include <optional>
#include <vector>

#include "model/global_state.h"

namespace amp {

// For each part of the experiment, in order, the number of its section: parts
// joined by wires and parts off the source's posts share one, a part only on
// those posts (or on no wire) has one of its own. Nothing where the sections
// are not independent: no source, a source with internal resistance, or a
// path between the source's posts of parts that `may_link` says can join
// their posts at no resistance.
std::optional<std::vector<int>> source_sections(const GlobalState& board,
                                                const std::function<bool(const ComponentRecord&)>& may_link);

}  // namespace amp
