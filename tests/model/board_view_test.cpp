#include "model/board_view.h"

#include <gtest/gtest.h>

#include "support/fake_services.h"

namespace amp {
namespace {

TEST(BoardView, StepsStayOnTheTwentyFivesWithinTheRange) {
  struct Case {
    int zoom, in, out;
  };
  for (const Case& c : {Case{100, 125, 75}, Case{50, 75, 50}, Case{300, 300, 275}, Case{275, 300, 250},
                        Case{137, 150, 125}, Case{40, 75, 50}, Case{400, 300, 300}}) {
    EXPECT_EQ(zoom_step_in(c.zoom), c.in) << c.zoom;
    EXPECT_EQ(zoom_step_out(c.zoom), c.out) << c.zoom;
  }
}

// Every window pixel maps to the board pixel drawn there: from 100 % up,
// the pixels from where a board pixel starts to where the next one starts
// all map back to it; below, a window pixel holds two board pixels at most,
// the one it starts at or the next. At every zoom and scroll.
TEST(BoardView, WindowPixelsMapBackToTheBoardPixelDrawnThere) {
  for (int zoom = kMinZoom; zoom <= kMaxZoom; zoom += kZoomStep) {
    for (const Point scroll : {Point{0, 0}, Point{37, 250}}) {
      const BoardView view{zoom, scroll.x, scroll.y};
      for (int p = -5; p < 400; ++p) {
        const Point from = view.to_window({p, p});
        const Point to = view.to_window({p + 1, p + 1});
        if (zoom >= 100) {
          ASSERT_GT(to.x, from.x) << zoom << " " << p;
          for (int w = from.x; w < to.x; ++w) ASSERT_EQ(view.to_board(w, from.y).x, p) << zoom << " " << p;
        } else {
          const int shown = view.to_board(from.x, from.y).x;
          ASSERT_TRUE(shown == p || shown == p + 1) << zoom << " " << p;
        }
      }
    }
  }
  EXPECT_TRUE(BoardView{}.plain());
  EXPECT_EQ(BoardView{}.to_board(123, -7), (Point{123, -7}));
}

TEST(BoardView, ZoomingKeepsTheBoardPointUnderTheAnchor) {
  const Point origin{0, 0}, content{2000, 1500};
  const Point window{800, 600};
  // About the corner, unscrolled: the board's origin stays at the window's corner.
  const BoardView in = zoomed_about(BoardView{}, 200, 0, 0, origin, content, window);
  EXPECT_EQ(in, (BoardView{200, 0, 0}));
  // About the pointer: the board point under it stays under it, unless that
  // would scroll before the origin.
  const BoardView scrolled{150, 300, 120};
  const Point pointer{200, 100};
  const Point board = scrolled.to_board(pointer.x, pointer.y);
  for (int zoom : {75, 100, 175, 300}) {
    const Point now = zoomed_about(scrolled, zoom, pointer.x, pointer.y, origin, content, window)
                          .to_board(pointer.x, pointer.y);
    EXPECT_NEAR(now.x, board.x, 1) << zoom;
    EXPECT_NEAR(now.y, board.y, 1) << zoom;
  }
  EXPECT_EQ(zoomed_about(scrolled, 50, pointer.x, pointer.y, origin, content, window).scroll_x, 0);
  // Never scrolled before the origin nor past the content's far edge.
  EXPECT_EQ(scrolled_within(BoardView{200, -40, 99999}, origin, content, window), (BoardView{200, 0, 2400}));
  EXPECT_EQ(scrolled_within(BoardView{50, 30, 30}, origin, content, window), (BoardView{50, 30, 30}));
  EXPECT_EQ(scrolled_within(BoardView{50, 500, 500}, origin, content, window), (BoardView{50, 200, 150}));
  // What is drawn above and left of the origin is reached, zoomed, and no further.
  const Point above{-30, -45};
  EXPECT_EQ(scrolled_within(BoardView{100, -500, -500}, above, content, window), (BoardView{100, -30, -45}));
  EXPECT_EQ(scrolled_within(BoardView{150, -500, -60}, above, content, window), (BoardView{150, -45, -60}));
  EXPECT_EQ(zoomed_about(BoardView{100, -30, -45}, 200, 0, 0, above, content, window),
            (BoardView{200, -60, -90}));
}

TEST(BoardView, FittingTakesTheLargestStepThatShowsTheBoxWhole) {
  EXPECT_EQ(fitting_zoom({400, 300}, {800, 600}), 200);
  EXPECT_EQ(fitting_zoom({401, 300}, {800, 600}), 175);
  EXPECT_EQ(fitting_zoom({10, 10}, {800, 600}), 300);
  EXPECT_EQ(fitting_zoom({5000, 10}, {800, 600}), 50);
}

// The fitted view shows the box whole: at 100 % only from the origin, since
// that view never scrolls; zoomed, in the window less its scroll bars.
TEST(BoardView, TheFittingViewShowsTheBoxWholeScrolledToIt) {
  const Point window{800, 600}, bars{15, 15};
  const struct {
    const char* what;
    Point from, to;
    BoardView view;
  } cases[] = {
      {"small, near the origin", {10, 20}, {400, 300}, {200, 20, 40}},
      {"within the window at 100 %", {0, 0}, {790, 590}, {}},
      {"the window's size, off to the right", {300, 0}, {1000, 500}, {75, 225, 0}},
      {"a little larger than the window from the origin", {0, 0}, {801, 600}, {75, 0, 0}},
      {"fits at 100 % in size only, lower down", {0, 200}, {600, 700}, {75, 0, 150}},
      {"as large as the zoomed window, far away", {2000, 1000}, {2000 + 523, 1000 + 390}, {150, 3000, 1500}},
      {"too large even at 50 %", {0, 0}, {5000, 100}, {50, 0, 0}},
      {"sticking out above the origin", {0, -30}, {400, 300}, {175, 0, -52}},
      {"within the window's size but left of the origin", {-10, 0}, {700, 500}, {75, -7, 0}},
  };
  for (const auto& c : cases) {
    const BoardView view = fitting_view(c.from, c.to, window, bars);
    EXPECT_EQ(view, c.view) << c.what << ": " << view.zoom << " " << view.scroll_x << "," << view.scroll_y;
    EXPECT_EQ(shows_whole(view, c.from, c.to, window, bars), view.zoom != kMinZoom) << c.what;
  }
}

TEST(BoardView, EachBoardRemembersItsZoomUnderItsOwnKey) {
  test_support::FakeServices services;
  EXPECT_EQ(stored_board_view(services, Board::Experiment), BoardView{});
  store_board_zoom(services, Board::Experiment, 150);
  store_board_zoom(services, Board::Drawing, 75);
  EXPECT_EQ(services.settings.at("SFBL"), "150");
  EXPECT_EQ(services.settings.at("SHSFBL"), "75");
  EXPECT_EQ(stored_board_view(services, Board::Experiment).zoom, 150);
  EXPECT_EQ(stored_board_view(services, Board::Drawing).zoom, 75);
  // Values no zoom box offers: the default, or the nearest step within the range.
  for (const auto& [text, zoom] : std::initializer_list<std::pair<const char*, int>>{
           {"", 100}, {"abc", 100}, {"1000", 100}, {"-75", 100}, {"137", 125}, {"１５０", 150}}) {
    services.settings["SFBL"] = text;
    EXPECT_EQ(stored_board_view(services, Board::Experiment).zoom, zoom) << text;
  }
}

}  // namespace
}  // namespace amp
