// The board's settings, arrow spinners, colour bars and paged palette.

#include "drawboard/board_settings.h"

#include <gtest/gtest.h>

#include "board_controls_double.h"
#include "drawboard/board_menus.h"
#include "drawboard/board_tools.h"
#include "drawboard/board_window_logic.h"
#include "model/board_edits.h"
#include "platform/app_context.h"
#include "support/null_window_controls.h"

namespace amp {
namespace {

using test_support::FakeServices;

// Tests the board's settings functions without a real window: each test calls them through the
// context, then checks the shared state, the stored settings and what the controls double was
// told. The context is built from the state, services and window, so those members have to be
// declared before it. The double is attached in the constructor body, once every member exists.
// Each test gets a new fixture, so tools, pages and stored values don't carry over between tests.
struct BoardSettings : ::testing::Test {
  BoardSettings() { context.drawboard = &controls; }
  AppState state;
  FakeServices services;
  test_support::NullWindowControls window;
  AppContext context{state, services, window};
  test::BoardControlsDouble controls;
};

TEST_F(BoardSettings, ArrowSettingsReadAtStartAreBroughtInsideTheirLimits) {
  struct Case {
    const char *type, *head, *shaft;
    int want_type, want_head, want_shaft;
  };
  // The shaft's upper limit follows the head after the head itself is limited. Head 99 becomes 30,
  // which cuts shaft 40 to 12; head 20 cuts shaft 9 to 7. Shaft 0 rises to 1. Type stays within 0
  // and 1, and text that is no number reads as 0.
  for (const Case& c : {Case{"0", "15", "3", 0, 15, 3}, Case{"7", "99", "40", 1, 30, 12},
                        Case{"-2", "3", "0", 0, 10, 1}, Case{"x", "20", "9", 0, 20, 7}}) {
    // Assigning the whole map drops the previous case's entries, so each case is read from these
    // four keys alone.
    services.settings = {{"SHJLX", c.type}, {"SHJRC", c.head}, {"SHJBC", c.shaft}, {"XSDBDJ", ""}};
    read_drawboard_settings(state, services);
    EXPECT_EQ(state.drawing_sheet.arrow_style.type, c.want_type) << c.type;
    EXPECT_EQ(state.drawing_sheet.arrow_style.head_length, c.want_head) << c.head;
    EXPECT_EQ(state.drawing_sheet.arrow_style.shaft_width, c.want_shaft) << c.shaft;
    EXPECT_EQ(state.drawing_names_in_circle, 0);
    EXPECT_EQ(state.drawing_names_visible, 1);
  }
}

TEST_F(BoardSettings, LoweringTheHeadCapsTheShaftAndStoresIt) {
  state.drawing_sheet.arrow_style.head_length = 11;
  state.drawing_sheet.arrow_style.shaft_width = 2;
  // The first step takes the head from 11 to 10 and the second has no room left. Shaft 2 is still
  // allowed at 10, so it is unchanged.
  spin_drawing_arrow_head(context, -1);
  spin_drawing_arrow_head(context, -1);  // stays at 10
  EXPECT_EQ(state.drawing_sheet.arrow_style.head_length, 10);
  EXPECT_EQ(services.settings["SHJRC"], "10");
  EXPECT_EQ(state.drawing_sheet.arrow_style.shaft_width, 2);
  state.drawing_sheet.arrow_style.head_length = 30;
  state.drawing_sheet.arrow_style.shaft_width = 12;
  // Twenty steps bring the head from 30 to exactly 10, and the shaft's limit falls with it from 12
  // to 2. The shaft was set directly in the state, so the stored "2" can only come from the head
  // spinner.
  for (int k = 0; k < 20; ++k) spin_drawing_arrow_head(context, -1);
  EXPECT_EQ(state.drawing_sheet.arrow_style.shaft_width, 2);
  EXPECT_EQ(services.settings["SHJBC"], "2");
  EXPECT_EQ(controls.hint, "当前箭刃长对应的箭柄粗上限值为2。");
  spin_drawing_arrow_shaft(context, -1);
  spin_drawing_arrow_shaft(context, -1);
  EXPECT_EQ(state.drawing_sheet.arrow_style.shaft_width, 1);
  // Unlike the head and shaft, which stop at their limits, the type wraps: one step down from 0
  // gives 1, and one step up from 1 gives 0.
  spin_drawing_arrow_type(context, -1);
  EXPECT_EQ(state.drawing_sheet.arrow_style.type, 1);
  spin_drawing_arrow_type(context, 1);
  EXPECT_EQ(state.drawing_sheet.arrow_style.type, 0);
}

TEST_F(BoardSettings, DisplayItemsStoreTheirValueAndRestoreDefaults) {
  choose_drawing_display(context, DrawingDisplay::poles_visible, 0);
  EXPECT_EQ(state.drawing_poles_visible, 0);
  EXPECT_EQ(services.settings["XSZFJ"], "");
  // Switched off first so that restoring the defaults has a second item to turn back on.
  choose_drawing_display(context, DrawingDisplay::names_in_circle, 0);
  test::BoardCommandsDouble commands(state);
  run_board_command(context, commands, BoardCommand::restore_defaults);
  EXPECT_EQ(state.drawing_names_in_circle, 1);
  EXPECT_EQ(state.drawing_poles_visible, 1);
  EXPECT_EQ(state.drawing_names_visible, 1);
  // The names item was never changed here, yet its key must be stored too; at() throws if a key is
  // missing.
  for (const char* name : {"XSDBDJ", "XSZFJ", "XSSHM"}) EXPECT_EQ(services.settings.at(name), "Z");
}

TEST_F(BoardSettings, ColourPickStaysInsideTheBarAndTurnsOnTheBrush) {
  // Valid positions run from 0 to 129 across and 0 to 23 down, so 130 and -1 are the nearest
  // misses and (129, 23) is the last pixel.
  state.colour_bar_bitmap = Picture(130, 24, QImage::Format_RGB32);
  state.colour_bar_bitmap.fill(QColor(10, 20, 30));
  pick_drawboard_colour(context, 130, 5);  // just outside the picture: nothing read
  pick_drawboard_colour(context, 5, -1);
  EXPECT_EQ(state.drawing_sheet.colour, 0);
  EXPECT_EQ(state.drawing_tool, BoardTool{});

  // A pick keeps a wire tool in hand, so the new colour serves the next wire; with the default
  // tool, the pick below switches to the brush and its pointer.
  choose_drawboard_tool(context, {Tool::Wire});
  pick_drawboard_colour(context, 129, 23);
  EXPECT_EQ(state.drawing_sheet.colour, rgb_colour(10, 20, 30));
  EXPECT_EQ(state.drawing_tool, BoardTool{Tool::Wire});
  choose_drawboard_tool(context, {});
  pick_drawboard_colour(context, 0, 0);
  EXPECT_EQ(state.drawing_tool, BoardTool{Tool::Brush});
  EXPECT_EQ(controls.pointer, PointerShape::Brush);
}

TEST_F(BoardSettings, PaletteKeepsItsTemplateButtonAndPagesTheRest) {
  layout_drawing_tool_buttons(context, 560);
  EXPECT_EQ(state.drawing_tool_button_count, 15);
  EXPECT_EQ(state.drawing_page_label_visible, 0);
  layout_drawing_tool_buttons(context, 400);
  EXPECT_EQ(state.drawing_tool_button_count, 10);
  EXPECT_EQ(state.drawing_page_label_visible, 1);
  flip_drawing_tool_page(context);
  // The second page ends with the last tool: 15 tools less 10 buttons gives offset 5.
  EXPECT_EQ(state.drawing_tool_page_offset, 5);
  // Button numbers count from 1 on the current page, so button 1 at offset 5 is tool 6, the
  // resistor.
  choose_drawing_tool(context, 1);
  EXPECT_EQ(state.drawing_tool, placing(Kind::Resistor));
  layout_drawing_tool_buttons(context, 448);  // more buttons fit while the second page shows
  // The offset shrinks to keep the page full to the last tool; offset 3 leaves tools 4 to 15 for
  // twelve buttons.
  EXPECT_EQ(state.drawing_tool_page_offset, 3);
  layout_drawing_tool_buttons(context, 20);
  EXPECT_EQ(state.drawing_tool_button_count, 1);
}

// What each palette button shows follows the page: the second page shows the
// last tools, and only the chosen tool's button, on whichever page, is checked.
TEST_F(BoardSettings, PaletteViewShowsThePageAndChecksTheChosenTool) {
  layout_drawing_tool_buttons(context, 400);  // 10 buttons
  flip_drawing_tool_page(context);
  // Button 10 at offset 5 is tool 15, the arrow, which the view lists at index 9.
  choose_drawing_tool(context, 10);
  EXPECT_EQ(state.drawing_tool, BoardTool{Tool::Arrow});
  PaletteView view = drawboard_palette_view(state);
  ASSERT_EQ(view.buttons.size(), 10u);
  EXPECT_EQ(view.buttons.front().caption, "电阻");
  EXPECT_EQ(view.buttons.front().tool, 6u);
  EXPECT_EQ(view.buttons.back().caption, "箭头");
  EXPECT_EQ(view.buttons.back().tool, 15u);
  for (std::size_t n = 0; n < view.buttons.size(); ++n) EXPECT_EQ(view.buttons[n].checked, n == 9) << n;
  EXPECT_TRUE(view.page_label_visible);
  EXPECT_EQ(view.page_label, "▲");
  EXPECT_EQ(view.box_height, 10 * kPaletteButtonHeight + 36);

  flip_drawing_tool_page(context);
  view = drawboard_palette_view(state);
  EXPECT_EQ(view.buttons.front().caption, "电源");
  EXPECT_EQ(view.page_label, "▼");
  // The first page shows tools 1 to 10, so the arrow, still chosen as tool 15, has no button here
  // to check.
  for (const PaletteButtonView& button : view.buttons) EXPECT_FALSE(button.checked) << button.caption;
  layout_drawing_tool_buttons(context, 20);  // the template button stays
  EXPECT_EQ(drawboard_palette_view(state).buttons.size(), 1u);
}

TEST_F(BoardSettings, NewWindowStartsWithThePlacingToolItsPanelAndASavedEmptyDrawing) {
  open_drawboard(context, "宋体");
  EXPECT_EQ(state.drawing_tool, placing(Kind::PowerSource));
  EXPECT_EQ(controls.captions.first, "宋体");
  EXPECT_EQ(controls.page, 0);
  EXPECT_EQ(controls.hint, drawboard_tool_hint(placing(Kind::PowerSource)));
  // Looks for the wording itself, since the comparison above would also pass if both hints were
  // blank.
  EXPECT_NE(controls.hint.find("放置元件"), std::string::npos);
  EXPECT_TRUE(state.drawing_wire_in_progress.points.empty());
  EXPECT_FALSE(has_unsaved_changes(state, Board::Drawing));
}

}  // namespace
}  // namespace amp
