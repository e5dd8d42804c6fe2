// The current animation's layer at every zoom: the dots it places in the
// window and how it paints them there.

#include "view/current_dot_layer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <span>

#include "support/fake_services.h"

namespace amp {
namespace {

// A straight path across the board at y = 100, far wider than the window.
std::vector<CurrentPath> across_the_board(double speed) {
  CurrentPath path;
  path.points = {{0, 100}, {4000, 100}};
  path.along = {0.0, 4000.0};
  path.amperes = 1.0;
  path.speed = speed;
  return {path};
}

// A white canvas of 400 x 300 with the layer over it, its clock at `now`,
// moved on by `tick` each time it is read: the frames its timer makes once
// the window is shown show the time of the last frame a test asked for,
// whatever the real time.
struct LayeredCanvas {
  LayeredCanvas() {
    canvas->resize(400, 300);
    QPixmap white(canvas->size());
    white.fill(Qt::white);
    canvas->setPixmap(white);
  }
  // The frame at `seconds`, as the timer makes it then.
  void show_frame(double seconds) {
    now = seconds;
    layer->show_frame(now);
  }
  test_support::FakeServices services;
  double& now = services.now;
  double& tick = services.tick;
  QWidget window;
  QLabel* canvas = new QLabel(&window);
  CurrentDotLayer* layer = new CurrentDotLayer(canvas, services);
};

const struct ZoomCase {
  BoardView view;
  int spacing;  // window pixels between dots
} kZoomCases[] = {
    {{50, 0, 0}, 14},   {{50, 37, 11}, 14}, {{75, 0, 0}, 14},     {{100, 0, 0}, 14},
    {{100, 5, 60}, 14}, {{150, 0, 0}, 21},  {{200, 90, 120}, 28}, {{300, 0, 200}, 42},
};

std::string described(const BoardView& view) {
  return std::to_string(view.zoom) + " % scrolled " + std::to_string(view.scroll_x) + "," +
         std::to_string(view.scroll_y);
}

// Zoomed out, the dots keep the spacing they have at 100 % in the window, so
// that seeing more of the board does not crowd more of them into it; zoomed
// in, they keep apart as the picture grows. At every zoom a current moves
// them as many window pixels a second as at 100 %.
TEST(CurrentDotLayer, DotsKeepTheirWindowSpacingAndSpeedAtEveryZoom) {
  for (const ZoomCase& c : kZoomCases) {
    SCOPED_TRACE(described(c.view));
    LayeredCanvas shown;
    shown.layer->set_view(c.view);
    shown.layer->show_paths(across_the_board(50.0), kCurrentAnimationConventional);
    const int y = 100 * c.view.zoom / 100 - c.view.scroll_y;
    for (const double seconds : {1.0, 1.1, 1.3}) {
      shown.layer->show_frame(seconds);
      const std::vector<Point>& dots = shown.layer->dots();
      ASSERT_FALSE(dots.empty());
      // Where the path's window pixels stand when it has moved on speed × seconds.
      const int phase = static_cast<int>(std::lround(50.0 * seconds)) % c.spacing;
      for (std::size_t i = 0; i < dots.size(); ++i) {
        EXPECT_EQ(dots[i].y, y);
        EXPECT_EQ(((dots[i].x + c.view.scroll_x - phase) % c.spacing + c.spacing) % c.spacing, 0)
            << "dot at " << dots[i].x << " at " << seconds << " s";
        if (i > 0) {
          EXPECT_EQ(dots[i].x - dots[i - 1].x, c.spacing);
        }
      }
      // The whole width of the window has its dots, and nothing far beyond it.
      EXPECT_LT(dots.front().x, c.spacing);
      EXPECT_GE(dots.back().x, 400 - c.spacing);
      EXPECT_GT(dots.front().x, -c.spacing);
      EXPECT_LE(dots.back().x, 400 + c.spacing);
    }
  }
}

// A pixel that holds some of a dot: neither the canvas's white nor
// transparent.
bool dotted(const QImage& frame, int x, int y) {
  return frame.valid(x, y) && (frame.pixel(x, y) | 0xFF000000U) != 0xFFFFFFFFU;
}

// Each dot is painted round the window point the layer placed it at, as
// large as the zoom makes it, and nothing is painted between the dots.
TEST(CurrentDotLayer, EachDotIsPaintedWhereItIsAtTheZoomsSize) {
  int dotted_at_100 = 0;
  for (const ZoomCase& c : kZoomCases) {
    SCOPED_TRACE(described(c.view));
    LayeredCanvas shown;
    shown.layer->set_view(c.view);
    shown.layer->show_paths(across_the_board(50.0), kCurrentAnimationConventional);
    shown.layer->show_frame(0.3);
    const QImage frame = shown.layer->grab().toImage();
    // The dot's radius in window pixels, with its rim.
    const double radius = (kDotRadius + 0.5) * c.view.zoom / 100.0;
    int inside = 0;
    int count = 0;
    for (const Point& dot : shown.layer->dots()) {
      if (dot.x < 2 * c.spacing || dot.x > 400 - 2 * c.spacing) continue;
      ++count;
      EXPECT_TRUE(dotted(frame, dot.x, dot.y) && dotted(frame, dot.x - 1, dot.y - 1)) << "dot at " << dot.x;
      for (int dy = -c.spacing / 2; dy < c.spacing / 2; ++dy)
        for (int dx = -c.spacing / 2; dx < c.spacing / 2; ++dx) {
          // Pixel centres measured from the dot's centre.
          const double from_centre = std::hypot(dx + 0.5, dy + 0.5);
          const bool painted = dotted(frame, dot.x + dx, dot.y + dy);
          if (from_centre > radius + 1.0) {
            EXPECT_FALSE(painted) << dx << "," << dy << " from the dot at " << dot.x;
          }
          inside += painted;
        }
    }
    ASSERT_GT(count, 2);
    // As many pixels a dot as its zoomed size covers, give or take its edge.
    const double area = M_PI * radius * radius;
    EXPECT_NEAR(inside / static_cast<double>(count), area, 2 * M_PI * radius + 2);
    if (c.view.zoom == 100) {
      if (dotted_at_100 == 0) dotted_at_100 = inside / count;
      EXPECT_EQ(inside / count, dotted_at_100) << "scrolling leaves the dot as it is";
    }
  }
}

// A frame repaints only the squares whose dots moved, and the window then
// shows what painting the whole layer afresh shows: paths across, down and
// aslant, at the floor's speed, at a few window pixels a frame and faster,
// both ways round, over a picture on which a dot left behind would show; one
// down across the floor's dots, which stand still beside the squares it
// repaints, so that a still dot laid twice over would show too.
TEST(CurrentDotLayer, FramesRepaintWhereDotsMovedAndShowTheWholeLayer) {
  LayeredCanvas shown;
  QImage picture(shown.canvas->size(), QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x % 256, y % 256, 128));
  shown.canvas->setPixmap(QPixmap::fromImage(picture));
  std::vector<CurrentPath> paths;
  const struct {
    std::vector<Point> points;
    double speed;
  } ways[] = {{{{10, 20}, {390, 20}}, kSlowestDots},
              {{{30, 290}, {30, 5}}, 75.0},
              {{{60, 50}, {380, 280}, {200, 280}}, kFastestDots},
              {{{-300, 150}, {700, 160}}, 33.0}};
  for (const auto& way : ways) {
    CurrentPath path;
    path.points = way.points;
    path.along = {0.0};
    for (std::size_t i = 1; i < way.points.size(); ++i)
      path.along.push_back(path.along.back() + std::hypot(way.points[i].x - way.points[i - 1].x,
                                                          way.points[i].y - way.points[i - 1].y));
    path.speed = way.speed;
    paths.push_back(path);
  }
  shown.window.show();
  for (const BoardView& view : {BoardView{}, BoardView{50, 0, 0}, BoardView{150, 40, 30}})
    for (const int animation : {kCurrentAnimationConventional, kCurrentAnimationElectrons}) {
      SCOPED_TRACE(described(view) + (animation == kCurrentAnimationElectrons ? ", electrons" : ""));
      shown.layer->set_view(view);
      shown.now = 0.0;
      shown.layer->show_paths(paths, animation);
      QCoreApplication::processEvents();  // the whole layer repainted for the new paths
      int still = 0;
      for (int frame = 1; frame <= 12; ++frame) {
        shown.show_frame(frame / 30.0);
        if (shown.layer->frame_region().isEmpty()) ++still;
        shown.layer->repaint(shown.layer->frame_region());
        const QImage screen = shown.layer->screen()
                                  ->grabWindow(shown.window.winId(), 0, 0, 400, 300)
                                  .toImage()
                                  .convertToFormat(QImage::Format_RGB32);
        const QImage whole = shown.layer->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(screen, whole) << "frame " << frame;
      }
      EXPECT_EQ(still, 0) << "a dot moves in every frame";
    }

  // The floor's dots alone stand still for frames at a time: nothing to repaint.
  shown.layer->set_view({});
  shown.now = 0.0;
  shown.layer->show_paths({paths[0]}, kCurrentAnimationConventional);
  int repainted = 0;
  for (int frame = 1; frame <= 30; ++frame) {
    shown.show_frame(frame / 30.0);
    repainted += !shown.layer->frame_region().isEmpty();
  }
  EXPECT_EQ(repainted, static_cast<int>(kSlowestDots));
}

// Frames come 30 a second while placing and painting them takes at most
// their share of a core, less often as they cost more, and at least 10 a
// second, whatever the cost: here each placing and each painting takes one
// tick of the clock.
TEST(CurrentDotLayer, FramesComeLessOftenAsTheyCostMore) {
  const struct {
    double tick;           // seconds
    int fastest, slowest;  // milliseconds between frames
  } cases[] = {{0.0, 33, 33}, {0.0005, 33, 33}, {0.0015, 59, 61}, {0.01, 100, 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tick);
    LayeredCanvas shown;
    shown.window.show();
    shown.layer->show_paths(across_the_board(50.0), kCurrentAnimationConventional);
    QCoreApplication::processEvents();  // the window on the screen
    for (int frame = 0; frame < 40; ++frame) {
      shown.tick = 0.0;
      shown.now += shown.layer->frame_milliseconds() / 1000.0;
      shown.tick = c.tick;
      shown.layer->next_frame();
      shown.layer->repaint(shown.layer->frame_region());
    }
    EXPECT_GE(shown.layer->frame_milliseconds(), c.fastest);
    EXPECT_LE(shown.layer->frame_milliseconds(), c.slowest);
  }
}

// Only the frames' own work thins them: a repaint of the whole layer (a
// redraw's, the window system's), however costly, leaves them at 30 a
// second. A new animation starts at 30 a second whatever the last one's
// frames cost.
TEST(CurrentDotLayer, OnlyFramesTimeTheFramesAndEachAnimationStartsAfresh) {
  LayeredCanvas shown;
  shown.window.show();
  shown.layer->show_paths(across_the_board(50.0), kCurrentAnimationConventional);
  QCoreApplication::processEvents();
  for (int frame = 0; frame < 40; ++frame) {
    shown.tick = 0.0;
    shown.now += shown.layer->frame_milliseconds() / 1000.0;
    shown.layer->next_frame();
    ASSERT_FALSE(shown.layer->frame_region().isEmpty());
    shown.layer->repaint(shown.layer->frame_region());
    shown.tick = 0.01;
    shown.layer->repaint();
  }
  EXPECT_EQ(shown.layer->frame_milliseconds(), CurrentDotLayer::kFrameMilliseconds);

  for (int frame = 0; frame < 40; ++frame) shown.layer->next_frame();
  ASSERT_EQ(shown.layer->frame_milliseconds(), CurrentDotLayer::kSlowestFrameMilliseconds);
  shown.layer->stop();
  shown.tick = 0.0;
  shown.layer->show_paths(across_the_board(50.0), kCurrentAnimationConventional);
  QCoreApplication::processEvents();
  EXPECT_EQ(shown.layer->frame_milliseconds(), CurrentDotLayer::kFrameMilliseconds);
  shown.layer->next_frame();
  EXPECT_EQ(shown.layer->frame_milliseconds(), CurrentDotLayer::kFrameMilliseconds);
}

// Paths across the board at y = 24, 72, 120, ..., one for each speed.
std::vector<CurrentPath> one_path_a_speed(std::span<const double> speeds) {
  std::vector<CurrentPath> paths;
  for (std::size_t k = 0; k < speeds.size(); ++k) {
    CurrentPath path = across_the_board(speeds[k]).front();
    path.points = {{0, 24 + 48 * static_cast<int>(k)}, {4000, 24 + 48 * static_cast<int>(k)}};
    paths.push_back(path);
  }
  return paths;
}

// Where between two dots those of each path stand, at 100 %.
std::vector<int> phases(const CurrentDotLayer& layer, std::size_t paths) {
  std::vector<int> phase(paths, -1);
  for (const Point& dot : layer.dots()) {
    const auto path = static_cast<std::size_t>((dot.y - 24) / 48);
    if (phase[path] < 0) phase[path] = (dot.x % kDotSpacing + kDotSpacing) % kDotSpacing;
  }
  return phase;
}

// At every interval the frames' cost can make them come at, from 30 a
// second to 10, and as the interval changes, the dots of every current move
// forwards from one frame to the next and never more than a third of their
// spacing, so that they never seem to run backwards; a frame that comes late
// shows them one interval on from the last, so that they move evenly: each
// current at its own speed, or the fastest at the most the frames show.
// Paths made afresh by a redraw stand where theirs stood.
TEST(CurrentDotLayer, DotsRunForwardsAtEveryFrameInterval) {
  const double speeds[] = {kSlowestDots, kDotsPerAmpere * 0.5, kDotsPerAmpere, kFastestDots,
                           kShortCircuitDots};
  const std::vector<CurrentPath> paths = one_path_a_speed(speeds);
  LayeredCanvas shown;
  shown.window.show();
  shown.layer->show_paths(paths, kCurrentAnimationConventional);
  QCoreApplication::processEvents();
  std::vector<int> before = phases(*shown.layer, paths.size());
  // The timer comes each interval, every third time late by half as much
  // again, and the clock tells that placing each frame took `cost`.
  const auto frames = [&](double cost, int count, std::vector<double>& moved) {
    for (int frame = 0; frame < count; ++frame) {
      shown.tick = 0.0;
      shown.now += shown.layer->frame_milliseconds() / 1000.0 * (frame % 3 == 2 ? 1.5 : 1.0);
      shown.tick = cost;
      shown.layer->next_frame();
      shown.tick = 0.0;
      shown.layer->repaint();
      const std::vector<int> after = phases(*shown.layer, paths.size());
      for (std::size_t p = 0; p < paths.size(); ++p) {
        const int step = (after[p] - before[p] + kDotSpacing) % kDotSpacing;
        ASSERT_LE(step, kDotSpacing / 3.0) << "speed " << speeds[p] << ", frame " << frame;
        moved[p] += step;
      }
      before = after;
    }
  };
  const auto cost_for = [](int milliseconds) {
    return (milliseconds - 0.5) / 1000.0 * CurrentDotLayer::kFrameShare;
  };
  const int first = CurrentDotLayer::kFrameMilliseconds, last = CurrentDotLayer::kSlowestFrameMilliseconds;
  for (int milliseconds = first; milliseconds <= last; ++milliseconds) {
    SCOPED_TRACE(testing::Message() << milliseconds << " ms");
    std::vector<double> settling(paths.size()), moved(paths.size());
    frames(cost_for(milliseconds), 20, settling);
    ASSERT_EQ(shown.layer->frame_milliseconds(), milliseconds);
    constexpr int kSettled = 30;
    frames(cost_for(milliseconds), kSettled, moved);
    for (std::size_t p = 0; p < paths.size(); ++p) {
      const double frame_step = std::min(speeds[p] * milliseconds / 1000.0, double{kMostDotStep});
      EXPECT_NEAR(moved[p], frame_step * kSettled, 1.0) << "speed " << speeds[p];
    }
  }
  // From 10 frames a second straight back to 30.
  std::vector<double> moved(paths.size());
  frames(0.0, 40, moved);
  EXPECT_EQ(shown.layer->frame_milliseconds(), first);

  const std::vector<Point> stood = shown.layer->dots();
  shown.layer->show_paths(paths, kCurrentAnimationConventional);
  EXPECT_EQ(shown.layer->dots(), stood);
}

// A frame moves the dots on by the time that passed since the last one, at
// most one interval's worth: when the program is starved, a late frame moves
// them one interval on and the frames that then come a few milliseconds
// apart move them a few milliseconds' worth each, never an interval's, which
// would show two steps in quick succession as one jump twice as long.
TEST(CurrentDotLayer, FramesMoveTheDotsOnByTheTimeThatPassed) {
  const double speeds[] = {kFastestDots};
  const std::vector<CurrentPath> paths = one_path_a_speed(speeds);
  LayeredCanvas shown;
  shown.window.show();
  shown.layer->show_paths(paths, kCurrentAnimationConventional);
  QCoreApplication::processEvents();
  ASSERT_EQ(shown.layer->frame_milliseconds(), CurrentDotLayer::kFrameMilliseconds);
  const double interval = CurrentDotLayer::kFrameMilliseconds / 1000.0;
  int before = phases(*shown.layer, 1)[0];
  double shown_seconds = 0.0;  // the time the dots have moved on since the start
  for (const double gap : {0.1, 0.002, 0.002, 0.010, 0.033, 0.003, 0.050, 0.004}) {
    SCOPED_TRACE(testing::Message() << "a frame " << gap * 1000 << " ms after the last");
    const double was = shown_seconds;
    shown_seconds += std::min(gap, interval);
    shown.now += gap;
    shown.layer->next_frame();
    shown.layer->repaint();
    const int after = phases(*shown.layer, 1)[0];
    const int step = (after - before + kDotSpacing) % kDotSpacing;
    EXPECT_EQ(step,
              static_cast<int>(std::floor(kFastestDots * shown_seconds) - std::floor(kFastestDots * was)));
    before = after;
  }
}

// Nor does a frame move the dots further from the last frame the screen
// showed than the time since its repaint: when the repaints are starved, a
// frame whose repaint came late is not followed a few milliseconds later by
// a whole interval's step, and a frame never painted is not overtaken by a
// second step.
TEST(CurrentDotLayer, FramesMoveTheDotsOnByTheTimeSinceTheLastRepaint) {
  const double speeds[] = {kFastestDots};
  LayeredCanvas shown;
  shown.window.show();
  shown.layer->show_paths(one_path_a_speed(speeds), kCurrentAnimationConventional);
  QCoreApplication::processEvents();
  const double interval = CurrentDotLayer::kFrameMilliseconds / 1000.0;
  int before = phases(*shown.layer, 1)[0];
  double shown_seconds = 0.0;  // the time the dots have moved on since the start
  struct Frame {
    const char* what;
    double gap;    // seconds since the last frame
    bool painted;  // its repaint comes
    double late;   // seconds the repaint comes after the frame
    double moved;  // seconds' worth the frame moves the dots on
  };
  const Frame frames[] = {
      {"a frame on time", interval, true, 0.0, interval},
      {"a frame on time, its repaint 27 ms late", interval, true, 0.027, interval},
      // Less than a pixel: the screen shows this frame as it is.
      {"a frame 6 ms after that repaint", interval - 0.027, false, 0.0, 0.006},
      {"a frame whose repaint does not come", interval, false, 0.0, interval},
      {"a frame while both wait", interval, false, 0.0, 0.0},
      {"a frame after the repaints come again", interval, true, 0.0, 0.0},
      {"the next frame", interval, true, 0.0, interval},
  };
  for (const Frame& f : frames) {
    SCOPED_TRACE(f.what);
    const double was = shown_seconds;
    shown_seconds += f.moved;
    shown.now += f.gap;
    shown.layer->next_frame();
    const int after = phases(*shown.layer, 1)[0];
    EXPECT_EQ((after - before + kDotSpacing) % kDotSpacing,
              static_cast<int>(std::floor(kFastestDots * shown_seconds) - std::floor(kFastestDots * was)));
    before = after;
    shown.now += f.late;
    if (f.painted) shown.layer->repaint();
  }
}

}  // namespace
}  // namespace amp
