// The annotation and arrow pages, the colour bars and the hint box's double
// click, driven headless through their handlers.

#include <gtest/gtest.h>

#include <map>

#include "editing/annotation_panel.h"
#include "editing/arrow_panel.h"
#include "editing/colour_bars.h"
#include "editing/editing_fixture.h"
#include "platform/side_panel_controls.h"
#include "view/annotation_editing.h"
#include "view/experiment_renderer.h"
#include "view/view_fixture.h"

namespace amp::test_support {
namespace {

// Stands in for the side panel's widgets: what the handlers show is stored, and what a test writes
// into `fields` is what the handlers read back, as if typed into the boxes.
class FakeSidePanels final : public SidePanelControls {
 public:
  void show_font_flag(FontFlag flag, bool on) override { flags[flag] = on; }
  // `operator[]` adds a missing field as an empty string, so a handler may read a box the test
  // never filled.
  std::string arrow_field_text(ArrowField field) override { return fields[field]; }
  void set_arrow_field_text(ArrowField field, const std::string& text) override { fields[field] = text; }
  void show_current_colour(int colour) override { colour_shown = colour; }
  void show_hint_mark(bool shown) override { hint_mark = shown; }
  void park_focus() override { ++focus_parked; }

  std::map<FontFlag, bool> flags;
  std::map<ArrowField, std::string> fields;
  // No packed colour is negative, so -1 means that no colour has been shown yet.
  int colour_shown = -1;
  bool hint_mark = false;
  int focus_parked = 0;
};

class SidePanels : public EditingTest {
 protected:
  // `surface` and `panels` are already constructed when this body runs, so the widgets get
  // pointers to finished objects. Size 9 matters later: the recording canvas makes a line size + 3
  // high, hence the 12 in the box height of the fitting test.
  SidePanels() {
    context.widgets.experiment_surface = &surface;
    context.widgets.side_panels = &panels;
    surface.box.font = default_font();
    surface.box.font.face = "宋体";
    surface.box.font.size = 9;
  }
  // Sets the box up directly, without any handler, so its width and height stay as they were until
  // a handler refits it.
  void open_box(const std::string& text) {
    surface.box_visible = true;
    surface.box.left = 100;
    surface.box.top = 50;
    surface.box.text = text;
  }

  FakeSurface surface;
  FakeSidePanels panels;
};

// Each row sets state and boxes to the same values, takes one step, then compares state, boxes,
// settings, hint and preview.
TEST_F(SidePanels, ArrowSpinnersStepWithinTheirLimitsAndStoreWhatTheyShow) {
  struct Case {
    const char* what;
    void (*step)(AppContext&, int);
    int d;
    int head, shaft;  // shown in the boxes before the step
    int expected_head, expected_shaft;
    // The whole settings map after the step, so a row also proves which key is not written: an
    // unchanged shaft leaves SWJBC out when the head is stepped.
    std::map<std::string, std::string> stored;
  };
  // The head stops at 10 and 30 and the shaft at 1 and a maximum that depends on the head. Going
  // from head 20 to 19 lowers that maximum from 7 to 6, so a shaft of 7 is cut to 6 and stored,
  // while a shaft of 5 is left alone. A step refused at a limit still stores the value it stays
  // at.
  const Case cases[] = {
      {"head at the top", step_arrow_head_length, +1, 30, 3, 30, 3, {{"SWJRC", "30"}}},
      {"head at the bottom", step_arrow_head_length, -1, 10, 2, 10, 2, {{"SWJRC", "10"}}},
      {"lowered head caps the shaft",
       step_arrow_head_length,
       -1,
       20,
       7,
       19,
       6,
       {{"SWJRC", "19"}, {"SWJBC", "6"}}},
      {"lowered head under a thin shaft", step_arrow_head_length, -1, 20, 5, 19, 5, {{"SWJRC", "19"}}},
      {"shaft at its limit", step_arrow_shaft_width, +1, 20, 7, 20, 7, {{"SWJBC", "7"}}},
      {"shaft at 1", step_arrow_shaft_width, -1, 20, 1, 20, 1, {{"SWJBC", "1"}}},
      {"shaft up", step_arrow_shaft_width, +1, 20, 3, 20, 4, {{"SWJBC", "4"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this, keys stored by an earlier row would fail the exact comparison below.
    services.settings.clear();
    state.experiment_sheet.arrow_style.head_length = c.head;
    state.experiment_sheet.arrow_style.shaft_width = c.shaft;
    panels.fields = {{ArrowField::HeadLength, std::to_string(c.head)},
                     {ArrowField::ShaftWidth, std::to_string(c.shaft)}};
    c.step(context, c.d);
    EXPECT_EQ(state.experiment_sheet.arrow_style.head_length, c.expected_head);
    EXPECT_EQ(state.experiment_sheet.arrow_style.shaft_width, c.expected_shaft);
    EXPECT_EQ(panels.fields[ArrowField::HeadLength], std::to_string(c.expected_head));
    EXPECT_EQ(panels.fields[ArrowField::ShaftWidth], std::to_string(c.expected_shaft));
    EXPECT_EQ(services.settings, c.stored);
    // The limit named in the hint belongs to the head length after the step, and shaft steps show
    // it too.
    EXPECT_EQ(surface.hint_box(),
              "当前箭刃长对应的箭柄粗上限值为" + std::to_string(arrow_shaft_max(c.expected_head)) + "。");
    // `back()` on an empty vector is undefined, so the test has to stop here if no preview was
    // drawn.
    ASSERT_FALSE(area.arrow_previews.empty());
    EXPECT_EQ(area.arrow_previews.back(), (std::vector<int>{0, 0, c.expected_head, c.expected_shaft}));
  }
}

// The new limit for head 19 is 6. The box's 5 would pass, but the shaft in use is 7, so the cap
// has to look at the state; the stored 6 shows that the typed 5 was not taken over.
TEST_F(SidePanels, ShaftInUseAboveTheNewLimitIsCappedEvenWhenTheBoxShowsLess) {
  state.experiment_sheet.arrow_style.head_length = 20;
  state.experiment_sheet.arrow_style.shaft_width = 7;
  panels.fields = {{ArrowField::HeadLength, "20"}, {ArrowField::ShaftWidth, "5"}};  // typed over
  step_arrow_head_length(context, -1);
  EXPECT_EQ(state.experiment_sheet.arrow_style.shaft_width, 6);
  EXPECT_EQ(services.settings["SWJBC"], "6");
}

TEST_F(SidePanels, UnreadableBoxesCountAsZeroAndTheTypeAlternates) {
  panels.fields = {{ArrowField::HeadLength, "abc"}, {ArrowField::ShaftWidth, ""}};
  // 15 differs from what the box gives, which shows where the step starts: "abc" counts as 0, 0 +
  // 1 = 1 is raised to the minimum 10, whereas a step from the state would give 16.
  state.experiment_sheet.arrow_style.head_length = 15;
  step_arrow_head_length(context, +1);
  EXPECT_EQ(state.experiment_sheet.arrow_style.head_length, 10);
  step_arrow_shaft_width(context, +1);
  EXPECT_EQ(state.experiment_sheet.arrow_style.shaft_width, 1);
  // There are two types, 0 and 1, and a step past either end wraps: 1 + 1 gives 0 and 0 - 1 gives
  // 1.
  state.experiment_sheet.arrow_style.type = 1;
  step_arrow_type(context, +1);
  EXPECT_EQ(state.experiment_sheet.arrow_style.type, 0);
  step_arrow_type(context, -1);
  EXPECT_EQ(state.experiment_sheet.arrow_style.type, 1);
  EXPECT_EQ(services.settings["SWJLX"], "1");
}

TEST_F(SidePanels, FontChangesRefitAnOpenBoxAndOnlySetTheFontOfAClosedOne) {
  // The box is still closed here: font, caption and line metrics change, but the box must not take
  // the focus.
  apply_annotation_font_size(context, "11");
  EXPECT_EQ(surface.box.font.size, 11);
  EXPECT_EQ(surface.size_caption, "11");
  EXPECT_EQ(surface.box_focuses, 0);
  EXPECT_EQ(state.experiment_sheet.box.line_height, 14);  // the recording canvas: size + 3
  // Three characters of 7 pixels each, the width of "aaa" at this size.
  EXPECT_EQ(state.experiment_sheet.box.pad_width, 21);

  open_box("ab\r\ncdef");
  toggle_annotation_font_flag(context, FontFlag::Bold);
  EXPECT_EQ(surface.box.font.bold, 1);
  EXPECT_TRUE(panels.flags[FontFlag::Bold]);
  // "cdef" is the widest line: 4 * 7 = 28, plus 21 of padding, makes 49. Two lines of 14 plus 8
  // make the height 36.
  EXPECT_EQ(surface.box.width, 4 * 7 + 21);  // widest line plus "aaa"
  EXPECT_EQ(surface.box.height, 2 * 14 + 8);
  EXPECT_EQ(surface.box_focuses, 1);
  // Refitting must leave the sheet's caret equal to the box's own, or the two would disagree about
  // where typing goes on.
  EXPECT_EQ(state.experiment_sheet.caret, surface.box_caret);
  toggle_annotation_font_flag(context, FontFlag::Bold);
  EXPECT_EQ(surface.box.font.bold, 0);
  EXPECT_FALSE(panels.flags[FontFlag::Bold]);

  apply_annotation_font_name(context, "黑体");
  EXPECT_EQ(surface.box.font.face, "黑体");
  EXPECT_EQ(surface.face_caption, "黑体");
  EXPECT_EQ(surface.box.font.size, 11);
}

TEST_F(SidePanels, BoxFitsItsTextOnEveryChange) {
  open_box("");
  // One line at size 9 needs a height of 12 + 8 = 20, so a box left at 22 would be noticed.
  surface.box.width = surface.box.height = 22;
  for (const std::string text : {"a", "注释文字", "第一行\r\n第二行很长\r\n"}) {
    surface.box.text = text;
    fit_annotation_box_to_text(context);
    // The expected size comes from the same measuring function, so the loop checks only that the
    // handler applies it to the box and the sheet; the fixed height after the loop checks the
    // measure itself.
    const AnnotationMeasure expected = measure_annotation_box(text, surface.canvas, surface.box.font);
    EXPECT_EQ(surface.box.width, expected.width) << text;
    EXPECT_EQ(surface.box.height, expected.height) << text;
    EXPECT_EQ(state.experiment_sheet.box.width, expected.width);
  }
  EXPECT_EQ(surface.box.height, 3 * 12 + 8);  // a final line break counts one line more
  EXPECT_TRUE(services.message_boxes.empty());
}

TEST_F(SidePanels, TextTheFileCannotHoldIsRefusedAndTheLastTextComesBack) {
  open_box("");
  surface.box.text = "电阻";
  // This accepted text is what each refusal below has to bring back, so it must be fitted before
  // the first bad one.
  fit_annotation_box_to_text(context);
  for (const std::string bad : {"电阻|R1", "电阻‖", "电阻😀"}) {
    surface.box.text = bad;
    fit_annotation_box_to_text(context);
    EXPECT_EQ(surface.box.text, "电阻") << bad;
  }
  // One message for each refused text; putting the old text back raises none of its own.
  ASSERT_EQ(services.message_boxes.size(), 3u);
  EXPECT_EQ(services.message_boxes[0].text, "输入内容不正确，请重新输入。");
  EXPECT_EQ(services.message_boxes[0].title, "提示");
}

TEST_F(SidePanels, DoubleClickOnTheHintBoxHidesAndShowsCircuitHints) {
  state.help_text = "help";
  // The box shows the hint of a computation that found the circuit closed.
  state.circuit_message = CircuitMessage::Closed;
  state.hint_text = "提示：电路畅通。";
  show_hint_text(context, state.hint_text);
  toggle_circuit_hints(context);
  EXPECT_EQ(state.hints_hidden, 1);
  EXPECT_TRUE(panels.hint_mark);
  EXPECT_EQ(surface.hint_box(), "已隐藏电路提示，双击提示栏恢复显示。");
  toggle_circuit_hints(context);  // no wires: the help text
  EXPECT_EQ(state.hints_hidden, 0);
  EXPECT_FALSE(panels.hint_mark);
  EXPECT_EQ(surface.hint_box(), "help");
  // Each double click parks the focus once, whether it hides or shows the hints.
  EXPECT_EQ(panels.focus_parked, 2);
}

TEST_F(SidePanels, DoubleClickOnTheHintBoxCommitsTheAnnotationFirst) {
  open_box("注释");
  toggle_circuit_hints(context);
  // Stops the test before `at(1)` if the box was closed without its text being kept.
  ASSERT_EQ(state.experiment_annotations.size(), 1u);
  EXPECT_EQ(state.experiment_annotations.at(1).text, "注释");
  EXPECT_FALSE(surface.box_visible);
}

TEST_F(SidePanels, PickedColourKeepsADrawingToolOrTakesUpTheBrush) {
  state.colour_bar_bitmap = Picture(130, 24, QImage::Format_RGB32);
  state.colour_bar_bitmap.fill(QColor(10, 20, 30));
  // Red sits in the lowest byte: 10 + 20 * 256 + 30 * 65536 = 1971210.
  const int picked = 30 * 65536 + 20 * 256 + 10;
  for (const BoardTool tool : {BoardTool{Tool::Wire}, BoardTool{Tool::Annotation}, BoardTool{Tool::Arrow},
                               BoardTool{}, BoardTool{Tool::Delete}, placing(Kind::Lamp)}) {
    SCOPED_TRACE(static_cast<int>(tool.tool));
    state.current_tool = tool;
    // Set again before each pick, so finding it cleared afterwards shows that taking up the brush
    // unchecks the select button, and finding it set shows that a drawing tool leaves it alone.
    area.select_checked = true;
    pick_colour_from_bar(context, 60, 12);
    EXPECT_EQ(state.experiment_sheet.colour, picked);
    EXPECT_EQ(panels.colour_shown, picked);
    const bool drawing = tool.tool == Tool::Wire || tool.tool == Tool::Annotation || tool.tool == Tool::Arrow;
    EXPECT_EQ(state.current_tool, drawing ? tool : BoardTool{Tool::Brush});
    EXPECT_EQ(area.select_checked, drawing);
    // The colour is the second value of a preview, and the preview is redrawn whichever tool is in
    // hand.
    EXPECT_EQ(area.arrow_previews.back()[1], picked);
  }
  EXPECT_EQ(area.canvas_pointer, PointerShape::Brush);
  // Reset to a value other than `picked`; otherwise a pick that wrongly succeeded would leave the
  // same colour and go unnoticed. The bar is 130 wide, so x = 130 is one past its last column.
  state.experiment_sheet.colour = 0;
  pick_colour_from_bar(context, 130, 12);  // the bar's border: nothing
  EXPECT_EQ(state.experiment_sheet.colour, 0);
}

TEST_F(SidePanels, ColourBarUsageFollowsTheTool) {
  const std::pair<Tool, const char*> cases[] = {
      {Tool::Wire, "当导线按钮处于按下状态时，点击右下角彩条可画相应色彩导线。"},
      {Tool::Annotation, "当注释按钮处于按下状态时，点击右下角彩条可输入相应色彩文字注释。"},
      {Tool::Arrow, "当箭头按钮处于按下状态时，点击右下角彩条可画相应色彩箭头。"},
      {Tool::Brush,
       "颜料刷子用法：导线按钮、注释按钮、箭头按钮均未按下时用刷子尖点击彩条取色，再用刷子点击现有的导线、注"
       "释、"
       "箭头可更改其颜色。\r\n取消颜料刷子：在实验区右击鼠标可切换到选择工具。"},
  };
  for (const auto& [tool, text] : cases) {
    // Only the tool is given; the other members of `BoardTool` keep their defaults, since the text
    // depends on the tool alone.
    state.current_tool = {tool};
    show_colour_bar_usage(context);
    EXPECT_EQ(surface.hint_box(), text);
  }
}

}  // namespace
}  // namespace amp::test_support
