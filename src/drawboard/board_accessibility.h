#pragma once
// The hand drawing told to assistive technology as the experiment area is
// (editing's AreaAccessibility): the canvas's items are its symbols in
// reading order, each named by its title and kind ("R1，电阻"), the focused
// one the selected symbol.

#include <memory>

#include "editing/area_accessibility.h"

namespace amp {

std::unique_ptr<ReadableItems> drawing_symbols(AppState& state);

}  // namespace amp
