#pragma once
// What lies under a point of the board's canvas: an arrow, an annotation; and
// the symbol that bears a name.

#include <string_view>

#include "model/global_state.h"

namespace amp {

// The first arrow of drawing_arrows (1-based) passing within 10 px of the
// canvas point; 0 none.
int hit_test_drawing_arrow(const GlobalState& state, int x, int y);
// The topmost (last) annotation of drawing_annotations whose box holds the
// canvas point strictly inside; 0 none.
int hit_test_drawing_annotation(const GlobalState& state, int x, int y);

}  // namespace amp
