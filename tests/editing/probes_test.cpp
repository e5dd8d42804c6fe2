// The multimeter's probes: picking one up by its rod, putting it down on a
// terminal, a free wire end or the other tip, and what moving a touched part
// does to the probe wires; the same placed from the probe chooser's lists.

#include <gtest/gtest.h>

#include "editing/area_descriptions.h"
#include "editing/attached_wires.h"
#include "editing/editing_fixture.h"
#include "editing/lesson_guard.h"
#include "editing/probe_choices.h"
#include "editing/probe_put_down.h"
#include "editing/terminal_hit_test.h"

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

  // Nor does dragging the meter, which lifts both probes, free it: the meter stays.
  const Point corner{meter().x, meter().y};
  press(600, 150);
  ASSERT_EQ(state.component_drag, 1);
  move(640, 170);
  release(640, 170);
  EXPECT_EQ(wire_at(1).end_b, kProbe2Terminal);
  EXPECT_EQ(tip(2), free_end);
  EXPECT_EQ((Point{meter().x, meter().y}), corner);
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

// One probe put somewhere, by the chooser and by the mouse: on a terminal of
// part `part` (the mouse pressing `aside` from its anchor), on the other
// probe's tip, or off (the mouse pressing its resting place).
struct Placing {
  int probe;
  ProbeSpot spot;
  std::size_t part = 0;
  std::string_view mark = "";
  int post = kPostNone;
  Point aside{};
};

class ProbesByKeys : public Probes {
 protected:
  void SetUp() override {
    Probes::SetUp();
    place("流表双", 300, 600);
    state.current_tool = BoardTool{};
  }
  Point mouse_point(const Placing& p) const {
    switch (p.spot) {
      case ProbeSpot::Terminal: {
        const Point anchor = terminal_with_mark(component(p.part), p.mark, p.post)->anchor;
        return {anchor.x + p.aside.x, anchor.y + p.aside.y};
      }
      case ProbeSpot::OtherTip:
        return tip(p.probe == 1 ? 2 : 1);
      case ProbeSpot::Off:
        break;
    }
    return probe_rest_tip(meter(), p.probe);
  }
  // The chooser's row for the placing, as Enter on it places the probe.
  void choose(const Placing& p) {
    const ProbeChoices choices = probe_choices(state);
    for (const ProbePlace& place : choices.places) {
      const TerminalHit& hit = place.terminal;
      if (place.spot == p.spot &&
          (p.spot != ProbeSpot::Terminal ||
           (hit.terminal == component(p.part).name + std::string(p.mark) && hit.post == p.post)))
        return place_probe(context, p.probe, place);
    }
    ADD_FAILURE() << "no place for probe " << p.probe << " at " << p.mark;
  }
  // What the probes leave on the board: the wires, the tips and the posts the meters took.
  struct Touched {
    OneBased<WireRecord> wires;
    Point red, black;
    int ammeter_post;
    bool operator==(const Touched&) const = default;
    friend void PrintTo(const Touched& t, std::ostream* out) {
      for (const WireRecord& w : t.wires) *out << "[" << w.end_a << "—" << w.end_b << "] ";
      *out << "red (" << t.red.x << ", " << t.red.y << ") black (" << t.black.x << ", " << t.black.y
           << ") ammeter post " << t.ammeter_post;
    }
  };
  Touched touched() const {
    Touched t{state.experiment_wires, tip(1), tip(2), component(3).word4};
    for (WireRecord& w : t.wires) w.id = 0;  // the editor's, which each run gives afresh
    return t;
  }
};

TEST_F(ProbesByKeys, TheChooserLeavesTheBoardTheMouseLeaves) {
  const std::size_t lamp = 2, ammeter = 3;
  struct Case {
    const char* description;
    std::vector<Placing> placings;
  };
  const Case cases[] = {
      {"red on the lamp's left post", {{1, ProbeSpot::Terminal, lamp, "∧"}}},
      {"black and then red on one post, the mouse clear of the black tip",
       {{2, ProbeSpot::Terminal, lamp, "∨"}, {1, ProbeSpot::Terminal, lamp, "∨", kPostNone, {10, 10}}}},
      {"the tips shorted, then black taken to the lamp",
       {{1, ProbeSpot::OtherTip}, {2, ProbeSpot::Terminal, lamp, "∧"}}},
      {"red moved from post to post",
       {{1, ProbeSpot::Terminal, lamp, "∧"}, {1, ProbeSpot::Terminal, lamp, "∨"}}},
      {"red lifted off the lamp", {{1, ProbeSpot::Terminal, lamp, "∧"}, {1, ProbeSpot::Off}}},
      {"the ammeter's 3 A post refused beside the 0.6 A post the black probe took",
       {{2, ProbeSpot::Terminal, ammeter, "∧", kPostLow}, {1, ProbeSpot::Terminal, ammeter, "∧", kPostHigh}}},
      {"the ammeter's minus post and its 3 A post",
       {{2, ProbeSpot::Terminal, ammeter, "∨", kPostMinus},
        {1, ProbeSpot::Terminal, ammeter, "∧", kPostHigh}}},
  };
  const ExperimentRecords start = state.experiment_records();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description);
    state.experiment_records() = start;
    for (const Placing& p : c.placings) carry(p.probe, mouse_point(p));
    const Touched by_mouse = touched();
    state.experiment_records() = start;
    for (const Placing& p : c.placings) choose(p);
    EXPECT_EQ(touched(), by_mouse);
    EXPECT_EQ(state.probe_state, 0);
  }
}

// The chooser and the meter's description name each probe with what it
// touches; lifted, a probe is put where nothing lies, clear of a wire end
// left at its resting place.
TEST_F(ProbesByKeys, TheProbesAreNamedByWhatTheyTouchAndLiftedOntoNothing) {
  choose({1, ProbeSpot::Terminal, 2, "∧"});
  EXPECT_EQ(probe_choices(state).probes, (std::vector<std::string>{"红表笔接L1左接线柱", "黑表笔，未接触"}));
  // The meter itself tells the reader so.
  EXPECT_EQ(describe_area_item(state, {AreaItemKind::Part, 1}).description, "红表笔接L1左接线柱");
  const Point rest = probe_rest_tip(meter(), 1);
  state.current_tool = BoardTool{Tool::Wire};
  click(kLampUp.x + 106, kLampUp.y);  // the lamp's right post
  click(rest.x, rest.y);              // a free end where the red probe rests
  right_click(rest.x, rest.y);        // ends the wire there
  state.current_tool = BoardTool{};
  ASSERT_FALSE(state.wire_in_progress);
  ASSERT_EQ(state.experiment_wires.back().points.back(), rest);
  ASSERT_EQ(state.experiment_wires.back().end_b, "");
  const OneBased<Point> points = state.experiment_wires.back().points;
  choose({1, ProbeSpot::Off});
  EXPECT_FALSE(has_wire(kProbe1Terminal, "电灯1∧"));
  ASSERT_EQ(state.experiment_wires.size(), 1u);
  EXPECT_EQ(wire_at(1).end_b, "") << "the free end is left free";
  EXPECT_EQ(wire_at(1).points, points);
  EXPECT_NE(tip(1), rest);
  EXPECT_EQ(probe_choices(state).probes.front(), "红表笔，未接触");
}

}  // namespace
}  // namespace amp::test_support
