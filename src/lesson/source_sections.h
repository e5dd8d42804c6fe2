#pragma once
// The sections a board falls into between the source's posts. Where the
// source has no internal resistance and nothing can join its posts at no
// resistance, the voltage across them is the source's whatever the rest
// does, so the currents and voltages in each section follow from its own parts
// alone: a switch thrown in one section changes nothing another section shows.
// Parts in a row, each joined to the next by a net that holds their two posts
// alone, carry one current: such a row of switches conducts exactly when all
// of them are closed, and acts as one switch.

#include <functional>
#include <optional>
#include <string>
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

// The rows of two or more parts that `in_row` accepts (parts of two posts),
// each part joined to the next by a net of wires that holds the two parts'
// posts and nothing else (no other part, no probe), by their 1-based
// positions in the experiment.
std::vector<std::vector<std::size_t>> parts_in_rows(
    const GlobalState& board, const std::function<bool(const ComponentRecord&)>& in_row);

// Of `terminals`, in order, the first on each net the wires make, the
// multimeter's probes left off: a probe put on any terminal of a net does
// what it does on another.
std::vector<std::string> one_terminal_per_net(const GlobalState& board,
                                              const std::vector<std::string>& terminals);

}  // namespace amp
