// Where the diagram window, the hand-drawing board and a meter's enlarged
// window open beside the main window, without a screen: below the main
// window's tool bar, the diagram window left of its settings panel, all
// within the screen's free area.

#include "platform/window_places.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>

#include "app/diagram_commands.h"
#include "drawboard/board_window_logic.h"

namespace amp {

// Found by the tests' printer next to the box's type.
void PrintTo(const WindowBox& box, std::ostream* out) {
  *out << box.width << "x" << box.height << "+" << box.x << "+" << box.y;
}

namespace {

// The main window maximised on a screen with no desktop panel, under a
// title bar as the window manager draws one; the diagram of a lamp loop.
struct Desk {
  const char* what;
  WindowBox screen;
  MainWindowMarks marks;
};
constexpr FrameMargins kFrame{1, 22, 1, 5};
constexpr int kTitleBar = 22;
constexpr int kBarBottom = kTitleBar + 66;  // the menu bar and the tool bar
constexpr int kSettingsWidth = 140;
constexpr Desk kMaximised[] = {
    {"1366 x 768", {0, 0, 1366, 768}, {kBarBottom, 1366 - kSettingsWidth}},
    {"1920 x 1080", {0, 0, 1920, 1080}, {kBarBottom, 1920 - kSettingsWidth}},
    {"1280 x 1024, a panel at the top", {0, 24, 1280, 1000}, {24 + kBarBottom, 1280 - kSettingsWidth}},
};
constexpr int kDiagramWidth = 517, kDiagramHeight = 277;
constexpr int kMeterWidth = 449, kMeterHeight = 240;

bool within(const WindowBox& box, const FrameMargins& frame, const WindowBox& screen) {
  return box.x - frame.left >= screen.x && box.y - frame.top >= screen.y &&
         box.x + box.width + frame.right <= screen.x + screen.width &&
         box.y + box.height + frame.bottom <= screen.y + screen.height;
}

// The board leaves the main tool bar (帮助, 退出, 撤销, 重做, 打印 and the
// zoom box) in sight, the diagram window the settings panel, frame and all.
TEST(WindowPlaces, BesideAMaximisedMainWindowTheBarsStayInSight) {
  for (const Desk& desk : kMaximised) {
    SCOPED_TRACE(desk.what);
    const WindowBox board =
        drawboard_opening_box(desk.screen, desk.marks, kFrame, kDrawboardWindowWidth, kDrawboardWindowHeight);
    EXPECT_GE(board.y - kFrame.top, desk.marks.tool_bar_bottom);
    EXPECT_GE(board.height, kDrawboardMinimumHeight);
    EXPECT_GE(board.width, kDrawboardWindowWidth);
    EXPECT_LE(board.x + board.width + kFrame.right, desk.marks.settings_left);
    EXPECT_TRUE(within(board, kFrame, desk.screen)) << ::testing::PrintToString(board);

    const WindowBox area = diagram_window_area(desk.screen, desk.marks.tool_bar_bottom, kFrame);
    const WindowBox diagram = opening_diagram_box(
        area, diagram_opening_right(area, desk.marks.settings_left, kFrame), kDiagramWidth, kDiagramHeight);
    EXPECT_EQ(diagram.y - kFrame.top, desk.marks.tool_bar_bottom);
    EXPECT_EQ(diagram.x + diagram.width + kFrame.right, desk.marks.settings_left);
    EXPECT_EQ(diagram.width, kDiagramWidth);
    EXPECT_TRUE(within(diagram, kFrame, desk.screen)) << ::testing::PrintToString(diagram);

    // A meter's enlarged window: its frame's top (where it is moved to) on the bar's bottom line.
    const int meter_top = frame_top_below(desk.screen, desk.marks.tool_bar_bottom, kFrame, kMeterHeight);
    EXPECT_EQ(meter_top, desk.marks.tool_bar_bottom);
    EXPECT_TRUE(
        within({kFrame.left, meter_top + kFrame.top, kMeterWidth, kMeterHeight}, kFrame, desk.screen));
  }
}

// A large screen gives the board the room below the bar and left of the
// panel, in its proportions, a quarter of the room's width left to the main
// window: a worksheet of seven symbols needs no scrolling.
TEST(WindowPlaces, OnALargeScreenTheBoardOpensLarger) {
  const struct {
    const char* what;
    WindowBox screen;
    MainWindowMarks marks;
    WindowBox board;
  } cases[] = {
      {"1366 x 768: as designed, cut to the room",
       {0, 0, 1366, 768},
       {kBarBottom, 1366 - kSettingsWidth},
       {308, 110, 850, 653}},
      {"1920 x 1080: nearly as high as the room",
       {0, 0, 1920, 1080},
       {kBarBottom, 1920 - kSettingsWidth},
       {548, 110, 1231, 949}},
      {"1280 x 1024: as designed, a quarter of the room left to the main window",
       {0, 24, 1280, 1000},
       {24 + kBarBottom, 1280 - kSettingsWidth},
       {265, 134, 850, 655}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(drawboard_opening_box(c.screen, c.marks, kFrame, kDrawboardWindowWidth, kDrawboardWindowHeight),
              c.board);
  }
}

TEST(WindowPlaces, WhereThereIsNoRoomTheScreenComesFirst) {
  const struct {
    const char* what;
    WindowBox screen;
    MainWindowMarks marks;
    WindowBox board, diagram;
  } cases[] = {
      {"no main window in sight", {0, 0, 1366, 768}, {}, {308, 22, 940, 725}, {848, 22, 517, 277}},
      {"the main window low: no room below its bar",
       {0, 0, 1366, 768},
       {400, 1100},
       {249, 22, 850, 655},
       {582, 22, 517, 277}},
      {"the bar above the screen's free area",
       {0, 30, 1024, 738},
       {10, 884},
       {33, 52, 850, 655},
       {366, 52, 517, 277}},
      {"a screen too small for the board below the bar",
       {0, 0, 1024, 700},
       {88, 884},
       {33, 22, 850, 655},
       {366, 110, 517, 277}},
      {"too narrow for either: the diagram keeps to the screen, the board its width",
       {0, 0, 600, 768},
       {88, 460},
       {1, 110, 850, 653},
       {1, 110, 517, 277}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(drawboard_opening_box(c.screen, c.marks, kFrame, kDrawboardWindowWidth, kDrawboardWindowHeight),
              c.board);
    const WindowBox area = diagram_window_area(c.screen, c.marks.tool_bar_bottom, kFrame);
    EXPECT_EQ(opening_diagram_box(area, diagram_opening_right(area, c.marks.settings_left, kFrame),
                                  kDiagramWidth, kDiagramHeight),
              c.diagram);
  }
}

// What the diagram window keeps to once open: the free area below the bar,
// or the whole free area where the room below the bar is too small.
TEST(WindowPlaces, TheDiagramWindowsAreaAndWhatFitsInIt) {
  const struct {
    const char* what;
    WindowBox screen;
    int below;
    WindowBox area;
  } cases[] = {
      {"1366 x 768 with a panel, the bar ending at 110", {0, 0, 1366, 740}, 110, {1, 132, 1364, 603}},
      {"no bar in sight", {0, 0, 1366, 740}, INT_MIN, {1, 22, 1364, 713}},
      {"too little room below the bar", {0, 0, 800, 600}, 300, {1, 22, 798, 573}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(diagram_window_area(c.screen, c.below, kFrame), c.area);
  }
  const WindowBox area{0, 0, 1600, 870};
  const struct {
    WindowBox wanted, placed;
  } fits[] = {
      {{50, 50, 363, 277}, {50, 50, 363, 277}},      // fits where it is
      {{1400, 50, 363, 277}, {1237, 50, 363, 277}},  // pushed back from the right edge
      {{-13, -5, 363, 277}, {0, 0, 363, 277}},       // and from the left and top
      {{50, 50, 1707, 1000}, {0, 0, 1600, 870}},     // cut to the area
  };
  for (const auto& c : fits) EXPECT_EQ(fit_window_box(c.wanted, area), c.placed);
}

}  // namespace
}  // namespace amp
