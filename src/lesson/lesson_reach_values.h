#pragma once
// The search along the values a pupil's hand sets, for the lessons' reach
// (whose rules, lesson_reach.h, say which tasks follow a value in order).
// Where a check's side follows each value monotonically while the others
// hold, the sides over a box of values lie between those at its corners:
// where the corners all fall on one side of a range, every value does.
// Between a corner below the range and one above it, halving finds where
// the side crosses it, or the two neighbouring steps it falls between.

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace amp {

// Where a check stands on a computed board: met, or for a reading below or
// above the range it asks (past the scale's end counts as beyond the range
// on that side); None where it is neither met nor shows a reading.
enum class Side { None, Below, Met, Above };

// The checks' sides with each value at its step in `point`; nothing where
// that cannot be told (the boards ran out, or a lamp burnt there and broke
// the order the search goes by).
using SidesAt = std::function<std::optional<std::vector<Side>>(const std::vector<int>& point)>;

// Whether some point, each value from step 0 to its top in `tops`, meets
// the one check; nothing where that cannot be told (a side unknown, a
// reading only at some corners, or one that falls between two steps of a
// value within another value's search).
std::optional<bool> met_between(const std::vector<int>& tops, const SidesAt& sides_at);

// Along one value from step 0 to `top`, each of `checks` checks is met on
// one stretch of it, so the checks met together change only where a stretch
// begins or ends: those steps, from 0, which stand for every step; nothing
// where that cannot be told.
std::optional<std::vector<int>> steps_standing_for_all(int top, std::size_t checks, const SidesAt& sides_at);

}  // namespace amp
