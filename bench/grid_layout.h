#pragma once
// Generated experiments laid on a grid, as the benchmarks that draw them
// need: each component placed on a grid of 25 columns, each wire drawn
// straight from anchor to anchor.

#include <map>
#include <string>
#include <vector>

#include "editing/terminal_hit_test.h"
#include "model/global_state.h"
#include "model/terminals.h"

namespace amp::bench {

// Places in a row of the grid, and the grid's steps (pixels): wide enough
// that no terminal lies over another component's.
inline constexpr int kGridColumns = 25;
inline constexpr int kGridStepX = 180;
inline constexpr int kGridStepY = 140;

enum class GridOrder {
  // Row after row in the order a search along the wires from the source
  // meets them, so that wired parts lie near one another, as a pupil lays them.
  AlongWires,
  // In the order of the list, so that the wires of a net cross the whole
  // grid, mostly far off a canvas that shows a corner of it.
  AsListed,
};

// The components in `order`: the list's, or the search's from the source.
inline std::vector<std::size_t> grid_order(const GlobalState& state, GridOrder order) {
  const std::size_t count = state.experiment_components.size();
  std::vector<std::size_t> placed;
  if (order == GridOrder::AsListed) {
    for (std::size_t i = 1; i <= count; ++i) placed.push_back(i);
    return placed;
  }
  std::map<std::string, std::size_t> index;
  for (std::size_t i = 1; i <= count; ++i) index[state.experiment_components.at(i).name] = i;
  std::vector<std::vector<std::size_t>> joined(count + 1);
  for (const WireRecord& w : state.experiment_wires) {
    const std::size_t a = index[component_of_terminal(w.end_a)];
    const std::size_t b = index[component_of_terminal(w.end_b)];
    joined[a].push_back(b);
    joined[b].push_back(a);
  }
  placed.push_back(1);
  std::vector<bool> met(count + 1, false);
  met[1] = true;
  for (std::size_t k = 0; k < placed.size(); ++k)
    for (const std::size_t next : joined[placed[k]])
      if (next != 0 && !met[next]) {
        met[next] = true;
        placed.push_back(next);
      }
  for (std::size_t i = 1; i <= count; ++i)
    if (!met[i]) placed.push_back(i);
  return placed;
}

// The experiment's components on the grid in `order`, rows running back
// and forth, each wire drawn straight from anchor to anchor.
inline GlobalState laid_on_grid(GlobalState state, GridOrder order) {
  const std::vector<std::size_t> placed = grid_order(state, order);
  for (std::size_t place = 0; place < placed.size(); ++place) {
    ComponentRecord& c = state.experiment_components.at(placed[place]);
    const int row = static_cast<int>(place) / kGridColumns;
    const int column = static_cast<int>(place) % kGridColumns;
    c.x = 40 + (row % 2 == 0 ? column : kGridColumns - 1 - column) * kGridStepX;
    c.y = 40 + row * kGridStepY;
  }
  const auto anchor = [&](const std::string& terminal) {
    const std::string name = component_of_terminal(terminal);
    for (const ComponentRecord& c : state.experiment_components)
      if (c.name == name) {
        const auto hit = terminal_with_mark(c, std::string_view(terminal).substr(name.size()));
        if (hit) return hit->anchor;
        return Point{c.x, c.y};
      }
    return Point{};
  };
  for (WireRecord& w : state.experiment_wires) {
    w.points.clear();
    w.points.push_back(anchor(w.end_a));
    w.points.push_back(anchor(w.end_b));
  }
  return state;
}

}  // namespace amp::bench
