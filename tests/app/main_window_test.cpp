/*
 * Drives the real main window, with fake services for files, dialogs and settings, and compares
 * its widgets with the shared AppState. Each test builds a new window, finds widgets by object
 * name, and acts by resizing, clicking, triggering actions or sending mouse events. Some tests
 * write to the state directly and then ask the window to lay itself out or refresh. The results
 * are read back from widget geometry, rendered images, the state and what the fake services
 * recorded.
 */
#include "app/main_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <string_view>

#include "app/main_layout.h"
#include "app/main_window_startup.h"
#include "app/settings_menus.h"
#include "editing/panel_fill.h"
#include "editing/settings_panel.h"
#include "model/circuit_text.h"
#include "model/component_factory.h"
#include "platform/control_names.h"
#include "platform/experiment_area_controls.h"
#include "platform/image_canvas.h"
#include "platform/qt_string.h"
#include "support/english_chosen.h"
#include "support/fake_services.h"
#include "support/fixture_files.h"

// Places read as left, top, width x height in failure messages.
void PrintTo(const QRect& r, std::ostream* os) {
  *os << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}

namespace amp {
namespace {

using test_support::FakeServices;

// The window is built on state and services, so both are declared before it: members are created
// in this order and destroyed in reverse, which keeps them alive as long as the window.
struct WindowFixture : ::testing::Test {
  AppState state;
  FakeServices services;
  MainWindow window{state, services};

  // The window is shown because Qt sends a visible widget its resize event at once, while a hidden
  // one gets it only when it is shown. The tests check the layout straight after resize().
  void SetUp() override {
    window.initialise();
    window.showNormal();
  }
  // Searches the whole widget tree. A missing widget is reported by name but still returned as
  // null, since a fatal assertion cannot be used in a function that returns a value; a caller that
  // goes on to use the pointer depends on the widget being there.
  template <typename T = QWidget>
  T* find(std::string_view name) {
    T* widget = window.findChild<T*>(qstr(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  QAction* action(const char* name) { return find<QAction>(name); }
  // The palette buttons share one object name, so they come back as a list, and callers use its
  // order as the order of the rows. Hidden buttons are left out. isVisibleTo asks whether a button
  // would show when the window does, so the window's own visibility does not matter.
  std::vector<QToolButton*> palette_buttons() {
    std::vector<QToolButton*> buttons;
    for (QToolButton* button : window.findChildren<QToolButton*>(qstr(control_names::kPartButton)))
      if (button->isVisibleTo(&window)) buttons.push_back(button);
    return buttons;
  }
};

TEST_F(WindowFixture, StartsWithItsNamedControlsCaptionAndHelpText) {
  EXPECT_EQ(window.objectName(), qstr(control_names::kMainWindow));
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Ampelune V5.6"));
  // The loop needs no assertion of its own, because find reports each name that has no widget.
  for (std::string_view name : std::initializer_list<std::string_view>{control_names::kMenuToolBar,
                                                                       control_names::kMainToolBar,
                                                                       control_names::kSideTab,
                                                                       control_names::kComponentPanel,
                                                                       control_names::kAnnotationPanel,
                                                                       control_names::kArrowPanel,
                                                                       kComponentColourBar,
                                                                       control_names::kBackCanvas,
                                                                       control_names::kCanvas,
                                                                       control_names::kComponentDescription,
                                                                       control_names::kHintBox,
                                                                       control_names::kHintMark,
                                                                       control_names::kPaletteBottom,
                                                                       control_names::kPartButton,
                                                                       control_names::kPageLabel,
                                                                       control_names::kSelectRadio,
                                                                       control_names::kDeleteRadio,
                                                                       control_names::kWireRadio,
                                                                       control_names::kFocusField,
                                                                       control_names::kAnnotationBox})
    find(name);
  EXPECT_EQ(find<QTextEdit>(control_names::kHintBox)->toPlainText().toStdString(),
            "放置元件：如果该元件按钮未按下，则先单击此元件按钮， "
            "如果该元件按钮已按下，在实验区点击即可在点击处放置此元件。"
            "\n停止放置：右击实验区可停止放置，并切换到选择工具。 "
            "移动元件：用选择工具将实验区某元件直接拖放到目标处。");
  EXPECT_EQ(state.help_text, kPlacementHelpText);
  EXPECT_EQ(find<QLineEdit>(control_names::kArrowHeadField)->text(), QStringLiteral("15"));
  EXPECT_EQ(find<QLineEdit>(control_names::kArrowShaftField)->text(), QStringLiteral("3"));
  EXPECT_EQ(find<QTabWidget>(control_names::kSideTab)->currentIndex(), 0);
  EXPECT_EQ(state.current_tool, placing(Kind::PowerSource));
  for (const auto& [radio, caption] : {std::pair{control_names::kSelectRadio, "选择"},
                                       {control_names::kDeleteRadio, "删除"},
                                       {control_names::kWireRadio, "导线"}})
    EXPECT_EQ(find<QAbstractButton>(radio)->text(), QString::fromUtf8(caption));
  // Action names are made of "setting_", the store name and the value. Here the item with value 1
  // is the one ticked at the start, and its neighbour with value 0 is not.
  EXPECT_TRUE(action("setting_XSYJBQ_1")->isChecked());
  EXPECT_FALSE(action("setting_XSYJBQ_0")->isChecked());
  EXPECT_TRUE(action("setting_DXCX_4")->isChecked());
  for (const char* menu : {"file_menu", "help_menu"}) find<QMenu>(menu);
  for (const char* item : {"new_experiment", "open_experiment", "save_experiment", "help", "about"}) action(item);
  // The colour bar picks colours with the brush picture, the canvas with the cross-hair.
  const QCursor bar_cursor = find(kComponentColourBar)->cursor();
  // The hot spot is the pixel of the cursor picture that does the pointing, so it has to match the
  // picture for a click to pick the colour the user aims at.
  EXPECT_EQ(bar_cursor.shape(), Qt::BitmapCursor);
  EXPECT_EQ(bar_cursor.hotSpot(), QPoint(11, 26));
  EXPECT_EQ(find(control_names::kCanvas)->cursor().shape(), Qt::CrossCursor);
}

// The side pages' controls where the pages' template puts them: left, top,
// width, height inside the page (height -1: set by the layout).
struct PagePlace {
  const char* name;
  // Relative to the widget's parent, as QWidget::geometry() gives it. Controls on different pages
  // can therefore have the same place, as the three page titles at 4, 8 do.
  QRect place;
};
// A mark and not a size: the test puts the widget's actual height in its place, so only the left,
// top and width of such a row are compared.
constexpr int kByLayout = -1;
const PagePlace kPagePlaces[] = {
    {control_names::kSettingsTitle, {4, 8, 124, 24}},
    {control_names::kNameField, {40, 32, 88, 20}},
    {control_names::kHiddenParametersIcon, {113, 36, 12, 12}},
    {control_names::kCategoryField, {40, 52, 88, 20}},
    {control_names::kVoltageCaption, {4, 72, 56, 20}},
    {control_names::kVoltageField, {60, 72, 68, 20}},
    {control_names::kResistanceCaption, {4, 92, 56, 20}},
    {control_names::kResistanceField, {60, 92, 68, 20}},
    {control_names::kContactCaption, {4, 112, 77, 20}},
    {control_names::kContactField, {81, 112, 47, 20}},
    {control_names::kRatedVoltageCaption, {4, 132, 76, 20}},
    {control_names::kRatedVoltageField, {80, 132, 48, 20}},
    {control_names::kRatedCurrentCaption, {4, 152, 76, 20}},
    {control_names::kRatedCurrentField, {80, 152, 48, 20}},
    {control_names::kComponentSeparator, {4, 172, 124, 4}},
    {control_names::kDescriptionTitle, {4, 176, 124, 24}},
    {control_names::kComponentDescription, {6, 208, 120, kByLayout}},
    {control_names::kAnnotationSettingsTitle, {4, 8, 124, 24}},
    {control_names::kFontFaceLabel, {37, 32, 72, 20}},
    {control_names::kFontFaceDropDown, {110, 34, 17, 16}},
    {control_names::kFontSizeLabel, {37, 52, 72, 20}},
    {control_names::kFontSizeDropDown, {110, 54, 17, 16}},
    {control_names::kBoldValue, {64, 72, 64, 20}},
    {control_names::kItalicValue, {64, 92, 64, 20}},
    {control_names::kUnderlineCaption, {4, 112, 72, 20}},
    {control_names::kUnderlineValue, {76, 112, 52, 20}},
    {control_names::kAnnotationSeparator, {4, 130, 124, 4}},
    {control_names::kAnnotationUsageTitle, {4, 133, 124, 24}},
    {control_names::kAnnotationUsage, {6, 164, 120, 272}},
    {control_names::kArrowSettingsTitle, {4, 8, 124, 24}},
    {control_names::kArrowPreview, {52, 32, 57, 32}},
    {control_names::kArrowTypeSpinner, {110, 39, 16, 20}},
    {control_names::kArrowHeadField, {52, 64, 58, 20}},
    {control_names::kArrowHeadSpinner, {110, 64, 16, 20}},
    {control_names::kArrowShaftField, {52, 84, 58, 20}},
    {control_names::kArrowShaftSpinner, {110, 85, 16, 20}},
    {control_names::kArrowSeparator, {4, 102, 124, 4}},
    {control_names::kArrowUsageTitle, {4, 105, 124, 24}},
    {control_names::kArrowUsage, {6, 137, 120, 272}},
};

TEST_F(WindowFixture, SidePageControlsLieWhereThePagesPutThem) {
  // The places are fixed within the page, so the same table has to hold at both sizes. Only the
  // height marked as set by the layout may differ.
  for (const QSize size : {QSize(850, 655), QSize(1100, 820)}) {
    window.resize(size);
    for (const PagePlace& row : kPagePlaces) {
      const QWidget* widget = find(row.name);
      // find has already reported the missing widget; going on to the next row avoids a null
      // pointer and still checks the rest of the table.
      if (widget == nullptr) continue;
      QRect expected = row.place;
      if (expected.height() == kByLayout) expected.setHeight(widget->height());
      EXPECT_EQ(widget->geometry(), expected) << row.name;
    }
    // The description ends above the colour bar at every height.
    EXPECT_LE(find(control_names::kComponentDescription)->geometry().bottom(), find(kComponentColourBar)->y())
        << size.height();
  }
  // The icon is drawn over the name field, not under it.
  const QWidget* icon = find(control_names::kHiddenParametersIcon);
  // childAt gives the topmost visible child at a point. The icon covers x 113 to 124 and the name
  // field x 40 to 127 in the same rows, so the field would be returned if it were stacked above
  // the icon.
  EXPECT_EQ(find(control_names::kComponentPanel)->childAt(icon->geometry().center()), icon);
}

// In English the captions are longer: the panel grows for them, and each
// field keeps at least the width it has in Chinese, right of its caption.
TEST(EnglishWindow, SettingsFieldsKeepTheirWidthBesideLongerCaptions) {
  // Declared before the window, so it is in force while the captions are made and is undone only
  // after the window has been destroyed.
  const test_support::EnglishChosen english_chosen;
  AppState state;
  FakeServices services;
  MainWindow window{state, services};
  window.initialise();
  // Looks up the Chinese place of a control. The name must be in kPagePlaces, because the search
  // result is used without a check for the end of the table.
  const auto place = [](std::string_view name) {
    const auto named = [name](const PagePlace& row) { return row.name == name; };
    return std::ranges::find_if(kPagePlaces, named)->place;
  };
  // The caption and field arrays run in parallel: one index names a caption and the field beside
  // it.
  for (std::size_t row = 0; row < kPanelRowCount; ++row) {
    const QWidget* caption = window.findChild<QWidget*>(qstr(kPanelCaptionLabels[row]));
    const QWidget* field = window.findChild<QWidget*>(qstr(kPanelRowFields[row]));
    ASSERT_TRUE(caption != nullptr && field != nullptr) << row;
    EXPECT_GE(field->width(), place(kPanelRowFields[row]).width()) << kPanelRowFields[row];
    // QRect::right() is the last column inside the rectangle, so a caption that just touches its
    // field has a right() one less than the field's x. In Chinese the voltage caption ends at 59
    // and its field starts at 60.
    EXPECT_LE(caption->geometry().right(), field->x()) << kPanelRowFields[row];
  }
}

// A selected lamp's description, the longest of them: at the smallest window
// the whole text can be scrolled to; where it fits, it shows exactly as a
// plain label in the same place would.
TEST_F(WindowFixture, TheLampsDescriptionScrollsWhereItDoesNotFit) {
  state.experiment_components.push_back(
      create_component_record(state, services.random(), "电灯", Board::Experiment, 1, 100, 100));
  show_component_panel(window.context(), Board::Experiment, 1);
  QWidget* description = find(control_names::kComponentDescription);
  auto* area = qobject_cast<QScrollArea*>(description);
  // The named widget may be a scroll area around the label or the label itself. Both are accepted,
  // so the test measures what can be read and does not depend on how the scrolling is built.
  auto* text = area != nullptr ? qobject_cast<QLabel*>(area->widget()) : qobject_cast<QLabel*>(description);
  ASSERT_NE(text, nullptr);
  ASSERT_TRUE(text->text().startsWith(QStringLiteral("  软件默认常规电灯")));

  window.resize(kMinimumWindowWidth, kMinimumWindowHeight);
  // Lets posted layout events run first; measured earlier, the label and scroll bar could still
  // have their old sizes.
  QApplication::processEvents();
  // The height the whole text needs at the width it is shown at, and how far down it can be shown.
  const int needed = text->heightForWidth(text->width());
  // The scroll bar's maximum is how far the text can be moved up, so adding the height of the
  // viewport gives the lowest line of pixels that can be brought into view.
  const int reachable = area != nullptr ? area->viewport()->height() + area->verticalScrollBar()->maximum()
                                        : description->height();
  // Guards the check that follows: if the text fitted at the minimum size, it would be reachable
  // without any scrolling and the test would prove nothing.
  EXPECT_GT(needed, description->height()) << "the text fits: nothing is shown here";
  EXPECT_GE(reachable, needed);

  window.resize(1100, 1000);
  QApplication::processEvents();
  ASSERT_EQ(description->geometry(), QRect(6, 208, 120, 1000 - 378));
  QWidget* panel = find(control_names::kComponentPanel);
  const QImage shown = panel->grab(description->geometry()).toImage();
  // A child of the same panel, so that it takes the same font and background. It starts hidden, as
  // a child added to a visible parent does. Being local, it is destroyed before the window and
  // removes itself from the panel, so the panel does not delete it again.
  QLabel plain(text->text(), panel);
  plain.setWordWrap(true);
  plain.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  plain.setGeometry(description->geometry());
  // The description has to be hidden before the second grab, or the picture could contain both
  // texts, one over the other.
  description->hide();
  plain.show();
  EXPECT_EQ(panel->grab(description->geometry()).toImage(), shown);
}

TEST_F(WindowFixture, ClickedPaletteButtonIsTheOneSelected) {
  const auto buttons = palette_buttons();
  ASSERT_GE(buttons.size(), 4u);
  // The list counts from 0, so this is the fourth button, the one with tag 4. The loop below also
  // checks that the button selected at the start has been released.
  buttons[3]->click();
  EXPECT_EQ(state.current_tool, placing(Kind::Lamp));
  for (std::size_t k = 0; k < buttons.size(); ++k) EXPECT_EQ(buttons[k]->isChecked(), k == 3) << k;
}

// A refreshed palette shows the icons it already had, not fresh copies (each
// fresh copy would leave one more scaled picture in Qt's pixmap cache).
TEST_F(WindowFixture, RefreshedPaletteKeepsItsIcons) {
  // Icons that share their data have the same cache key, and an icon built anew gets another one.
  // Equal keys therefore show that the icons were kept, which comparing their pictures could not.
  const auto cache_keys = [&] {
    std::vector<qint64> keys;
    for (const QToolButton* button : palette_buttons()) keys.push_back(button->icon().cacheKey());
    return keys;
  };
  const std::vector<qint64> before = cache_keys();
  // Two empty lists would compare equal, so the test first makes sure there are icons to compare.
  ASSERT_GE(before.size(), 4u);
  refresh_palette_buttons(window.context());
  EXPECT_EQ(cache_keys(), before);
}

// The tool bar keeps its icons at the sizes it shows them.
TEST_F(WindowFixture, ToolBarKeepsNoIconLargerThanItShows) {
  // An action without an icon offers no sizes and passes the inner loop. The check for an empty
  // list keeps the test from passing on a tool bar without actions.
  const QList<QAction*> actions = find<QToolBar>(control_names::kMainToolBar)->actions();
  ASSERT_FALSE(actions.empty());
  for (const QAction* action : actions)
    for (const QSize size : action->icon().availableSizes())
      EXPECT_LE(size.width(), 32) << action->text().toStdString();
}

TEST_F(WindowFixture, ExperimentPictureIsRedrawnAtTheNewCanvasSize) {
  WireRecord wire;
  // The wire gives the board something to draw; with nothing on it the canvas holds no picture
  // whose size could be checked.
  wire.points = OneBased<Point>{{10, 10}, {200, 150}};
  state.experiment_wires.push_back(wire);
  // The sizes grow and then shrink, from a canvas of 624 x 507 to 874 x 672 and back to 674 x 552,
  // so a picture that is only ever enlarged would fail at the last one.
  for (const QSize size : {QSize(850, 655), QSize(1100, 820), QSize(900, 700)}) {
    window.resize(size);
    const auto* canvas = find<QLabel>(control_names::kCanvas);
    EXPECT_EQ(canvas->pixmap().size(), canvas->size()) << size.width() << "x" << size.height();
  }
}

// An empty board is shown by the canvas's own white background, without a
// picture; the first thing placed brings the picture, and emptying the board
// lets it go again. What the pupil sees is the same throughout.
TEST_F(WindowFixture, EmptyBoardShowsWhiteWithoutAPicture) {
  auto* canvas = find<QLabel>(control_names::kCanvas);
  // Compares what is painted on the screen and not the pixmap, since white can come from either
  // the background or a picture. Both images are brought to one format because QImage treats
  // images of different formats as unequal.
  const auto shows_white = [&] {
    QImage white(canvas->size(), QImage::Format_RGB32);
    white.fill(Qt::white);
    return canvas->grab().toImage().convertToFormat(QImage::Format_RGB32) == white;
  };
  EXPECT_TRUE(canvas->pixmap().isNull());
  EXPECT_TRUE(shows_white());

  WireRecord wire;
  wire.points = OneBased<Point>{{10, 10}, {200, 150}};
  // Writing to the state draws nothing by itself; relayout() makes the window look at the board
  // again.
  state.experiment_wires.push_back(wire);
  window.relayout();
  ASSERT_FALSE(canvas->pixmap().isNull());
  EXPECT_EQ(canvas->grab().toImage().convertToFormat(QImage::Format_RGB32),
            canvas->pixmap().toImage().convertToFormat(QImage::Format_RGB32));
  // Shows that the wire really is in the picture. A blank white picture would pass the comparison
  // above.
  EXPECT_FALSE(shows_white());

  state.experiment_wires = {};
  window.relayout();
  EXPECT_TRUE(canvas->pixmap().isNull());
  EXPECT_TRUE(shows_white());
}

TEST_F(WindowFixture, LayoutFollowsTheWindowAtTwoSizes) {
  for (const QSize size : {QSize(850, 655), QSize(1100, 820)}) {
    window.resize(size);
    const int w = size.width(), h = size.height();
    // Everything below is calculated from the requested size, so the test stops if the window did
    // not take it.
    ASSERT_EQ(window.size(), size);
    EXPECT_EQ(find(control_names::kCanvas)->size(), QSize(w - 226, h - 148));
    EXPECT_EQ(find(control_names::kBackCanvas)->size(), QSize(w - 226, h - 148));
    EXPECT_EQ(find(control_names::kSideTab)->x(), w - 140);
    EXPECT_EQ(find(control_names::kSideTab)->height(), h - 143);
    EXPECT_EQ(find(control_names::kComponentPanel)->height(), h - 143);
    EXPECT_EQ(find(kComponentColourBar)->y(), h - 167);
    EXPECT_EQ(find(control_names::kHintBox)->y(), h - 77);
    EXPECT_EQ(find(control_names::kHintBox)->width(), w - 15);
    EXPECT_EQ(find(control_names::kHintMark)->y(), h - 82);
    EXPECT_EQ(find(control_names::kComponentDescription)->height(), h - 378);
    EXPECT_EQ(find(control_names::kMainToolBar)->width(), w);
    // The same row count as the palette uses: (655 - 308) / 24 gives 14 and (820 - 308) / 24 gives
    // 21, cut to the 20 tools there are. The two sizes thus cover a palette with the page label
    // and one without it.
    const int rows = std::min(20, (h - 148 - 160) / 24);
    const auto buttons = palette_buttons();
    ASSERT_EQ(int(buttons.size()), rows);
    for (int k = 1; k <= rows; ++k) {
      EXPECT_EQ(buttons[std::size_t(k - 1)]->property("tag").toString(), QString::number(k));
      // Row 1 starts at 220 and each further row 24 lower, so button 14 lies at 220 + 24 * 13 =
      // 532.
      EXPECT_EQ(buttons[std::size_t(k - 1)]->geometry(), QRect(5, 220 + 24 * (k - 1), 77, 24));
    }
    EXPECT_TRUE(buttons[0]->isChecked());
    EXPECT_EQ(find(control_names::kPaletteBottom)->height(), 24 * rows + 36);
    EXPECT_EQ(find(control_names::kPageLabel)->isVisibleTo(&window), rows < 20);
  }
  // Too small in both directions, so the window has to grow back in width and in height before
  // resize() returns.
  window.resize(700, 500);
  EXPECT_GE(window.width(), 850);
  EXPECT_GE(window.height(), 650);
}

TEST_F(WindowFixture, SettingsMenuItemsStoreTheirValues) {
  // Builds the action name from the item's store name and value. The temporary string lives until
  // the whole expression ends, so the pointer passed to action() stays valid during the search.
  const auto item_action = [this](const SettingItem& item) {
    return action(("setting_" + std::string(item.store_name) + "_" + std::to_string(item.value)).c_str());
  };
  for (const SettingItem& item : setting_items()) {
    item_action(item)->trigger();
    EXPECT_EQ(services.settings.at(std::string(item.store_name)), item.stored_text) << item.item;
    // The inner loop includes the item itself: after a trigger it must be ticked and the others of
    // its group must not be. Items of other groups are left alone.
    for (const SettingItem& other : setting_items())
      if (other.group == item.group) {
        EXPECT_EQ(item_action(other)->isChecked(), other.item == item.item) << other.item;
      }
  }
}

TEST_F(WindowFixture, SavedExperimentReopensAndADamagedFileKeepsTheBoard) {
  int lamp_present = 0;
  for (const char* key : {"电源", "电阻", "电灯"})
    state.experiment_components.push_back(create_component_record(
        key, state.experiment_components, Board::Experiment, 1, 50, 60, 0, services.random(), lamp_present));
  // Taken before saving. Comparing the circuit's text before and after covers all the data the
  // file format holds without going through the records one by one.
  const std::string text = build_circuit_text(state, Board::Experiment);
  // One answer for each file dialog, in the order of the actions below: save, open, open the
  // damaged file.
  services.dialog_answers = {std::string("/lab/w.aie"), std::string("/lab/w.aie"),
                             std::string("/lab/bad.aie")};
  action("save_experiment")->trigger();
  ASSERT_EQ(services.files.count("/lab/w.aie"), 1u);
  action("new_experiment")->trigger();
  // Proves that the board was really emptied, so that the equal text after opening must come from
  // the file.
  EXPECT_TRUE(state.experiment_components.empty());
  action("open_experiment")->trigger();
  EXPECT_EQ(build_circuit_text(state, Board::Experiment), text);

  // The first 8 bytes are those of a real file and the next 8 are not, so the damage shows up only
  // after reading has begun. A reader that cleared the board first would lose the circuit.
  services.files["/lab/bad.aie"] = services.files.at("/lab/w.aie").substr(0, 8) + std::string(8, '\x01');
  action("open_experiment")->trigger();
  EXPECT_EQ(build_circuit_text(state, Board::Experiment), text);
  // Exactly one message for the whole run: saving, starting anew and opening the good file must
  // not show any.
  ASSERT_EQ(services.message_boxes.size(), 1u);
  EXPECT_EQ(services.message_boxes[0].title, "提示");
}

// A wire being drawn, as the wire tool leaves it between two presses.
void start_wire(AppState& state) {
  state.current_tool = BoardTool{Tool::Wire};
  state.wire_in_progress = 1;
  state.wire_start_terminal = "电源1∧";
  state.wire_points_in_progress.push_back(Point{90, 100});
}

// Sends the event straight to the widget and returns when it has been handled, so a test can check
// the state on the next line. The position is in the widget's own coordinates.
void send_mouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button = Qt::NoButton,
                QPoint at = QPoint(2, 2)) {
  // The buttons held during the event: a press or double click includes its own button, while a
  // release or a plain move has none. Qt passes a move without a button only to widgets with mouse
  // tracking on, so these moves also test that tracking.
  const Qt::MouseButtons held = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick
                                    ? Qt::MouseButtons(button)
                                    : Qt::MouseButtons();
  QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

TEST_F(WindowFixture, MovesAroundTheCanvasCancelAWireButThePagesAndColourBarDoNot) {
  QWidget* toolbar_button = nullptr;
  // Ends with the last tool button that is shown; a tool bar can also have hidden ones, which the
  // pointer could never cross.
  for (QWidget* child : find(control_names::kMainToolBar)->findChildren<QToolButton*>())
    if (child->isVisibleTo(&window)) toolbar_button = child;
  ASSERT_NE(toolbar_button, nullptr);
  // Widgets without a name of their own come first. Scrolling widgets receive the mouse through
  // their viewport or inner widget, so the event is sent there and not to the named frame.
  std::vector<std::pair<std::string, QWidget*>> cancelling = {
      {"窗口", window.centralWidget()},
      {"tool bar button", toolbar_button},
      {"palette button", palette_buttons().back()},
      {"hint box", find<QTextEdit>(control_names::kHintBox)->viewport()},
      {"description text", find<QScrollArea>(control_names::kComponentDescription)->widget()},
  };
  for (const char* name :
       {control_names::kMainToolBar, control_names::kToolBoxTop, control_names::kToolBoxBottom,
        control_names::kSelectRadio, control_names::kDeleteRadio, control_names::kWireRadio,
        control_names::kPaletteTop, control_names::kPaletteBottom, control_names::kComponentPanel,
        control_names::kSettingsTitle, control_names::kNameCaption, control_names::kCategoryCaption,
        control_names::kVoltageCaption, control_names::kContactCaption, control_names::kRatedVoltageCaption,
        control_names::kRatedCurrentCaption, control_names::kDescriptionTitle,
        control_names::kComponentDescription})
    cancelling.emplace_back(name, find(name));
  for (const auto& [name, widget] : cancelling) {
    // The wire is started again for every widget, because the move before has just cancelled it.
    start_wire(state);
    send_mouse(widget, QEvent::MouseMove);
    EXPECT_EQ(state.wire_in_progress, 0) << name;
    EXPECT_TRUE(state.wire_points_in_progress.empty()) << name;
  }
  for (std::string_view name :
       std::initializer_list<std::string_view>{kComponentColourBar, control_names::kFontFaceLabel,
                                               control_names::kArrowHeadField, control_names::kPageLabel}) {
    start_wire(state);
    send_mouse(find(name), QEvent::MouseMove);
    EXPECT_EQ(state.wire_in_progress, 1) << name;
  }
  // Needs the wire that the last round of the loop above left in progress. The caption reacts to
  // the release of the right button as well as to moves.
  send_mouse(find(control_names::kResistanceCaption), QEvent::MouseButtonRelease, Qt::RightButton);
  EXPECT_EQ(state.wire_in_progress, 0);
}

TEST_F(WindowFixture, PageLabelShowsTheLastToolsAndTheFirstAgain) {
  window.resize(kMinimumWindowWidth, kMinimumWindowHeight);
  // Fetched once and used across both page turns: flipping the page gives the same buttons other
  // entries and must not replace them, or these pointers would be stale.
  const auto buttons = palette_buttons();
  ASSERT_LT(buttons.size(), 20u);
  send_mouse(find(control_names::kPageLabel), QEvent::MouseButtonPress, Qt::LeftButton);
  // With 14 buttons the second page has offset 6, so the last button stands for entry 20, the
  // arrow tool, whose settings are on the side page with index 2.
  buttons.back()->click();
  EXPECT_EQ(state.current_tool, BoardTool{Tool::Arrow});
  EXPECT_EQ(find<QTabWidget>(control_names::kSideTab)->currentIndex(), 2);
  send_mouse(find(control_names::kPageLabel), QEvent::MouseButtonPress, Qt::LeftButton);
  buttons.front()->click();
  EXPECT_EQ(state.current_tool, placing(Kind::PowerSource));
}

TEST_F(WindowFixture, PressOnTheWireLabelChoosesTheWireTool) {
  send_mouse(find(control_names::kWireColourLabel), QEvent::MouseButtonPress, Qt::LeftButton);
  EXPECT_EQ(state.current_tool, BoardTool{Tool::Wire});
  EXPECT_TRUE(find<QAbstractButton>(control_names::kWireRadio)->isChecked());
}

TEST_F(WindowFixture, ArrowSpinnerButtonsStepShowAndStore) {
  // The spinner's buttons carry their direction in the "step" property. Only the one with 1 is
  // clicked, which takes the head length from 15 to 16.
  for (QToolButton* step : find(control_names::kArrowHeadSpinner)->findChildren<QToolButton*>())
    if (step->property("step").toInt() == 1) step->click();
  // One click has to reach three places: the style used for drawing, the number shown in the field
  // and the stored setting.
  EXPECT_EQ(state.experiment_sheet.arrow_style.head_length, 16);
  EXPECT_EQ(find<QLineEdit>(control_names::kArrowHeadField)->text(), QStringLiteral("16"));
  EXPECT_EQ(services.settings.at("SWJRC"), "16");
}

TEST_F(WindowFixture, AnnotationBoxGrowsWithItsTextInTheChosenFont) {
  state.current_tool = BoardTool{Tool::Annotation};
  auto* box = find<QTextEdit>(control_names::kAnnotationBox);
  // The press on the canvas opens the box because the annotation tool was chosen in the state just
  // before.
  send_mouse(find(control_names::kCanvas), QEvent::MouseButtonPress, Qt::LeftButton, QPoint(100, 100));
  ASSERT_TRUE(box->isVisibleTo(&window));
  box->insertPlainText(QStringLiteral("一段较长的注释文字"));
  const QSize typed = box->size();
  EXPECT_GT(typed.width(), 60);
  auto* sizes = find<QListWidget>(control_names::kFontSizeList);
  // Emits the list's own signal in place of a click, so the list need not be open. Rows count from
  // 0.
  emit sizes->itemClicked(sizes->item(3));  // "11"
  EXPECT_EQ(box->font().pointSize(), 11);
  EXPECT_EQ(find<QLabel>(control_names::kFontSizeLabel)->text(), QStringLiteral("11"));
  // No text was added since the size was noted, so the larger font alone must have widened the
  // box.
  EXPECT_GT(box->width(), typed.width());
  // This character is refused: the text stays as it was and the user gets one message.
  box->insertPlainText(QStringLiteral("|"));
  EXPECT_EQ(box->toPlainText(), QStringLiteral("一段较长的注释文字"));
  ASSERT_EQ(services.message_boxes.size(), 1u);
  EXPECT_EQ(services.message_boxes[0].text, "输入内容不正确，请重新输入。");
}

TEST_F(WindowFixture, DoubleClickOnTheHintBoxHidesTheHintsWithAMark) {
  // The viewport is what receives the mouse in a text edit. The same double click works as a
  // switch, so the second one brings the hints back and removes the mark.
  send_mouse(find<QTextEdit>(control_names::kHintBox)->viewport(), QEvent::MouseButtonDblClick,
             Qt::LeftButton);
  EXPECT_EQ(state.hints_hidden, 1);
  EXPECT_TRUE(find(control_names::kHintMark)->isVisibleTo(&window));
  send_mouse(find<QTextEdit>(control_names::kHintBox)->viewport(), QEvent::MouseButtonDblClick,
             Qt::LeftButton);
  EXPECT_EQ(state.hints_hidden, 0);
  EXPECT_FALSE(find(control_names::kHintMark)->isVisibleTo(&window));
}

}  // namespace
}  // namespace amp

namespace amp {
namespace {

// The experiment area saved as a vector is drawn again by its renderer: on an
// image, that drawing is the picture the window shows.
TEST_F(WindowFixture, ExperimentDrawingIsThePictureShown) {
  services.files["/lab/series.aie"] = test_support::read_fixture("experiment_series.aie");
  services.dialog_answers = {std::string("/lab/series.aie")};
  action("open_experiment")->trigger();
  // An empty board would make the comparison below meaningless, so the test stops if the file was
  // not loaded.
  ASSERT_FALSE(state.experiment_components.empty());
  const Picture shown =
      window.canvas_picture(PictureSource::ExperimentArea).convertToFormat(QImage::Format_RGB32);
  const CanvasDrawing drawing = window.canvas_drawing(PictureSource::ExperimentArea);
  // The new canvas takes its size from the drawing, and images of different sizes are never equal;
  // stopping here tells a wrong size from wrong contents.
  ASSERT_EQ(QSize(drawing.width, drawing.height), shown.size());
  ImageCanvas redrawn(drawing.width, drawing.height);
  drawing.draw(redrawn);
  EXPECT_EQ(redrawn.image(), shown);
  EXPECT_TRUE(window.canvas_drawing(PictureSource::Diagram).empty()) << "no diagram window is open";
}

}  // namespace
}  // namespace amp
