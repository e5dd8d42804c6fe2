#pragma once
// What no key move may change: the circuit the drawing's records say (the
// groups of symbol ends the diagram builder reads as joined), and the records
// agreeing with what is drawn: every junction record where its members' ends
// are, one record at a point, no piece of wire drawn twice, and every end
// that meets a wire or another end joined to it by the record there.

#include <string>
#include <vector>

#include "model/global_state.h"

namespace amp {

// The groups of two or more symbol ends that the records join, each sorted,
// in order.
using DrawingJoints = std::vector<std::vector<std::string>>;
DrawingJoints recorded_joints(const GlobalState& state);

// The grid points where the records and the picture part; none when they agree.
std::vector<Point> record_disagreements(const GlobalState& state);

// The symbols (1-based) with an end in a group that one of `before` and
// `after` has and the other has not, or at one of the points.
std::vector<std::size_t> symbols_concerned(const GlobalState& state, const DrawingJoints& before,
                                           const DrawingJoints& after, const std::vector<Point>& points);

}  // namespace amp
