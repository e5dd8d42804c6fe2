#include "diagram/wire_junctions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace amp {
namespace {

// Lines drawn with the thin pen (their last point left out) and the places
// where three or more of them meet, each by its first pixel.
struct JunctionCase {
  std::string description;
  std::vector<WireLine> lines;
  std::vector<WirePoint> places;
};

const std::vector<JunctionCase>& junction_cases() {
  static const std::vector<JunctionCase> cases = {
      {"a lead ending on a bar", {{20, 0, 20, 40}, {0, 20, 20, 20}}, {{20, 20}}},
      {"a lead painting the bar's pixel too", {{20, 0, 20, 40}, {0, 20, 21, 20}}, {{20, 20}}},
      {"a lead a pixel short of the bar", {{20, 0, 20, 40}, {0, 20, 19, 20}}, {}},
      {"two leads ending on a bar from either side",
       {{20, 0, 20, 40}, {0, 20, 20, 20}, {40, 20, 20, 20}},
       {{20, 20}}},
      {"a wire crossing a bar", {{20, 0, 20, 40}, {0, 20, 41, 20}}, {}},
      {"a corner", {{20, 0, 20, 21}, {0, 20, 20, 20}}, {}},
      {"a straight run of two lines", {{0, 5, 10, 5}, {10, 5, 30, 5}}, {}},
      {"two T's on one bar", {{20, 0, 20, 40}, {0, 10, 20, 10}, {21, 30, 40, 30}}, {{20, 10}, {20, 30}}},
  };
  return cases;
}

TEST(WireJunctions, PlacesWhereThreeOrMoreWiresMeet) {
  for (const JunctionCase& c : junction_cases()) {
    std::vector<WirePoint> found;
    for (const WireJunction& junction : wire_junctions(c.lines)) found.push_back(junction.pixels.front());
    EXPECT_EQ(found, c.places) << c.description;
  }
}

}  // namespace
}  // namespace amp
