#pragma once
// What a screen reader says the multimeter's dial shows: the figure its
// needle points at on the chosen range, or that it stands past an end of
// the scale, and whether the needle is zeroed (model/multimeter_dial.h).

#include <string>

#include "model/records.h"
#include "view/hint_text.h"

namespace amp {

// "指针读数2.5伏，指针已调零"; on a resistance range also the ohm-adjust
// knob's zero: "指针读数25欧，指针已调零，欧姆调零未调好". The figure is written in
// `style`'s figures.
std::string dial_words(const ComponentRecord& multimeter, const ReadingStyle& style);

}  // namespace amp
