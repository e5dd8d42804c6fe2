#include "app/diagram_commands.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <algorithm>

#include "app/board_commands.h"
#include "app/diagram_window.h"
#include "app/main_window.h"
#include "recording_controls.h"
#include "support/board_records.h"
#include "support/fake_services.h"

namespace amp {
namespace {

class RecordingDiagramWindow final : public DiagramWindowControls {
 public:
  void show_diagram(const Picture& picture) override { shown.push_back(picture.size()); }
  void set_caption(const std::string& caption) override { captions.push_back(caption); }
  WindowBox window_box() const override { return box; }
  WindowBox screen_area() const override { return area; }
  void place_window(const WindowBox& placed) override {
    box = placed;
    sizes.push_back({placed.width, placed.height});
  }
  void select_direction_item(int item) override { items.push_back(item); }
  void restore_and_raise() override { ++raised; }
  void show_window() override { ++showings; }
  void close_after_handler() override { ++closings; }

  std::vector<QSize> shown;
  std::vector<std::string> captions;
  std::vector<std::pair<int, int>> sizes;
  WindowBox box{50, 50, 447, 381};
  WindowBox area{0, 0, 1600, 870};  // a 1600 x 900 screen with a panel
  std::vector<int> items;
  int raised = 0, showings = 0, closings = 0;
};

using test_support::part;
using test_support::wire;

struct DiagramWindowFixture : ::testing::Test {
  AppState state;
  test_support::FakeServices services;
  test_support::RecordingControls controls;
  AppContext app{state, services, controls};
  RecordingDiagramWindow window;
  DiagramContext context{app, window};

  void lamp_loop() {
    state.experiment_components = {part("电源1", "电源"), part("电灯1", "电灯")};
    state.experiment_wires = {wire("电源1∧", "电灯1∧"), wire("电灯1∨", "电源1∨")};
    state.diagram_source = Board::Experiment;
  }
};

TEST_F(DiagramWindowFixture, CreationBuildsSizesAndCaptions) {
  lamp_loop();
  state.power_direction = 1;
  init_diagram_window(context);
  EXPECT_EQ(state.power_direction, 0);
  EXPECT_EQ(window.items, std::vector<int>{0});  // selected quietly: no second build
  EXPECT_EQ(state.diagram_window_open, 1);
  EXPECT_EQ(state.diagram_symbol_pictures.size(), 59u);
  EXPECT_EQ(window.shown, std::vector<QSize>{QSize(348, 200)});
  EXPECT_EQ(state.diagram_image.size(), QSize(348, 200));
  // The diagram is 363 wide with its margin; the window is kept wide enough for the buttons.
  EXPECT_EQ(window.sizes, (std::vector<std::pair<int, int>>{{413, 277}}));
  EXPECT_EQ(window.captions, std::vector<std::string>{"实物图生成简化电路图"});
  EXPECT_EQ(window.closings, 0);

  change_power_direction(context, 1);
  EXPECT_EQ(state.power_direction, 1);
  EXPECT_EQ(window.shown.size(), 2u);
  change_power_direction(context, 7);  // another item keeps the direction
  EXPECT_EQ(state.power_direction, 1);
}

// A diagram wider or taller than the screen: the window keeps to the
// screen's free area, the canvas keeps the whole diagram to scroll, and the
// buttons stay at the window's bottom right, inside the screen.
TEST_F(DiagramWindowFixture, WindowKeepsToTheScreen) {
  state.experiment_components = {part("电源1", "电源")};
  std::string previous = "电源1∧";
  for (int i = 1; i <= 17; ++i) {
    const std::string name = "电阻" + std::to_string(i);
    state.experiment_components.push_back(part(name, "电阻"));
    state.experiment_wires.push_back(wire(previous, name + "∧"));
    previous = name + "∨";
  }
  state.experiment_wires.push_back(wire(previous, "电源1∨"));
  state.diagram_source = Board::Experiment;
  window.box = {-13, 50, 447, 381};
  init_diagram_window(context);
  ASSERT_EQ(window.shown.size(), 1u);
  EXPECT_GT(window.shown[0].width() + 15, window.area.width);  // the diagram itself is not cut
  EXPECT_EQ(window.box, (WindowBox{0, 50, 1600, 277}));
  for (const auto& place : layout_diagram_window(window.box.width, window.box.height).places)
    EXPECT_LE(place.x + place.width, window.box.width) << place.control;

  const struct {
    WindowBox wanted, placed;
  } cases[] = {
      {{50, 50, 363, 277}, {50, 50, 363, 277}},      // fits where it is
      {{1400, 50, 363, 277}, {1237, 50, 363, 277}},  // pushed back from the right edge
      {{-13, -5, 363, 277}, {0, 0, 363, 277}},       // and from the left and top
      {{50, 50, 1707, 1000}, {0, 0, 1600, 870}},     // cut to the area
  };
  for (const auto& c : cases) EXPECT_EQ(fit_window_box(c.wanted, window.area), c.placed);
  EXPECT_EQ(fit_window_box({10, 10, 300, 200}, {100, 40, 1500, 830}), (WindowBox{100, 40, 300, 200}));
}

TEST_F(DiagramWindowFixture, RefusalClosesAfterTheHandlerAndTouchesNoControl) {
  lamp_loop();
  init_diagram_window(context);
  state.experiment_components = {part("电灯1", "电灯")};  // the source is gone
  refresh_diagram(context);
  ASSERT_EQ(services.message_boxes.size(), 1u);
  EXPECT_EQ(services.message_boxes[0].title, "提示：");
  EXPECT_EQ(window.closings, 1);
  EXPECT_EQ(state.diagram_window_open, 0);
  EXPECT_TRUE(state.diagram_image.isNull());
  EXPECT_EQ(window.shown.size(), 1u);  // nothing drawn after the refusal
  EXPECT_EQ(window.captions.size(), 1u);

  close_diagram_window(state);
  EXPECT_TRUE(state.three_terminal_cases.empty());
  EXPECT_TRUE(state.diagram_symbol_pictures.empty());
}

TEST_F(DiagramWindowFixture, RequestsDuringABuildAreIgnored) {
  lamp_loop();
  init_diagram_window(context);
  state.diagram_build_running = true;  // a build waits in its message box
  refresh_diagram(context);
  change_power_direction(context, 1);
  rebuild_open_diagram(context);
  EXPECT_EQ(build_simplified_diagram(context, Board::Experiment), 0);
  EXPECT_EQ(window.shown.size(), 1u);
  EXPECT_EQ(state.power_direction, 0);
  EXPECT_EQ(window.raised, 0);
  state.diagram_build_running = false;
  rebuild_open_diagram(context);
  EXPECT_EQ(window.raised, 1);
  EXPECT_EQ(window.shown.size(), 2u);
  EXPECT_FALSE(state.diagram_build_running);
}

TEST(DiagramWindowLayout, ControlsFollowTheWindowSize) {
  const DiagramWindowGeometry design = layout_diagram_window(447, 381);
  ASSERT_EQ(design.places.size(), 6u);
  EXPECT_EQ(design.places[0].width, 432);
  EXPECT_EQ(design.places[0].height, 304);
  EXPECT_EQ(design.places[3].x, 268);
  EXPECT_EQ(design.places[3].y, 316);
  EXPECT_EQ(design.places[4].x, 350);
  EXPECT_EQ(design.places[2].y, 320);
  EXPECT_EQ(design.places[1].y, 318);
  EXPECT_EQ(design.places[5].x, 186);  // "打印", left of "刷 新" with the buttons' spacing
  EXPECT_EQ(design.places[5].y, 316);
  // At the narrowest window a diagram gets, the bottom row's controls do not overlap.
  std::vector<DiagramWindowGeometry::Place> row = layout_diagram_window(413, 277).places;
  row.erase(row.begin());
  std::sort(row.begin(), row.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
  for (std::size_t i = 1; i < row.size(); ++i)
    EXPECT_LE(row[i - 1].x + row[i - 1].width, row[i].x) << row[i].control;
}

// The diagram window and the board draw from the main window's context:
// neither a diagram window closed by a refusal, nor the open one, nor the
// board outlives the main window.
TEST(DiagramWindowLifetime, NoWindowOutlivesTheMainWindow) {
  const auto windows_named = [](const char* name) {
    std::vector<QWidget*> found;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->objectName() == QString::fromUtf8(name)) found.push_back(top);
    return found;
  };
  const auto diagram_windows = [&] { return windows_named("简化电路图"); };
  AppState state;
  test_support::FakeServices services;
  {
    MainWindow main_window{state, services};
    main_window.initialise();
    state.experiment_components = {part("电源1", "电源"), part("电灯1", "电灯")};
    state.experiment_wires = {wire("电源1∧", "电灯1∧"), wire("电灯1∨", "电源1∨")};
    show_diagram_window(main_window.context(), Board::Experiment);
    ASSERT_EQ(diagram_windows().size(), 1u);
    state.experiment_components = {part("电灯1", "电灯")};  // refused at the next refresh
    diagram_windows()[0]->findChild<QPushButton*>(QStringLiteral("刷新按钮"))->click();
    ASSERT_EQ(services.message_boxes.size(), 1u);
    state.experiment_components = {part("电源1", "电源"), part("电灯1", "电灯")};
    show_diagram_window(main_window.context(), Board::Experiment);
    open_drawboard(main_window.context());
    ASSERT_EQ(windows_named("电路图手绘板").size(), 1u);
  }
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(diagram_windows().empty());
  EXPECT_TRUE(windows_named("电路图手绘板").empty());
}

}  // namespace
}  // namespace amp
