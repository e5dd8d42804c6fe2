#pragma once
// How each lesson's board is built, as the pupil finds it, in the order of
// kExampleLessons.

#include <array>

#include "example_builder.h"
#include "lesson/example_lessons.h"

namespace amp::examples {

using BoardRecipe = void (*)(ExampleBuilder&);

const std::array<BoardRecipe, kExampleLessons.size()>& lesson_boards();

}  // namespace amp::examples
