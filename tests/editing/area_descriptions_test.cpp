// What the screen reader is told of a part: the state of the parts whose
// state the computation shows (motor, bell, diode, flask), the multimeter's
// dial as it reads on the chosen range.

#include "editing/area_descriptions.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <set>
#include <string_view>
#include <vector>

#include "compute/compute_circuit.h"
#include "compute/experiment_fixture.h"
#include "editing/area_accessibility.h"
#include "editing/editing_fixture.h"
#include "editing/terminal_hit_test.h"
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
    told.insert(part_quantity_words(BoardLinks(state), component(m)));
  }
  EXPECT_EQ(told.size(), 20u);
  component(m).word4 = 1;
  EXPECT_EQ(part_quantity_words(BoardLinks(state), component(m)), "OFF挡");
  component(m).word4 = 11;
  EXPECT_EQ(part_quantity_words(BoardLinks(state), component(m)), "交流电压第5挡");
}

}  // namespace
}  // namespace amp::test_support

namespace amp::test_support {
namespace {

// Random boards: parts of kinds with two, three and four terminals (a
// rheostat's slider tells whether its ends are wired), a part whose name
// another takes too, and wires between random terminals, free ends, both
// ends at one terminal.
class BoardIndex : public EditingTest {
 protected:
  void random_board(unsigned seed) {
    std::mt19937 random(seed);
    const auto below = [&](std::size_t n) {
      return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    constexpr std::string_view kKinds[] = {"电源", "电灯", "变阻器", "电阻", "开关", "流表双", "多用表"};
    for (int k = 0; k < 8; ++k)
      add(kKinds[below(std::size(kKinds))], 200 * k, 120 * static_cast<int>(below(4)));
    ComponentRecord twin = component(1 + below(state.experiment_components.size()));
    twin.x += 40;
    state.experiment_components.push_back(twin);
    std::vector<std::string> ends = {""};
    for (const ComponentRecord& part : state.experiment_components)
      for (const TerminalHit& hit : terminals_of(part)) ends.push_back(hit.terminal);
    for (int k = 0; k < 14; ++k) {
      WireRecord w;
      w.end_a = ends[below(ends.size())];
      w.end_b = below(6) == 0 ? w.end_a : ends[below(ends.size())];
      w.points = {Point{10 * k, 5}, Point{10 * k + 50, 300}};
      state.experiment_wires.push_back(w);
    }
    terminals = ends;
  }
  std::vector<std::string> terminals;
};

// The index against scanning every part and every wire, as a single
// description once did.
TEST_F(BoardIndex, FindsWhatScanningTheBoardFinds) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    state = AppState{};
    random_board(seed);
    const BoardLinks links(state);
    for (const std::string& terminal : terminals) {
      std::vector<std::string_view> scanned;
      for (const WireRecord& w : state.experiment_wires) {
        if (w.end_a == terminal) scanned.push_back(w.end_b);
        if (w.end_b == terminal) scanned.push_back(w.end_a);
      }
      EXPECT_EQ(links.far_ends(terminal), scanned) << seed << " " << terminal;
    }
    for (const ComponentRecord& part : state.experiment_components)
      EXPECT_EQ(links.part_named(part.name),
                &component(position_named(state.experiment_components, part.name)));
    EXPECT_EQ(links.part_named("电灯99"), nullptr);
  }
}

// Every item read at once, as an input's confirmation reads them, against
// each asked for alone by its identity, as the screen reader asks.
TEST_F(BoardIndex, ReadsEveryItemAsEachIsReadAlone) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    state = AppState{};
    random_board(seed);
    test::RecordingObserver view;
    compute_circuit(state, view);  // the meters' readings and the lamps' states in the names
    const std::unique_ptr<ReadableItems> items = experiment_items(state);
    const std::vector<ReadItem> read = items->read_every_item();
    const std::vector<AreaFocus> identities = items->items();
    ASSERT_EQ(read.size(), identities.size());
    for (std::size_t k = 0; k < read.size(); ++k) {
      EXPECT_EQ(read[k].identity, identities[k]);
      EXPECT_EQ(read[k].description, items->describe(identities[k]))
          << seed << " " << read[k].description.name;
      EXPECT_EQ(read[k].box, items->box(identities[k]));
    }
  }
}

}  // namespace
}  // namespace amp::test_support
