#pragma once
// How each example experiment is built, in the order of kExampleExperiments.

#include <array>
#include <string_view>

#include "example_builder.h"
#include "model/example_experiments.h"

namespace amp::examples {

struct ExampleRecipe {
  std::string_view file_name;
  void (*build)(ExampleBuilder&);
};

const std::array<ExampleRecipe, kExampleExperiments.size()>& example_recipes();

}  // namespace amp::examples
