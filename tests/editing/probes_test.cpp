// The multimeter's probes: picking one up by its rod, putting it down on a
// terminal, a free wire end or the other tip, and what moving a touched part
// does to the probe wires.

#include <gtest/gtest.h>

#include "editing/attached_wires.h"
#include "editing/editing_fixture.h"
#include "editing/lesson_guard.h"

namespace amp::test_support {
namespace {

// Multimeter corner (530, 24): probe 1 tip (529, 372), probe 2 tip (607, 372).
// Lamp corner (123, 243): "∧" at (145, 339), "∨" at (251, 339).
constexpr Point kTip1{529, 372}, kTip2{607, 372};
constexpr Point kLampUp{145, 339};

class Probes : public EditingTest {
 protected:
  void SetUp() override {
    place("多用表", 600, 150);
    place("电灯", 200, 300);
    state.current_tool = BoardTool{};
  }
  const ComponentRecord& meter() const { return component(1); }
  Point tip(int probe) const {
    return probe == 1 ? Point{meter().red_probe_x, meter().red_probe_y}
                      : Point{meter().black_probe_x, meter().black_probe_y};
  }
  // A press on the rod 20 px up the axis from the tip, then one on the target.
  void carry(int probe, Point to) {
    const Point t = tip(probe);
    click(probe == 1 ? t.x + 20 : t.x - 20, t.y - 20);
    ASSERT_EQ(state.probe_state, probe);
    click(to.x, to.y);
    EXPECT_EQ(state.probe_state, 0);
  }
  bool has_wire(std::string_view a, std::string_view b) const {
    for (const WireRecord& w : state.experiment_wires)
      if ((w.end_a == a && w.end_b == b) || (w.end_a == b && w.end_b == a)) return true;
    return false;
  }
};

TEST_F(Probes, RodIsHitBetween12And80PixelsFromTheTip) {
  struct Case {
    int probe;
    int d;
    int expected;
  };
  for (const Case c : {Case{1, 11, 0}, Case{1, 12, 1}, Case{1, 80, 1}, Case{1, 81, 0}, Case{2, 12, 0},
                       Case{2, 13, 2}, Case{2, 80, 2}, Case{2, 81, 0}}) {
    const Point t = c.probe == 1 ? kTip1 : kTip2;
    const int x = c.probe == 1 ? t.x + c.d : t.x - c.d;
    EXPECT_EQ(hit_test_probe_rod(state, 1, x, t.y - c.d), c.expected) << "probe " << c.probe << " at " << c.d;
  }
}

TEST_F(Probes, WhereTheRodsCrossProbeOneWins) {
  auto& m = state.experiment_components.at(1);
  m.black_probe_x = m.red_probe_x + 80;  // rods cross 40 px up, 40 px right of tip 1
  EXPECT_EQ(hit_test_probe_rod(state, 1, m.red_probe_x + 40, m.red_probe_y - 40), 1);
}

TEST_F(Probes, ProbesShortedTipToTip) {
  carry(1, kTip2);
  EXPECT_EQ(tip(1), kTip2);
  EXPECT_TRUE(has_wire(kProbe1Terminal, kProbe2Terminal));
  // Picking probe 2 up and putting it on the lamp leaves the short behind it.
  carry(2, kLampUp);
  EXPECT_EQ(tip(2), kLampUp);
  EXPECT_FALSE(has_wire(kProbe1Terminal, kProbe2Terminal));
  EXPECT_TRUE(has_wire(kProbe2Terminal, "电灯1∧"));
}

TEST_F(Probes, ProbeOnAFreeWireEndWritesItsTerminalIntoIt) {
  state.current_tool = BoardTool{Tool::Wire};
  click(kLampUp.x, kLampUp.y);
  click(300, 480);  // a free end
  state.current_tool = BoardTool{};
  ASSERT_EQ(state.experiment_wires.size(), 1u);
  const Point free_end = wire_at(1).points.back();
  carry(2, {free_end.x + 5, free_end.y - 5});
  EXPECT_EQ(wire_at(1).end_b, kProbe2Terminal);
  EXPECT_EQ(tip(2), free_end);
  EXPECT_EQ(state.experiment_wires.size(), 1u);  // no probe wire besides
}

// Under the wires lock a probe still touches terminals, but fastens no drawn
// wire's end and frees none fastened to its tip.
TEST_F(Probes, LeaveTheDrawnWiresAsTheyAreUnderTheWiresLock) {
  state.current_tool = BoardTool{Tool::Wire};
  click(kLampUp.x, kLampUp.y);
  click(300, 480);  // a free end
  state.current_tool = BoardTool{};
  const Point free_end = wire_at(1).points.back();
  Lesson lesson;
  lesson.locks.wires = true;
  begin_lesson(state, lesson);
  carry(2, {free_end.x + 5, free_end.y - 5});
  EXPECT_EQ(wire_at(1).end_b, "");
  carry(1, {251, 339});  // the lamp's "∨"
  EXPECT_TRUE(has_wire(kProbe1Terminal, "电灯1∨"));

  // Fastened before the lock, the wire keeps the probe.
  state.lesson_progress = {};
  carry(2, {free_end.x + 5, free_end.y - 5});
  ASSERT_EQ(wire_at(1).end_b, kProbe2Terminal);
  begin_lesson(state, lesson);
  const Point t = tip(2);
  click(t.x - 20, t.y - 20);
  click(400, 500);
  EXPECT_EQ(state.probe_state, 0);
  EXPECT_EQ(wire_at(1).end_b, kProbe2Terminal);
  EXPECT_EQ(tip(2), free_end);
}

TEST_F(Probes, DraggedPartLiftsTheProbeAndBreaksItsWire) {
  carry(2, kLampUp);
  ASSERT_TRUE(has_wire(kProbe2Terminal, "电灯1∧"));
  press(180, 300);  // the lamp's body
  ASSERT_EQ(state.component_drag, 1);
  move(200, 300);
  EXPECT_EQ(tip(2), (Point{kLampUp.x, kLampUp.y - 20}));
  EXPECT_FALSE(has_wire(kProbe2Terminal, "电灯1∧"));
  move(260, 330);  // later moves leave the probe where it is
  EXPECT_EQ(tip(2), (Point{kLampUp.x, kLampUp.y - 20}));
  release(260, 330);
}

TEST_F(Probes, BothProbesOnTheDraggedTerminalRiseAndSpread) {
  carry(1, kLampUp);
  carry(2, {kLampUp.x + 10, kLampUp.y + 10});  // on the terminal, clear of the other tip
  ASSERT_EQ(tip(1), tip(2));
  ASSERT_FALSE(has_wire(kProbe1Terminal, kProbe2Terminal));
  press(220, 290);  // the lamp's body, clear of the probes' rods
  ASSERT_EQ(state.component_drag, 1);
  move(240, 290);
  EXPECT_EQ(tip(1), (Point{kLampUp.x + 20, kLampUp.y - 20}));
  EXPECT_EQ(tip(2), (Point{kLampUp.x - 20, kLampUp.y - 40}));
  EXPECT_TRUE(state.experiment_wires.empty());
  release(240, 290);
}

}  // namespace
}  // namespace amp::test_support
