// What the screen reader is told of a part: the state of the parts whose
// state the computation shows (motor, bell, diode, flask), the multimeter's
// dial as it reads on the chosen range.

#include "editing/area_descriptions.h"

#include <gtest/gtest.h>

#include <set>

#include "compute/compute_circuit.h"
#include "compute/experiment_fixture.h"
#include "editing/editing_fixture.h"
#include "model/numbers.h"
#include "support/multimeter_setting.h"

namespace amp::test_support {
namespace {

class Descriptions : public EditingTest {
 protected:
  const ItemDescription said(std::size_t i) const {
    return describe_area_item(state, {AreaItemKind::Part, i});
  }
};

// 电源1 (6 V) closed through the part, entering by its "∧" unless reversed,
// with a resistor where the part alone would short the source; or the part
// lying unwired beside the source.
enum class Wired { Forward, Reversed, Not };
test::Experiment loop_through(std::string_view type_key, Wired wired) {
  test::Experiment e;
  e.add("电源");
  const std::string part = e.at(e.add(type_key)).name;
  const std::string tail = type_key == "二极管" ? e.at(e.add("电阻")).name : "";
  if (wired == Wired::Not) return e;
  const bool reversed = wired == Wired::Reversed;
  e.wire("电源1∧", part + (reversed ? "∨" : "∧"));
  const std::string back = part + (reversed ? "∧" : "∨");
  if (tail.empty()) {
    e.wire(back, "电源1∨");
  } else {
    e.wire(back, tail + "∧");
    e.wire(tail + "∨", "电源1∨");
  }
  return e;
}

TEST(PartStates, AreSaidAsTheComputationShowsThem) {
  const struct {
    const char* type_key;
    Wired wired;
    const char* said;
  } cases[] = {
      {"电动机", Wired::Forward, "顺时针转动"},
      {"电动机", Wired::Reversed, "反时针转动"},
      {"电动机", Wired::Not, "不转"},
      {"电铃", Wired::Forward, "在响"},
      {"电铃", Wired::Not, "不响"},
      {"二极管", Wired::Forward, "导通"},
      {"二极管", Wired::Reversed, "截止"},
      {"电热烧瓶", Wired::Forward, "正在加热"},
      {"电热烧瓶", Wired::Not, "未加热"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type_key) + " " + c.said);
    test::Experiment e = loop_through(c.type_key, c.wired);
    test::RecordingObserver view;
    compute_circuit(e.state, view);
    AppState state;
    static_cast<GlobalState&>(state) = e.state;
    const ItemDescription d = describe_area_item(state, {AreaItemKind::Part, 2});
    EXPECT_EQ(d.state, c.said);
    EXPECT_NE(d.name.find(c.said), std::string::npos) << d.name;
  }
}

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
      {6, 225.0, 90.0, 1e5, "指针在刻度数字以外，无法读数，指针已调零，欧姆调零已调好"},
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
    set_multimeter(meter, c.selector, c.rest, c.knob, c.measured);
    const ItemDescription d = said(m);
    EXPECT_EQ(d.value, c.value);
    EXPECT_TRUE(d.name.ends_with(c.value)) << d.name;
  }
}

// Each of the selector's twenty positions is told in words of its own, the
// five alternating-voltage ranges by their order.
TEST_F(Descriptions, EverySelectorPositionIsToldApart) {
  const std::size_t m = add("多用表", 600, 150);
  std::set<std::string> told;
  for (int selector = 1; selector <= 20; ++selector) {
    component(m).word4 = selector;
    told.insert(part_quantity_words(state, component(m)));
  }
  EXPECT_EQ(told.size(), 20u);
  component(m).word4 = 1;
  EXPECT_EQ(part_quantity_words(state, component(m)), "OFF挡");
  component(m).word4 = 11;
  EXPECT_EQ(part_quantity_words(state, component(m)), "交流电压第5挡");
}

}  // namespace
}  // namespace amp::test_support
