/*
 * Checks how the main window's layout is calculated and how the palette of tools follows it, using
 * recorded controls instead of a real window. main_layout turns the state and a window size into a
 * list of settings. relayout_main_window either answers with a corrected size or refits the
 * palette in the shared AppState and hands the settings to the controls. When not all of the 20
 * entries fit, an offset decides which entry each button shows, and flipping the page changes that
 * offset.
 */
#include "app/main_layout.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/control_names.h"
#include "platform/experiment_area_controls.h"
#include "recording_controls.h"
#include "support/fake_services.h"

namespace amp {
namespace {

using test_support::FakeServices;
using test_support::RecordingControls;

// Twenty tools told apart, for entry i of the catalogue.
BoardTool tool(int i) { return placing(static_cast<Kind>(i - 1)); }

// Returns the first setting that matches both the control and the property. A missing setting
// fails the test here by name, and the -1 then usually fails the caller's comparison as well.
int property_of(const std::vector<ControlSetting>& settings, std::string_view control,
                ControlProperty property) {
  for (const ControlSetting& setting : settings)
    if (setting.control == control && setting.property == property) return setting.value;
  ADD_FAILURE() << "no " << control;
  return -1;
}

struct LayoutFixture : ::testing::Test {
  AppState state;
  FakeServices services;
  RecordingControls controls;
  AppContext context{state, services, controls};

  void SetUp() override {
    // The buttons and entries are counted from 1. Just one button exists at the start, so a test
    // can tell from the number of buttons whether the palette was refitted.
    state.catalogue_count = 20;
    for (int i = 1; i <= 20; ++i) state.catalogue_names.at(std::size_t(i)) = tool(i);
    state.catalogue_buttons.push_back({1, true});
    state.current_tool = tool(1);
    state.window_minimized = false;
  }
};

TEST_F(LayoutFixture, FormulasFollowTheWindowAndTheFrameDeltas) {
  struct Case {
    Size window;
    int dw, dh;
  };
  // The third case has unequal deltas, so a formula that mixes up width and height fails: the side
  // tab lies at 1000 - 140 - 4 = 856 and is 700 - 143 - 6 = 551 high.
  for (const Case& c : {Case{{850, 655}, 0, 0}, Case{{1280, 800}, 0, 0}, Case{{1000, 700}, 4, 6}}) {
    state.frame_width_delta = c.dw;
    state.frame_height_delta = c.dh;
    const auto settings = main_layout(state, c.window);
    const int w = c.window.width, h = c.window.height;
    EXPECT_EQ(property_of(settings, control_names::kMenuToolBar, ControlProperty::Width), w);
    EXPECT_EQ(property_of(settings, control_names::kMainToolBar, ControlProperty::Width), w);
    EXPECT_EQ(property_of(settings, control_names::kSideTab, ControlProperty::Left), w - 140 - c.dw);
    EXPECT_EQ(property_of(settings, control_names::kSideTab, ControlProperty::Height), h - 143 - c.dh);
    EXPECT_EQ(property_of(settings, control_names::kArrowPanel, ControlProperty::Height), h - 143 - c.dh);
    EXPECT_EQ(property_of(settings, kAnnotationColourBar, ControlProperty::Top), h - 143 - c.dh - 24);
    EXPECT_EQ(property_of(settings, control_names::kBackCanvas, ControlProperty::Width), w - 226 - c.dw);
    EXPECT_EQ(property_of(settings, control_names::kCanvas, ControlProperty::Height), h - 148 - c.dh);
    EXPECT_EQ(property_of(settings, control_names::kComponentDescription, ControlProperty::Height),
              h - 143 - c.dh - 235);
    EXPECT_EQ(property_of(settings, control_names::kHintBox, ControlProperty::Top), h - 77 - c.dh);
    EXPECT_EQ(property_of(settings, control_names::kHintBox, ControlProperty::Width), w - 15 - c.dw);
    EXPECT_EQ(property_of(settings, control_names::kHintMark, ControlProperty::Top), h - 82 - c.dh);
  }
}

TEST_F(LayoutFixture, DesignSizeHoldsFourteenButtonsAndShowsThePageLabel) {
  // The canvas is 655 - 148 = 507 high. That leaves (507 - 160) / 24 = 14 whole rows, and a
  // palette background of 24 * 14 + 36 = 372.
  const RelayoutResult result = relayout_main_window(context, {850, 655});
  ASSERT_FALSE(result.correction);
  EXPECT_EQ(property_of(result.settings, control_names::kCanvas, ControlProperty::Width), 624);
  EXPECT_EQ(property_of(result.settings, control_names::kCanvas, ControlProperty::Height), 507);
  ASSERT_EQ(state.catalogue_buttons.size(), 14u);
  for (int k = 1; k <= 14; ++k) EXPECT_EQ(state.catalogue_buttons.at(std::size_t(k)).tag, k);
  EXPECT_TRUE(state.catalogue_buttons.at(1).selected);
  EXPECT_TRUE(state.palette_page_label_visible);
  EXPECT_EQ(state.palette_background_height, 372);
  EXPECT_EQ(state.palette_offset, 0);
}

TEST_F(LayoutFixture, TallWindowFitsEveryToolAndShrinkingDestroysButtonsAgain) {
  // The rows are (652 - 160) / 24 = 20 and later (552 - 160) / 24 = 16, rounded down. Exactly 20
  // rows already hold every tool, so the page label goes.
  relayout_main_window(context, {900, 800});  // canvas 652: 20 rows
  EXPECT_EQ(state.catalogue_buttons.size(), 20u);
  EXPECT_FALSE(state.palette_page_label_visible);
  EXPECT_EQ(state.palette_offset, 0);
  relayout_main_window(context, {900, 700});  // canvas 552: 16 rows
  EXPECT_EQ(state.catalogue_buttons.size(), 16u);
  EXPECT_EQ(state.catalogue_buttons.back().tag, 16);
  EXPECT_TRUE(state.palette_page_label_visible);
}

TEST_F(LayoutFixture, GrowingWhilePagedDownKeepsTheLastToolOnTheLastButton) {
  relayout_main_window(context, {850, 655});
  state.palette_page_label_up = true;
  // The last page of 14 buttons starts after entry 20 - 14 = 6. With 16 buttons the offset must
  // drop to 20 - 16 = 4, or the last buttons would stand for entries 21 and 22. Tool 20 then sits
  // on button 20 - 4 = 16.
  state.palette_offset = 6;
  state.current_tool = tool(20);
  relayout_main_window(context, {850, 700});  // 16 buttons
  EXPECT_EQ(state.palette_offset, 4);
  EXPECT_TRUE(state.catalogue_buttons.at(16).selected);
  EXPECT_FALSE(state.catalogue_buttons.at(1).selected);
  relayout_main_window(context, {850, 900});  // everything fits: back to the first page
  EXPECT_EQ(state.palette_offset, 0);
  EXPECT_FALSE(state.palette_page_label_up);
}

TEST_F(LayoutFixture, PagingReachesEveryToolAtTheMinimumSizeAndALargeOne) {
  for (const Size window : {Size{kMinimumWindowWidth, kMinimumWindowHeight}, Size{1280, 760}}) {
    SCOPED_TRACE(window.height);
    relayout_main_window(context, window);
    const int rows = static_cast<int>(state.catalogue_buttons.size());
    ASSERT_LT(rows, 20);
    std::set<int> reached;
    // Two pages are enough once 10 rows fit. The pages may overlap: with 14 rows they show entries
    // 1 to 14 and 7 to 20, and the set counts the shared ones once.
    for (int page = 1; page <= 2; ++page) {
      for (int k = 1; k <= rows; ++k) reached.insert(palette_entry(state, k));
      flip_palette_page(context);
    }
    EXPECT_EQ(reached.size(), 20u);
    EXPECT_FALSE(reached.contains(0));
    EXPECT_EQ(state.palette_offset, 0);  // flipped twice: the first page again
    EXPECT_FALSE(state.palette_page_label_up);
  }
}

TEST_F(LayoutFixture, LastPageShowsTheLastEntriesAndTheCheckMarkFollowsTheTool) {
  // (460 - 160) / 24 gives 12 rows, so the second page has offset 8: button 1 shows entry 9 and
  // tool 5 is on no button.
  fit_palette_to_height(context, 460);  // 12 rows
  state.current_tool = tool(5);
  ASSERT_EQ(state.catalogue_buttons.size(), 12u);
  flip_palette_page(context);
  EXPECT_TRUE(state.palette_page_label_up);
  EXPECT_EQ(palette_entry(state, 1), 9);
  EXPECT_EQ(palette_entry(state, 12), 20);
  for (const PaletteButton& button : state.catalogue_buttons) EXPECT_FALSE(button.selected) << button.tag;
  flip_palette_page(context);
  EXPECT_TRUE(state.catalogue_buttons.at(5).selected);
  EXPECT_EQ(state.current_tool, tool(5));
}

TEST_F(LayoutFixture, MinimumSizeRestoresTheHeightFirst) {
  // One call corrects one dimension, so a window too small both ways needs two rounds before it is
  // laid out.
  EXPECT_EQ(relayout_main_window(context, {700, 500}).correction, (Size{700, 650}));
  EXPECT_EQ(relayout_main_window(context, {700, 650}).correction, (Size{850, 650}));
  EXPECT_TRUE(controls.applied_layouts.empty());  // a correction lays nothing out
  const RelayoutResult laid_out = relayout_main_window(context, {850, 650});
  EXPECT_FALSE(laid_out.correction);
  ASSERT_EQ(controls.applied_layouts.size(), 1u);
  EXPECT_EQ(controls.applied_layouts[0], laid_out.settings);
}

TEST_F(LayoutFixture, NothingMovesWhileMinimised) {
  // The size is far below the minimum, yet no correction may be asked for: the minimised state has
  // to be tested before the size.
  note_main_window_state(state, true);
  const RelayoutResult result = relayout_main_window(context, {300, 200});
  EXPECT_FALSE(result.correction);
  EXPECT_TRUE(result.settings.empty());
  EXPECT_TRUE(controls.applied_layouts.empty());
  EXPECT_EQ(state.catalogue_buttons.size(), 1u);
  EXPECT_EQ(controls.palette_shown, 0);
}

}  // namespace
}  // namespace amp
