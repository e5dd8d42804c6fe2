#pragma once
// What lies under a point of the experiment area: a component's picture
// rectangle, an arrow, an annotation box.

#include <cstddef>

#include "model/global_state.h"

namespace amp {

// Whether (x, y) lies in the picture rectangle of component i (1-based).
bool hit_test_component(const GlobalState& state, std::size_t i, int x, int y);
// The first arrow (in array order) passing within 10 px of the point; 0 none.
int hit_test_arrow(const GlobalState& state, int x, int y);
// The topmost (last) annotation whose box holds the point strictly inside; 0 none.
int hit_test_annotation(const GlobalState& state, int x, int y);

}  // namespace amp
