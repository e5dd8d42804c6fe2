// The current animation: the paths the current runs along in an experiment,
// where the dots stand on them as time goes on, and the frame the canvas
// shows with the animation off.

#include "view/current_dots.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QScrollBar>
#include <cmath>
#include <map>

#include "assets/catalogue.h"
#include "assets/picture_tables.h"
#include "assets/probe_leads.h"
#include "compute/compute_circuit.h"
#include "compute/experiment_fixture.h"
#include "platform/control_names.h"
#include "platform/image_canvas.h"
#include "platform/painter_rules.h"
#include "platform/qt_string.h"
#include "support/fake_services.h"
#include "support/null_window_controls.h"
#include "view/component_drawing.h"
#include "view/current_dot_layer.h"
#include "view/experiment_renderer.h"
#include "view/meter_drawing.h"
#include "view/qt_experiment_surface.h"

namespace amp {
namespace {

using test::Experiment;

// A wire from `a` to `b` drawn straight from (x, 0) down to (x, 100).
void wire_at(Experiment& e, const std::string& a, const std::string& b, int x) {
  e.wire(a, b);
  e.state.experiment_wires.back().points = OneBased<Point>{{x, 0}, {x, 100}};
}

// The experiment of `e` with the multimeter's leads as the program draws them.
AppState drawn_state(const Experiment& e) {
  AppState state;
  static_cast<GlobalState&>(state) = e.state;
  for (const int d : red_lead_offsets_at_rest()) state.red_lead_offsets.push_back(d);
  for (const int d : black_lead_offsets_at_rest()) state.black_lead_offsets.push_back(d);
  return state;
}

std::vector<CurrentPath> paths_in(const Experiment& e, const ElementResults& results) {
  const AppState state = drawn_state(e);
  return current_paths(state, current_flows(state, results));
}

// The path that starts or ends at (x, 0)-(x, 100), or none.
const CurrentPath* path_on(const std::vector<CurrentPath>& paths, int x) {
  for (const CurrentPath& p : paths)
    if (p.points.size() == 2 && p.points.front().x == x && p.points.back().x == x) return &p;
  return nullptr;
}

TEST(CurrentPaths, FollowTheLoopAndLeaveTheDeadBranchAlone) {
  // 电源1∧ -x=10-> 开关1 (closed) -x=20-> 电灯1 -x=30-> 电源1∨, and 电灯2
  // hanging from 电灯1∨ by one wire (x=40): a dead branch.
  Experiment e;
  e.add("电源");
  e.add("开关");
  e.add("电灯");
  e.add("电灯");
  e.named("开关1").word4 = 1;
  wire_at(e, "电源1∧", "开关1∧", 10);
  wire_at(e, "开关1∨", "电灯1∧", 20);
  wire_at(e, "电源1∨", "电灯1∨", 30);
  wire_at(e, "电灯1∨", "电灯2∧", 40);
  const ElementResults results = e.solve();
  const std::vector<CurrentPath> paths = paths_in(e, results);

  // Down wire 10 and wire 20, up wire 30 back to the source's "∨" end.
  const CurrentPath* out = path_on(paths, 10);
  const CurrentPath* on = path_on(paths, 20);
  const CurrentPath* back = path_on(paths, 30);
  ASSERT_TRUE(out && on && back);
  EXPECT_EQ(out->points.front().y, 0);
  EXPECT_EQ(on->points.front().y, 0);
  EXPECT_EQ(back->points.front().y, 100);
  EXPECT_EQ(path_on(paths, 40), nullptr) << "no current into the dead branch";
  // One current all round the loop: one speed.
  EXPECT_NEAR(out->speed, on->speed, 1e-9);
  EXPECT_NEAR(out->speed, back->speed, 1e-9);
  // Through the closed switch (10,100) -> (20,0), the lamp (20,100) ->
  // (30,100) and the source, "∨" (30,0) to "∧" (10,0); nothing through 电灯2.
  const auto through = [&](Point from, Point to) {
    return std::count_if(paths.begin(), paths.end(), [&](const CurrentPath& p) {
      return p.points.size() == 2 && p.points.front() == from && p.points.back() == to;
    });
  };
  EXPECT_EQ(through({10, 100}, {20, 0}), 1);
  EXPECT_EQ(through({20, 100}, {30, 100}), 1);
  // The source (a dry cell) passes below its print on the way.
  EXPECT_EQ(std::count_if(paths.begin(), paths.end(),
                          [&](const CurrentPath& p) {
                            return p.points.size() == 4 && p.points.front() == Point{30, 0} &&
                                   p.points.back() == Point{10, 0};
                          }),
            1);
  EXPECT_EQ(paths.size(), 6u);

  // Dragged, as a redraw between computations sees it: the paths follow
  // the wires as they lie now, with the currents of the last computation.
  AppState dragged = drawn_state(e);
  const std::vector<CurrentFlow> flows = current_flows(dragged, results);
  dragged.experiment_wires[2].points = OneBased<Point>{{25, 0}, {25, 100}};
  const std::vector<CurrentPath> moved = current_paths(dragged, flows);
  ASSERT_NE(path_on(moved, 25), nullptr);
  EXPECT_EQ(path_on(moved, 20), nullptr);
  EXPECT_NEAR(path_on(moved, 25)->speed, on->speed, 1e-9);

  // Opened, the switch stops every dot.
  e.named("开关1").word4 = 0;
  EXPECT_TRUE(paths_in(e, e.solve()).empty());
}

TEST(CurrentPaths, AShortCircuitRacesAtTheCap) {
  Experiment e;
  e.add("电源");
  e.add("电灯");
  wire_at(e, "电源1∧", "电源1∨", 10);
  wire_at(e, "电灯1∧", "电源1∨", 20);  // a lamp on one end only
  const std::vector<CurrentPath> paths = paths_in(e, e.solve());
  ASSERT_TRUE(e.state.short_circuit);
  const CurrentPath* wire = path_on(paths, 10);
  ASSERT_NE(wire, nullptr);
  EXPECT_EQ(wire->speed, kShortCircuitDots);
  EXPECT_EQ(wire->points.front().y, 0) << "out of the source's positive end";
  EXPECT_EQ(path_on(paths, 20), nullptr);
}

TEST(CurrentPaths, TheMultimetersProbesAndLeadsCarryItsCurrent) {
  // 电源1∧ -x=10-> 电阻1; the red probe on 电阻1∨ and the black one on
  // 电源1∨ (or on nothing): the meter closes the loop.
  struct Case {
    const char* what;
    int selector;
    bool black_probe_on;
    bool carries;
  };
  const Case cases[] = {
      {"on a current range", 18, true, true},
      {"on a voltage range: next to no current", 14, true, false},
      {"the black probe open", 18, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Experiment e;
    e.add("电源");
    e.add("电阻");
    e.add("多用表");
    ComponentRecord& meter = e.named("多用表1");
    meter.word4 = c.selector;
    meter.x = 300;
    meter.y = 10;
    meter.red_probe_x = 200;
    meter.red_probe_y = 400;
    meter.black_probe_x = 260;
    meter.black_probe_y = 420;
    wire_at(e, "电源1∧", "电阻1∧", 10);
    e.wire("多用表1∧", "电阻1∨");
    e.state.experiment_wires.back().points = {};
    if (c.black_probe_on) {
      e.wire("多用表1∨", "电源1∨");
      e.state.experiment_wires.back().points = {};
    }
    const std::vector<CurrentPath> paths = paths_in(e, e.solve());
    // The leads are the paths of many points.
    const auto lead_at = [&](Point tip) {
      return std::find_if(paths.begin(), paths.end(), [&](const CurrentPath& path) {
        return path.points.size() > 10 && (path.points.front() == tip || path.points.back() == tip);
      });
    };
    const auto red = lead_at({200, 400});
    const auto black = lead_at({260, 420});
    if (!c.carries) {
      EXPECT_EQ(red, paths.end());
      EXPECT_EQ(black, paths.end());
      continue;
    }
    ASSERT_NE(red, paths.end());
    ASSERT_NE(black, paths.end());
    // In at the red tip, along the red lead up to its socket on the body;
    // down the black lead from its socket and out at the black tip.
    const AppState drawn = drawn_state(e);
    const ProbeLead red_lead = probe_lead(drawn, 1);
    const ProbeLead black_lead = probe_lead(drawn, 2);
    EXPECT_EQ(red->points.front(), (Point{200, 400}));
    EXPECT_EQ(red->points.back(), red_lead.points.front());
    EXPECT_EQ(red->points.size(), red_lead.points.size() + 1);
    EXPECT_EQ(black->points.front(), black_lead.points.front());
    EXPECT_EQ(black->points.back(), (Point{260, 420}));
    // The meter's current is the loop's: the wire's speed.
    const CurrentPath* wire = path_on(paths, 10);
    ASSERT_NE(wire, nullptr);
    EXPECT_EQ(red->speed, wire->speed);
    EXPECT_EQ(black->speed, wire->speed);
    // The resistor runs from its wire's end to the red tip, where the probe
    // touches its "∨" end.
    EXPECT_TRUE(std::any_of(paths.begin(), paths.end(), [](const CurrentPath& p) {
      return p.points.front() == Point{10, 100} && p.points.back() == Point{200, 400};
    }));
    // The electrons' dots run the other way: out of the red tip.
    for (const int animation : {kCurrentAnimationConventional, kCurrentAnimationElectrons}) {
      std::vector<Point> before;
      std::vector<Point> after;
      const std::vector<CurrentPath> lead{*red};
      place_dots(lead, animation, 0.0, before);
      place_dots(lead, animation, 0.02, after);
      ASSERT_FALSE(before.empty());
      const auto nearest_tip = [](const std::vector<Point>& dots) {
        double best = 1e9;
        for (const Point& d : dots) best = std::min(best, std::hypot(d.x - 200.0, d.y - 400.0));
        return best;
      };
      if (animation == kCurrentAnimationConventional)
        EXPECT_GT(nearest_tip(after), nearest_tip(before)) << "moving away from the tip";
      else
        EXPECT_LT(nearest_tip(after), nearest_tip(before)) << "moving towards the tip";
    }
  }
}

TEST(CurrentPaths, DotsThroughDryCellsKeepOffTheirPrint) {
  // A row of one to four dry cells either way round, wired post to post
  // through a resistor. The print's boxes are found on the cells' picture:
  // the white "1.5V" and the red "+" on each cell.
  for (int cells = 1; cells <= 4; ++cells)
    for (const int polarity : {0, 1}) {
      SCOPED_TRACE(testing::Message() << cells << " cells, polarity " << polarity);
      Experiment e;
      e.add("电源");
      e.add("电阻");
      ComponentRecord& source = e.named("电源1");
      source.word4 = cells;
      source.word5 = polarity;
      source.x = 100;
      source.y = 200;
      const int right = 100 + 72 * cells;
      e.wire("电源1∧", "电阻1∧");
      e.state.experiment_wires.back().points = {{100, 217}, {100, 100}};
      e.wire("电阻1∨", "电源1∨");
      e.state.experiment_wires.back().points = {{right, 100}, {right, 217}};
      const std::vector<CurrentPath> paths = paths_in(e, e.solve());
      ASSERT_FALSE(paths.empty());

      const QImage picture = paint_dry_cells(cells - 1, polarity, QSize(72 * cells, 34));
      std::vector<QRect> print;
      for (int k = 0; k < cells; ++k) {
        QRect white;
        QRect red;
        for (int y = 0; y < picture.height(); ++y)
          for (int x = 72 * k + 9; x < 72 * k + 63; ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (c.red() > 180 && c.green() > 180 && c.blue() > 180) white |= QRect(x, y, 1, 1);
            if (c.red() > 150 && c.green() < 80 && c.blue() < 80) red |= QRect(x, y, 1, 1);
          }
        ASSERT_FALSE(white.isEmpty());
        ASSERT_FALSE(red.isEmpty());
        print.push_back(white.translated(100, 200));
        print.push_back(red.translated(100, 200));
      }
      int on_cells = 0;
      for (double seconds = 0.0; seconds < 1.0; seconds += 0.01) {
        std::vector<Point> dots;
        place_dots(paths, kCurrentAnimationConventional, seconds, dots);
        for (const Point& d : dots) {
          const QRect dot(d.x - kDotRadius, d.y - kDotRadius, 2 * kDotRadius + 1, 2 * kDotRadius + 1);
          for (const QRect& box : print) ASSERT_FALSE(dot.intersects(box)) << d.x << "," << d.y;
          if (d.x > 110 && d.x < right - 10 && d.y > 200 && d.y < 234) ++on_cells;
        }
      }
      EXPECT_GT(on_cells, 0) << "the dots still run through the cells";
    }
}

TEST(CurrentPaths, TheLoopRunsOnThroughANeedleMeter) {
  // 电源1∧ -> the meter's "∧" post; its "∨" post -> 电阻1 by a wire that
  // leaves along the meter's body; 电阻1∨ -> 电源1∨. An ideal ammeter is a
  // link of the circuit, an ammeter with a resistance an element of it.
  for (const char* key : {"流表双", "流表单"}) {
    SCOPED_TRACE(key);
    Experiment e;
    e.add("电源");
    e.add(key);
    e.add("电阻");
    ComponentRecord& meter = e.state.experiment_components.at(2);
    meter.x = 100;
    meter.y = 0;
    meter.resistance = 0.5;
    const Point up{100 + kMeterRightPostX, kMeterPostsY};
    const Point down{100 + kMeterLeftPostX, kMeterPostsY};
    e.wire("电源1∧", meter.name + "∧");
    e.state.experiment_wires.back().points = {{300, 300}, up};
    e.wire(meter.name + "∨", "电阻1∧");
    e.state.experiment_wires.back().points = {down, {60, kMeterPostsY}, {60, 300}};
    e.wire("电阻1∨", "电源1∨");
    e.state.experiment_wires.back().points = {{60, 380}, {300, 380}};
    AppState state = drawn_state(e);
    load_picture_sets(state);
    const std::vector<CurrentPath> paths = current_paths(state, current_flows(state, e.solve()));

    // In at one post and out of the other.
    EXPECT_TRUE(std::any_of(paths.begin(), paths.end(), [&](const CurrentPath& p) {
      return p.points.front() == up && p.points.back() == down;
    }));
    // Nothing of the meter's picture stays over a dot on that path or on
    // the wire that runs along its body.
    ImageCanvas cover(400, 400, kDotsUncovered);
    draw_scene_over_dots(state, cover);
    ASSERT_FALSE(cover.blank()) << "the meter covers the dots elsewhere";
    std::vector<Point> dots;
    for (double seconds = 0.0; seconds < 1.0; seconds += 0.03)
      place_dots(paths, kCurrentAnimationConventional, seconds, dots);
    int over_the_meter = 0;
    for (const Point& dot : dots) {
      if (dot.x < meter.x || dot.x >= meter.x + 149 || dot.y < meter.y || dot.y >= meter.y + 180) continue;
      ++over_the_meter;
      for (int dy = -kDotRadius; dy <= kDotRadius; ++dy)
        for (int dx = -kDotRadius; dx <= kDotRadius; ++dx)
          if (dx * dx + dy * dy <= kDotRadius * kDotRadius) {
            ASSERT_EQ(cover.pixel(dot.x + dx, dot.y + dy), kDotsUncovered) << dot.x << "," << dot.y;
          }
    }
    EXPECT_GT(over_the_meter, 10);
    // Wired on "−" and the high-range post, the dots leave the low-range post alone.
    const Point low_post{meter.x + (kMeterLeftPostX + kMeterRightPostX) / 2, kMeterPostsY};
    for (const Point& dot : dots) {
      if (std::string_view(key) != "流表双") break;
      ASSERT_GT(std::hypot(dot.x - low_post.x, dot.y - low_post.y), 10.0 + kDotRadius)
          << dot.x << "," << dot.y;
    }
  }
}

// The rheostat's current runs along its bar, slider and coil, from the
// posts that are wired, never straight across from post to post.
TEST(CurrentPaths, ARheostatsDotsRunAlongBarSliderAndCoil) {
  struct Case {
    const char* in;
    const char* out;
  };
  // The posts: 左∧ and 右∨ on the coil, 左∨ and 右∧ on the bar.
  for (const Case& c : {Case{"左∧", "右∧"}, Case{"左∧", "左∨"}, Case{"右∨", "左∨"}, Case{"左∧", "右∨"}}) {
    SCOPED_TRACE(std::string(c.in) + " " + c.out);
    Experiment e;
    e.add("电源");
    e.add("变阻器");
    ComponentRecord& rheostat = e.state.experiment_components.at(2);
    rheostat.x = 100;
    rheostat.y = 100;
    rheostat.word4 = 50;
    const std::string name = rheostat.name;
    e.wire("电源1∧", name + c.in);
    e.wire(name + c.out, "电源1∨");
    AppState state = drawn_state(e);
    // The wires end on the posts; the source lies far off.
    const std::map<std::string, Point> posts{
        {"左∨", {109, 112}}, {"右∧", {300, 112}}, {"左∧", {148, 156}}, {"右∨", {260, 156}}};
    state.experiment_wires[1].points = OneBased<Point>{{0, 400}, posts.at(c.in)};
    state.experiment_wires[2].points = OneBased<Point>{posts.at(c.out), {10, 400}};
    const std::vector<CurrentPath> paths = current_paths(state, current_flows(state, e.solve()));

    const int slider = 100 + 50 + 55;
    bool down_the_slider = false;
    for (const CurrentPath& path : paths)
      for (std::size_t i = 1; i < path.points.size(); ++i) {
        const Point a = path.points[i - 1], b = path.points[i];
        const auto on_rheostat = [](Point p) { return p.x >= 100 && p.x <= 310 && p.y >= 100 && p.y <= 174; };
        if (!on_rheostat(a) || !on_rheostat(b)) continue;  // the wires and the source
        down_the_slider |= a.x == slider && b.x == slider;
        // Along the bar (y 112), the coil (y 144), the slider, or a coil's strap to its post.
        const bool along = (a.y == b.y && (a.y == 112 || a.y == 144)) || (a.x == b.x && a.x == slider);
        const bool strap =
            (a == Point{148, 156} || b == Point{148, 156} || a == Point{260, 156} || b == Point{260, 156}) &&
            std::abs(a.x - b.x) <= 10 && std::abs(a.y - b.y) == 12;
        EXPECT_TRUE(along || strap) << a.x << "," << a.y << " -> " << b.x << "," << b.y;
      }
    const bool across_the_slider = std::string(c.in) != "左∧" || std::string(c.out) != "右∨";
    EXPECT_EQ(down_the_slider, across_the_slider) << "coil to bar goes by the slider";
  }
}

// One scale for every circuit: the speed says how large the current is.
TEST(DotSpeed, ThreeTimesTheCurrentRunsThreeTimesAsFast) {
  // One resistor on the source, then one of a third of its resistance; the
  // loop's dots run at one speed all round.
  const auto loop_speed = [](double ohms) {
    Experiment e;
    e.add("电源");
    e.add("电阻");
    e.named("电阻1").resistance = ohms;
    wire_at(e, "电源1∧", "电阻1∧", 10);
    wire_at(e, "电阻1∨", "电源1∨", 20);
    const std::vector<CurrentPath> paths = paths_in(e, e.solve());
    const CurrentPath* wire = path_on(paths, 10);
    EXPECT_NE(wire, nullptr);
    return wire == nullptr ? std::pair(0.0, 0.0) : std::pair(wire->amperes, wire->speed);
  };
  const auto [small, slow] = loop_speed(30.0);
  const auto [large, fast] = loop_speed(10.0);
  ASSERT_NEAR(large / small, 3.0, 0.1);
  EXPECT_NEAR(fast / slow, large / small, 1e-9);

  // Two equal lamps side by side: the main line carries twice a branch's
  // current, below the fastest dots' current.
  Experiment e;
  e.add("电源");
  e.add("电灯");
  e.add("电灯");
  for (const char* lamp : {"电灯1", "电灯2"}) e.named(lamp).resistance *= 3;
  wire_at(e, "电源1∧", "电灯1∧", 10);
  wire_at(e, "电灯1∧", "电灯2∧", 20);
  wire_at(e, "电灯1∨", "电源1∨", 30);
  wire_at(e, "电灯2∨", "电灯1∨", 40);
  const std::vector<CurrentPath> paths = paths_in(e, e.solve());
  const CurrentPath* main_line = path_on(paths, 10);
  const CurrentPath* branch = path_on(paths, 20);
  ASSERT_TRUE(main_line && branch);
  EXPECT_NEAR(main_line->amperes, 2 * branch->amperes, 1e-9);
  ASSERT_LT(main_line->amperes * kDotsPerAmpere, kFastestDots);
  EXPECT_NEAR(main_line->speed, 2 * branch->speed, 1e-9);
}

TEST(DotSpeed, InProportionCappedAndNeverStill) {
  const struct {
    double amperes, speed;
  } cases[] = {
      {0.2, 0.2 * kDotsPerAmpere}, {-0.6, 0.6 * kDotsPerAmpere}, {0.6, 0.6 * kDotsPerAmpere},
      {2.0, kFastestDots},         {1e6, kFastestDots},          {1e-4, kSlowestDots},
      {0.0, kSlowestDots},         {std::nan(""), kSlowestDots},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(dot_speed(c.amperes), c.speed) << c.amperes;
  EXPECT_GT(kSlowestDots, 0.0);
  EXPECT_LT(kFastestDots, kShortCircuitDots) << "a short circuit still races past every current";
}

TEST(PlaceDots, AdvanceBySpeedTimesTimeTheWayTheSettingSays) {
  CurrentPath path;
  path.points = {{0, 0}, {70, 0}, {70, 70}};
  path.along = {0, 70, 140};
  path.speed = 50.0;
  const std::vector<CurrentPath> paths{path};
  for (const int animation : {kCurrentAnimationConventional, kCurrentAnimationElectrons}) {
    std::vector<Point> before;
    std::vector<Point> after;
    place_dots(paths, animation, 1.0, before);
    place_dots(paths, animation, 1.1, after);  // 5 px on
    ASSERT_EQ(before.size(), static_cast<std::size_t>(140 / kDotSpacing));
    ASSERT_EQ(after.size(), before.size());
    const int step = animation == kCurrentAnimationConventional ? 5 : -5;
    for (std::size_t i = 0; i < before.size(); ++i) {
      // Along the first leg x grows, along the second y does; a dot never
      // passes the corner in 5 px here, spaced as they are.
      const Point b = before[i];
      const Point a = after[i];
      if (b.y == 0 && a.y == 0)
        EXPECT_EQ(a.x - b.x, step) << i;
      else if (b.x == 70 && a.x == 70 && b.y > 0 && a.y > 0)
        EXPECT_EQ(a.y - b.y, step) << i;
      else
        ADD_FAILURE() << "dot " << i << " crossed the corner";
    }
    // Spaced evenly along the path.
    EXPECT_EQ(std::abs(before[1].x - before[0].x), kDotSpacing);
  }
}

// The canvas as the window shows it: the label's picture and the layer over
// it, less the scroll bars that a part sticking out of the board brings.
QImage shown_frame(QWidget* shown) {
  QRect seen = shown->rect();
  for (const QScrollBar* bar : shown->findChildren<QScrollBar*>()) {
    if (!bar->isVisible()) continue;
    if (bar->orientation() == Qt::Vertical)
      seen.setRight(bar->x() - 1);
    else
      seen.setBottom(bar->y() - 1);
  }
  return shown->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(seen);
}
// The same part of a picture of the whole canvas.
QImage seen_part(const QImage& whole, const QImage& frame) {
  return whole.copy(0, 0, frame.width(), frame.height());
}

TEST(CurrentDotLayer, OffTheFrameIsTheStillPictureAndOnTheDotsMove) {
  QWidget window;
  auto* shown = new QLabel(&window);
  shown->setObjectName(qstr(control_names::kCanvas));
  shown->resize(200, 160);
  AppState state;
  test_support::FakeServices services;
  test_support::NullWindowControls controls;
  AppContext context{state, services, controls};
  QtExperimentSurface surface(&window, context);
  window.show();

  Experiment e;
  e.add("电源");
  e.add("电阻");
  wire_at(e, "电源1∧", "电阻1∧", 40);
  wire_at(e, "电阻1∨", "电源1∨", 120);
  static_cast<GlobalState&>(state) = e.state;
  state.wire_width = 4;
  // The resistor's label across the wire at x = 40.
  state.labels_visible = 1;
  ComponentRecord& resistor = state.experiment_components.at(2);
  const Point label = *label_point(state, resistor);
  resistor.x += 34 - label.x;
  resistor.y += 45 - label.y;
  recompute_experiment(context);
  const auto& back = dynamic_cast<const ImageCanvas&>(surface.back_canvas());
  const QImage still = back.image().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(shown_frame(shown), seen_part(still, shown_frame(shown)));

  state.current_animation = kCurrentAnimationConventional;
  recompute_experiment(context);  // which makes the flows the dots run along
  auto* layer = shown->findChild<CurrentDotLayer*>();
  ASSERT_NE(layer, nullptr);
  EXPECT_TRUE(layer->running());
  EXPECT_EQ(back.image().convertToFormat(QImage::Format_RGB32), still) << "the scene itself has no dots";
  layer->show_frame(0.0);
  const QImage first = shown_frame(shown);
  EXPECT_NE(first, seen_part(still, first));
  layer->show_frame(0.1);
  EXPECT_NE(shown_frame(shown), first) << "the dots moved on";

  // The label's pixels stay over the dots that pass under it.
  ASSERT_FALSE(layer->cover().blank());
  const QImage& cover = layer->cover().image();
  const QRgb uncovered = qt_colour(kDotsUncovered).rgb();
  const auto covered = [&](int x, int y) { return cover.valid(x, y) && cover.pixel(x, y) != uncovered; };
  bool passed_under = false;
  for (double seconds = 0.0; seconds < 1.0; seconds += 0.05) {
    layer->show_frame(seconds);
    const QImage frame = shown_frame(shown);
    for (int y = 0; y < cover.height(); ++y)
      for (int x = 0; x < cover.width(); ++x)
        if (covered(x, y) && frame.valid(x, y)) {
          ASSERT_EQ(frame.pixel(x, y), still.pixel(x, y)) << x << "," << y;
        }
    for (const Point& dot : layer->dots())
      for (int dy = -kDotRadius; dy <= kDotRadius; ++dy)
        for (int dx = -kDotRadius; dx <= kDotRadius; ++dx) passed_under |= covered(dot.x + dx, dot.y + dy);
  }
  EXPECT_TRUE(passed_under) << "the label lies on the dots' way";

  // Minimised, the window shows nothing: no frames until it comes back.
  window.showMinimized();
  QCoreApplication::processEvents();
  EXPECT_FALSE(layer->running());
  window.showNormal();
  QCoreApplication::processEvents();
  EXPECT_TRUE(layer->running());

  state.current_animation = kCurrentAnimationOff;
  render_experiment(context, RenderMode::Picture);
  EXPECT_FALSE(layer->running());
  EXPECT_EQ(shown_frame(shown), seen_part(still, shown_frame(shown)));
}

// Placed within a box of the window, the dots are those placed everywhere
// that lie in the box, in the same order, at every zoom and scroll: paths
// inside, across, along the edge of and far beyond it.
TEST(PlaceDots, WithinASightAreTheDotsThatLieInIt) {
  std::vector<CurrentPath> paths;
  for (const std::vector<Point>& points :
       std::vector<std::vector<Point>>{{{10, 10}, {150, 10}, {150, 90}},
                                       {{-5000, -3000}, {6000, 4000}},
                                       {{200, -9000}, {200, 9000}, {-9000, 9000}},
                                       {{-8000, 30}, {8000, 30}},
                                       {{5000, 5000}, {9000, 5000}},
                                       {{0, 120}, {319, 120}}}) {
    CurrentPath path;
    path.points = points;
    path.along = {0.0};
    for (std::size_t i = 1; i < points.size(); ++i)
      path.along.push_back(path.along.back() +
                           std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y));
    path.speed = 37.0;
    paths.push_back(path);
  }
  for (const BoardView& view : {BoardView{}, BoardView{50, 0, 0}, BoardView{200, 130, 70}})
    for (const int animation : {kCurrentAnimationConventional, kCurrentAnimationElectrons})
      for (const double seconds : {0.0, 0.4, 3.7}) {
        const DotSight sight{{0, 0}, {319, 239}, view};
        std::vector<Point> everywhere, seen;
        place_dots(paths, animation, seconds, everywhere, {.view = view});
        place_dots(paths, animation, seconds, seen, sight);
        std::erase_if(everywhere, [&](const Point& p) {
          return p.x < sight.from.x || p.x > sight.to.x || p.y < sight.from.y || p.y > sight.to.y;
        });
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen, everywhere) << view.zoom << " %, " << animation << " at " << seconds << " s";
      }
}

}  // namespace
}  // namespace amp
