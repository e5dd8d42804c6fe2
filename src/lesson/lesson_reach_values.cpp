#include "lesson/lesson_reach_values.h"

#include <set>
#include <utility>

namespace amp {
namespace {

// What a box of values shows against one check's range: every value on one
// side, one met, values either side with none met (a gap), or nothing told;
// the first four as a Side.
enum class Box { None, Below, Met, Above, Gap, Unknown };

// The box of one value: where its check stands.
constexpr Box box_of(Side side) {
  switch (side) {
    case Side::None:
      return Box::None;
    case Side::Below:
      return Box::Below;
    case Side::Met:
      return Box::Met;
    case Side::Above:
      return Box::Above;
  }
  return Box::Unknown;
}

// The box of the values from `level` on, those before it at `point`.
Box box_side(const std::vector<int>& tops, const SidesAt& sides_at, std::vector<int>& point,
             std::size_t level) {
  if (level == point.size()) {
    const std::optional<std::vector<Side>> sides = sides_at(point);
    return sides ? box_of(sides->front()) : Box::Unknown;
  }
  const auto inner = [&](int step) {
    point[level] = step;
    return box_side(tops, sides_at, point, level + 1);
  };
  const Box first = inner(0), last = inner(tops[level]);
  if (first == Box::Met || last == Box::Met) return Box::Met;
  if (first == last && first != Box::Gap) return first;
  const auto beside = [](Box b) { return b == Box::Below || b == Box::Above; };
  if (!beside(first) || !beside(last)) return Box::Unknown;
  int low = 0, high = tops[level];  // the steps whose boxes lie as `first` and `last`
  while (high - low > 1) {
    const int middle = low + (high - low) / 2;
    const Box at = inner(middle);
    if (at == Box::Met) return Box::Met;
    if (at != first && at != last) return Box::Unknown;
    (at == first ? low : high) = middle;
  }
  return Box::Gap;
}

// The first and last steps at which check `c` is met (the first past the
// last for none); nothing where that cannot be told.
std::optional<std::pair<int, int>> met_steps(int top, std::size_t c, const SidesAt& sides_at) {
  const auto side = [&](int step) -> std::optional<Side> {
    const std::optional<std::vector<Side>> sides = sides_at({step});
    return sides ? std::optional((*sides)[c]) : std::nullopt;
  };
  // The first step after `low` (on `from`'s side) up to `high` (not) off `from`'s side.
  const auto leaving = [&](int low, int high, Side from) -> std::optional<int> {
    while (high - low > 1) {
      const int middle = low + (high - low) / 2;
      const std::optional<Side> at = side(middle);
      if (!at) return std::nullopt;
      (*at == from ? low : high) = middle;
    }
    return high;
  };
  const std::optional<Side> first = side(0), last = side(top);
  if (!first || !last) return std::nullopt;
  if (*first == *last) return *first == Side::Met ? std::pair{0, top} : std::pair{1, 0};
  if (*first == Side::None || *last == Side::None) return std::nullopt;
  int from = 0, to = top;
  if (*first != Side::Met) {
    const std::optional<int> step = leaving(0, top, *first);
    if (!step) return std::nullopt;
    if (side(*step) != Side::Met) return std::pair{1, 0};
    from = *step;
  }
  if (*last != Side::Met) {
    const std::optional<int> step = leaving(from, top, Side::Met);
    if (!step) return std::nullopt;
    to = *step - 1;
  }
  return std::pair{from, to};
}

}  // namespace

std::optional<bool> met_between(const std::vector<int>& tops, const SidesAt& sides_at) {
  std::vector<int> point(tops.size(), 0);
  const Box box = box_side(tops, sides_at, point, 0);
  if (box == Box::Unknown) return std::nullopt;
  return box == Box::Met;
}

std::optional<std::vector<int>> steps_standing_for_all(int top, std::size_t checks, const SidesAt& sides_at) {
  std::set<int> starts{0};
  for (std::size_t c = 0; c < checks; ++c) {
    const std::optional<std::pair<int, int>> stretch = met_steps(top, c, sides_at);
    if (!stretch) return std::nullopt;
    if (stretch->first > stretch->second) continue;
    starts.insert(stretch->first);
    starts.insert(stretch->second + 1);
  }
  std::vector<int> steps;
  for (const int step : starts)
    if (step >= 0 && step <= top) steps.push_back(step);
  return steps;
}

}  // namespace amp
