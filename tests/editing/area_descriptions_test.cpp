// What the screen reader is told of a part: the multimeter's dial as it
// reads on the chosen range.

#include "editing/area_descriptions.h"

#include <gtest/gtest.h>

#include "editing/editing_fixture.h"
#include "model/numbers.h"

namespace amp::test_support {
namespace {

class Descriptions : public EditingTest {
 protected:
  const ItemDescription said(std::size_t i) const {
    return describe_area_item(state, {AreaItemKind::Part, i});
  }
};

TEST_F(Descriptions, TheMultimeterSaysWhatItsNeedleShowsOnTheChosenRange) {
  struct Case {
    int selector;
    double rest, knob, measured;
    const char* value;
  };
  const Case cases[] = {
      {6, 225.0, 90.0, 5.0, "指针读数5欧，指针已调零，欧姆调零已调好"},
      // The knob short of its mark: 8 ohm reads 10 on the ×1 range.
      {6, 225.0, 84.0, 8.0, "指针读数10欧，指针已调零，欧姆调零未调好"},
      {6, 225.0, 90.0, kInfiniteValue, "指针读数无穷大，指针已调零，欧姆调零已调好"},
      {5, 223.8, 90.0, kInfiniteValue, "指针偏出刻度左端，指针未调零，欧姆调零已调好"},
      {15, 225.0, 84.0, 2.5, "指针读数2.5伏，指针已调零"},
      {16, 225.0, 90.0, 3.0, "指针偏出刻度右端，指针已调零"},
      {18, 225.0, 90.0, 0.005, "指针读数5毫安，指针已调零"},
      {1, 226.8, 90.0, 5.0, "指针未调零"},
  };
  const std::size_t m = add("多用表", 600, 150);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    ComponentRecord& meter = component(m);
    meter.in_circuit = 1;  // as the computation leaves a measuring multimeter
    meter.word4 = c.selector;
    meter.word8 = c.rest;
    meter.resistance = c.knob;
    meter.multimeter_reading = c.measured;
    meter.voltage = c.measured;
    meter.current = c.measured;
    const ItemDescription d = said(m);
    EXPECT_EQ(d.value, c.value);
    EXPECT_TRUE(d.name.ends_with(c.value)) << d.name;
  }
}

}  // namespace
}  // namespace amp::test_support
