// The experiment area by keyboard through the real window: Tab takes the
// focus through the items in reading order and out of the area; each key
// does the gesture it stands for, under the lesson locks as the mouse does;
// a burst of arrow presses is one undo step; the focus ring is the screen's
// alone.

#include "editing/area_keys.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <utility>

#include "app/edit_commands.h"
#include "app/experiment_window.h"
#include "app/help_page.h"
#include "drawboard/board_keys.h"
#include "editing/area_descriptions.h"
#include "editing/area_hit_tests.h"
#include "editing/dialog_control_names.h"
#include "editing/experiment_tools.h"
#include "editing/key_help.h"
#include "editing/lesson_guard.h"
#include "editing/part_menu.h"
#include "editing/scene_summary.h"
#include "editing/settings_panel.h"
#include "model/circuit_text.h"
#include "model/ui_text.h"
#include "platform/control_names.h"
#include "platform/image_canvas.h"
#include "platform/menu_shortcuts.h"
#include "platform/qt_string.h"
#include "platform/ui_language.h"
#include "support/english_chosen.h"
#include "support/fixture_files.h"
#include "view/area_items.h"
#include "view/experiment_picture.h"

namespace amp::test_support {
namespace {

constexpr int kRingBlue = 0xC84600;  // rgb(0, 70, 200) as blue * 65536 + green * 256 + red

struct KeyWindow : ExperimentWindow {
  KeyWindow() {
    build();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  AppContext& context() { return window.context(); }
  // The board as built, no lesson open and no focus: the next case starts afresh.
  void fresh() {
    leave_area_focus(context());
    state.experiment_records() = {};
    state.lesson_progress = {};
    build();
  }
  std::size_t part(std::string_view name) const {
    for (std::size_t i = 1; i <= state.experiment_components.size(); ++i)
      if (state.experiment_components.at(i).name == name) return i;
    ADD_FAILURE() << "no part " << name;
    return 0;
  }
  // Gives the area the keyboard focus, on the item.
  void focus(const AreaItem& item) {
    canvas()->setFocus(Qt::OtherFocusReason);
    focus_area_item(context(), item);
  }
  void focus_part(std::string_view name) { focus({AreaItemKind::Part, part(name)}); }
  // The item a menu the next keys open is left by (Enter on it, after Down
  // presses), and its items' texts; -1: no menu is awaited.
  int menu_choice = -1;
  QStringList menu_items;
  void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    if (menu_choice >= 0)
      QTimer::singleShot(0, [this] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        menu_items.clear();
        for (QAction* item : menu->actions()) menu_items << item->text();
        for (int k = 0; k < menu_choice; ++k) QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
      });
    // The window's focused control: keys reach it once a dialog over it has closed.
    QTest::keyClick(window.focusWidget(), static_cast<Qt::Key>(key), modifiers);
  }
  void lock(const std::vector<Lock>& locks) {
    Lesson lesson;
    for (const Lock which : locks) lesson.locks.set(which, true);
    begin_lesson(state, lesson);
  }
  // The canvas's picture as the screen shows it.
  QImage shown_picture() { return static_cast<QLabel*>(canvas())->pixmap().toImage(); }
};

bool holds_colour(const QImage& image, int colour) {
  const QRgb wanted = qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) == wanted) return true;
  return false;
}

TEST(AreaKeys, TabWalksTheItemsInReadingOrderAndLeavesAfterTheLast) {
  KeyWindow w;
  w.canvas()->setFocus(Qt::TabFocusReason);
  const std::vector<AreaItem> order = items_in_reading_order(w.state);
  ASSERT_EQ(order.size(), 7u);  // three parts, two wires, a note and an arrow
  std::vector<AreaItem> visited{focused_item(w.state)};
  for (std::size_t k = 1; k < order.size(); ++k) {
    w.key(Qt::Key_Tab);
    visited.push_back(focused_item(w.state));
  }
  EXPECT_EQ(visited, order);
  for (std::size_t k = 1; k < visited.size(); ++k) {
    const ItemBox above = item_box(w.state, visited[k - 1]), below = item_box(w.state, visited[k]);
    EXPECT_TRUE(above.top < below.top || (above.top == below.top && above.left <= below.left)) << k;
  }
  w.key(Qt::Key_Tab);
  EXPECT_FALSE(w.canvas()->hasFocus());
  EXPECT_FALSE(w.state.area_focused);
  EXPECT_EQ(focused_item(w.state), order.back()) << "kept for a part placed by keys";
  // Coming back from behind lands on the last item; Shift+Tab goes back one.
  w.canvas()->setFocus(Qt::BacktabFocusReason);
  EXPECT_EQ(focused_item(w.state), order.back());
  w.key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(focused_item(w.state), order[order.size() - 2]);
}

TEST(AreaKeys, TheFocusRingIsOnTheScreenOnlyNeverInAPictureOrPrint) {
  KeyWindow w;
  const CanvasDrawing plain = drawn_experiment_area(w.state);
  const Picture saved = w.window.canvas_picture(PictureSource::ExperimentArea);
  EXPECT_FALSE(holds_colour(w.shown_picture(), kRingBlue));
  w.focus_part("电灯1");
  EXPECT_TRUE(holds_colour(w.shown_picture(), kRingBlue));
  const CanvasDrawing focused = drawn_experiment_area(w.state);
  ASSERT_EQ(focused.width, plain.width);
  ASSERT_EQ(focused.height, plain.height);
  ImageCanvas a(plain.width, plain.height), b(focused.width, focused.height);
  plain.draw(a);
  focused.draw(b);
  EXPECT_EQ(a.image(), b.image());
  EXPECT_FALSE(holds_colour(b.image(), kRingBlue));
  EXPECT_EQ(w.window.canvas_picture(PictureSource::ExperimentArea), saved);
  // Leaving the area takes the ring away.
  w.key(Qt::Key_Tab);
  w.key(Qt::Key_Tab);
  w.key(Qt::Key_Tab);
  w.key(Qt::Key_Tab);
  w.key(Qt::Key_Tab);
  EXPECT_FALSE(holds_colour(w.shown_picture(), kRingBlue));
}

// One key against the gesture it stands for: what it is pressed on, the
// lock that refuses it (none: it works under every lock) and its effect.
struct KeyCase {
  const char* description;
  int key;
  Qt::KeyboardModifiers modifiers;
  std::function<AreaItem(KeyWindow&)> on;
  std::optional<Lock> lock;
  std::function<bool(const KeyWindow&)> done;
  bool first_menu_item = false;  // the key opens the part's menu, where Enter takes its first item
};

AreaItem lamp(KeyWindow& w) { return {AreaItemKind::Part, w.part("电灯1")}; }
AreaItem switch_1(KeyWindow& w) { return {AreaItemKind::Part, w.part("开关1")}; }
const ComponentRecord& lamp_of(const KeyWindow& w) { return w.state.experiment_components.at(3); }

const std::vector<KeyCase> kKeyCases{
    {"→ drags the lamp 10 px, its wire following", Qt::Key_Right, Qt::NoModifier, lamp, Lock::Moves,
     [](const KeyWindow& w) {
       return lamp_of(w).x == 433 &&
              w.state.experiment_wires.at(2).points.back() == Point{kLampUp.x + 10, kLampUp.y};
     }},
    {"Shift+↑ drags it 1 px", Qt::Key_Up, Qt::ShiftModifier, lamp, Lock::Moves,
     [](const KeyWindow& w) { return lamp_of(w).y == 242; }},
    {"→ drags a note", Qt::Key_Right, Qt::NoModifier,
     [](KeyWindow&) {
       return AreaItem{AreaItemKind::Note, 1};
     },
     std::nullopt, [](const KeyWindow& w) { return w.state.experiment_annotations.at(1).x == 310; }},
    {"← drags an arrow", Qt::Key_Left, Qt::NoModifier,
     [](KeyWindow&) {
       return AreaItem{AreaItemKind::Arrow, 1};
     },
     std::nullopt, [](const KeyWindow& w) { return w.state.experiment_arrows.at(1).start_x == 90; }},
    {"Space closes a switch, as a double click", Qt::Key_Space, Qt::NoModifier, switch_1, std::nullopt,
     [](const KeyWindow& w) { return w.state.experiment_components.at(2).word4 == 1; }},
    {"Space burns a lamp out, as a double click", Qt::Key_Space, Qt::NoModifier, lamp, Lock::Parameters,
     [](const KeyWindow& w) { return lamp_of(w).word4 == 5; }},
    {"the menu key's first item shorts a lamp, as a right click", Qt::Key_Menu, Qt::NoModifier, lamp,
     Lock::Wires, [](const KeyWindow& w) { return lamp_of(w).word4 == -1; }, true},
    {"Shift+F10 too", Qt::Key_F10, Qt::ShiftModifier, lamp, Lock::Wires,
     [](const KeyWindow& w) { return lamp_of(w).word4 == -1; }, true},
    {"Delete takes the lamp and its wire", Qt::Key_Delete, Qt::NoModifier, lamp, Lock::Parts,
     [](const KeyWindow& w) {
       return w.state.experiment_components.size() == 2 && w.state.experiment_wires.size() == 1;
     }},
    {"Delete takes a wire", Qt::Key_Delete, Qt::NoModifier,
     [](KeyWindow&) {
       return AreaItem{AreaItemKind::Wire, 1};
     },
     Lock::Wires, [](const KeyWindow& w) { return w.state.experiment_wires.size() == 1; }},
    {"Delete takes a note", Qt::Key_Delete, Qt::NoModifier,
     [](KeyWindow&) {
       return AreaItem{AreaItemKind::Note, 1};
     },
     Lock::Parts, [](const KeyWindow& w) { return w.state.experiment_annotations.empty(); }},
};

TEST(AreaKeys, EachKeyDoesItsGestureUnderTheLocksAsTheMouseDoes) {
  KeyWindow w;
  for (const KeyCase& c : kKeyCases) {
    SCOPED_TRACE(c.description);
    w.menu_choice = c.first_menu_item ? 0 : -1;
    w.fresh();
    w.focus(c.on(w));
    w.key(c.key, c.modifiers);
    EXPECT_TRUE(c.done(w)) << "with no lesson";

    w.fresh();
    std::vector<Lock> others;
    for (const LockTitle& row : kLockTitles)
      if (row.lock != c.lock) others.push_back(row.lock);
    w.lock(others);
    w.focus(c.on(w));
    w.key(c.key, c.modifiers);
    EXPECT_TRUE(c.done(w)) << "under the other locks";
    if (!c.lock) continue;

    w.fresh();
    w.lock({*c.lock});
    const std::string before = w.text();
    w.focus(c.on(w));
    w.key(c.key, c.modifiers);
    EXPECT_EQ(w.text(), before) << "under its lock";
    EXPECT_FALSE(w.state.lesson_progress.refusal.empty());
  }
}

// The menu key lists the part's actions with their keys, each in words for
// the state the part is in, and an item chosen does what its key does.
TEST(AreaKeys, TheMenuKeyListsThePartsActions) {
  KeyWindow w;
  const auto texts = [&](std::size_t part) {
    std::vector<std::string> said;
    for (const PartMenuItem& item : part_menu_items(w.state, part))
      said.push_back(item.text + (*item.keys == '\0' ? "" : " " + std::string(item.keys)));
    return said;
  };
  using Texts = std::vector<std::string>;
  const std::size_t the_lamp = w.part("电灯1"), the_switch = w.part("开关1"), the_source = w.part("电源1");
  EXPECT_EQ(texts(the_lamp), (Texts{"短路", "烧坏 空格", "连线… W", "设置… Enter", "删除 Delete"}));
  EXPECT_EQ(texts(the_switch), (Texts{"闭合 空格", "连线… W", "设置… Enter", "删除 Delete"}));
  EXPECT_EQ(texts(the_source), (Texts{"连线… W", "设置… Enter", "删除 Delete"})) << "wired: no step";
  w.state.experiment_components.at(the_lamp).word4 = -1;
  w.state.experiment_components.at(the_switch).word4 = 1;
  EXPECT_EQ(texts(the_lamp).front(), "取消短路");
  EXPECT_EQ(texts(the_switch).front(), "断开 空格");
  w.fresh();
  w.place(Kind::DoubleThrowSwitch, {300, 450});
  EXPECT_EQ(texts(w.state.experiment_components.size()),
            (Texts{"闭合在左侧 空格", "闭合在右侧 Shift+空格", "连线… W", "设置… Enter", "删除 Delete"}));

  // Through the window: the menu shows the same items, and 删除 deletes.
  w.fresh();
  w.focus_part("电灯1");
  w.menu_choice = 4;
  w.key(Qt::Key_Menu);
  EXPECT_EQ(w.menu_items,
            (QStringList{QStringLiteral("短路"), QStringLiteral("烧坏\t空格"), QStringLiteral("连线…\tW"),
                         QStringLiteral("设置…\tEnter"), QStringLiteral("删除\tDelete")}));
  EXPECT_EQ(w.state.experiment_components.size(), 2u);
  EXPECT_EQ(w.window.focusWidget(), w.canvas()) << "back on the area once the menu closed";
  EXPECT_TRUE(w.state.area_focused);
}

// The slide keys drag a rheostat's slider and a test bench's clips as the
// mouse does, under every lock, each press one undo step; on other parts
// they do nothing.
TEST(AreaKeys, SlideKeysDragTheSliderAndTheClips) {
  KeyWindow w;
  w.place(Kind::Rheostat, {300, 450});
  const std::size_t rheostat = w.state.experiment_components.size();
  w.place(Kind::TestBench, {100, 600});
  const std::size_t bench = w.state.experiment_components.size();
  const ComponentRecord& r = w.state.experiment_components.at(rheostat);
  const ComponentRecord& b = w.state.experiment_components.at(bench);
  const int left_clip = b.word4, right_clip = b.word5;
  ASSERT_EQ(r.word4, 50);
  struct SlideCase {
    int key;
    Qt::KeyboardModifiers modifiers;
    int slider;       // the rheostat's slider after the key, from 50 %
    int left, right;  // the bench's clips after it, from where they were
  };
  const int far_right = 525, near_left = 13;
  const SlideCase cases[] = {
      {Qt::Key_PageUp, Qt::NoModifier, 55, left_clip, right_clip + 29},
      {Qt::Key_PageDown, Qt::NoModifier, 45, left_clip, right_clip - 29},
      {Qt::Key_End, Qt::NoModifier, 100, left_clip, far_right},
      {Qt::Key_Home, Qt::NoModifier, 0, left_clip, left_clip + 29},
      {Qt::Key_PageUp, Qt::ShiftModifier, 50, left_clip + 29, right_clip},
      {Qt::Key_Home, Qt::ShiftModifier, 50, near_left, right_clip},
      {Qt::Key_End, Qt::ShiftModifier, 50, right_clip - 29, right_clip},
  };
  std::vector<Lock> every;
  for (const LockTitle& row : kLockTitles) every.push_back(row.lock);
  for (const SlideCase& c : cases) {
    for (const bool locked : {false, true}) {
      SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString() + (locked ? " locked" : ""));
      w.state.lesson_progress = {};
      if (locked) w.lock(every);
      w.state.experiment_components.at(rheostat).word4 = 50;
      w.state.experiment_components.at(bench).word4 = left_clip;
      w.state.experiment_components.at(bench).word5 = right_clip;
      clear_edit_history(w.state, Board::Experiment);
      w.focus({AreaItemKind::Part, rheostat});
      w.key(c.key, c.modifiers);
      QApplication::processEvents();
      EXPECT_EQ(r.word4, c.slider);
      w.focus({AreaItemKind::Part, bench});
      w.key(c.key, c.modifiers);
      QApplication::processEvents();
      EXPECT_EQ(b.word4, c.left);
      EXPECT_EQ(b.word5, c.right);
      EXPECT_EQ(w.state.experiment_history.undo_count(), c.slider == 50 ? 1u : 2u);
    }
  }
  // Each press is a step the undo takes back, the bench's resistance with it.
  w.state.lesson_progress = {};
  w.focus({AreaItemKind::Part, bench});
  w.key(Qt::Key_End);
  QApplication::processEvents();
  const double resistance = b.resistance;
  w.key(Qt::Key_PageDown);
  QApplication::processEvents();
  EXPECT_LT(b.resistance, resistance);
  undo_edit(w.context(), Board::Experiment);
  EXPECT_EQ(w.state.experiment_components.at(bench).resistance, resistance);
  // A lamp has nothing to slide.
  const std::string before = w.text();
  w.focus_part("电灯1");
  w.key(Qt::Key_PageUp);
  EXPECT_EQ(w.text(), before);
}

// What a screen reader is told beside the area's own confirmation.
struct HeardReader final : AreaReader {
  std::vector<std::string> leads;
  void focus_moved() override {}
  void area_redrawn() override {}
  void lead_next_confirmation(const std::string& said) override { leads.push_back(said); }
  void board_replaced() override {}
  void end_next_confirmation(const std::string&) override {}
  void input_settled(const std::string&, bool) override {}
  bool listening() const override { return true; }
};

// The same keys turn a resistance box (Page Up and Page Down by the knob
// that Shift with them chooses, carried into the others; Home and End to its
// ends) and the multimeter's selector (a position in the dial's order, Home
// and End to its first and last), under every lock, each press one undo
// step, the new setting in the part's spoken name.
TEST(AreaKeys, SlideKeysTurnTheBoxAndTheSelector) {
  KeyWindow w;
  w.place(Kind::ResistanceBox, {300, 450});
  const std::size_t box = w.state.experiment_components.size();
  w.place(Kind::Multimeter, {600, 450});
  const std::size_t multimeter = w.state.experiment_components.size();
  const ComponentRecord& b = w.state.experiment_components.at(box);
  const ComponentRecord& m = w.state.experiment_components.at(multimeter);
  using Press = std::pair<int, Qt::KeyboardModifiers>;
  struct TurnCase {
    std::vector<Press> knob;  // pressed on the box first: the knob chosen
    Press press;              // pressed on each
    double box_from, box;     // the box's value before and after the press
    int selector_from, selector;
    const char* box_said;  // the new setting in the parts' names
    const char* selector_said;
  };
  constexpr auto kPlain = Qt::NoModifier;
  constexpr auto kShift = Qt::ShiftModifier;
  const TurnCase cases[] = {
      {{}, {Qt::Key_PageUp, kPlain}, 15.0, 16.0, 1, 2, "16欧", "欧姆×10000挡"},
      {{}, {Qt::Key_PageDown, kPlain}, 15.0, 14.0, 1, 20, "14欧", "直流电流1000毫安挡"},
      {{}, {Qt::Key_PageUp, kPlain}, 9.5, 10.5, 11, 12, "10.5欧", "直流电压500伏挡"},
      {{}, {Qt::Key_PageDown, kPlain}, 0.5, 0.0, 16, 15, "0欧", "直流电压10伏挡"},
      {{}, {Qt::Key_End, kPlain}, 15.0, 9999.9, 5, 20, "9999.9欧", "直流电流1000毫安挡"},
      {{}, {Qt::Key_Home, kPlain}, 15.0, 0.0, 5, 1, "0欧", "OFF挡"},
      {{{Qt::Key_PageUp, kShift}}, {Qt::Key_PageUp, kPlain}, 95.0, 105.0, 6, 7, "105欧", "交流电压第1挡"},
      {{{Qt::Key_Home, kShift}}, {Qt::Key_PageUp, kPlain}, 9.9, 10.0, 17, 18, "10欧", "直流电流10毫安挡"},
      {{{Qt::Key_End, kShift}}, {Qt::Key_PageDown, kPlain}, 1500.0, 500.0, 3, 2, "500欧", "欧姆×10000挡"},
      {{{Qt::Key_End, kShift}, {Qt::Key_PageDown, kShift}},
       {Qt::Key_PageUp, kPlain},
       0.0,
       100.0,
       4,
       5,
       "100欧",
       "欧姆×10挡"},
  };
  std::vector<Lock> every;
  for (const LockTitle& row : kLockTitles) every.push_back(row.lock);
  for (const TurnCase& c : cases) {
    for (const bool locked : {false, true}) {
      SCOPED_TRACE(QKeySequence(c.press.first | c.press.second).toString().toStdString() + " after " +
                   std::to_string(c.knob.size()) + " knob keys" + (locked ? " locked" : ""));
      w.state.lesson_progress = {};
      if (locked) w.lock(every);
      w.state.key_knob = 1;
      w.focus({AreaItemKind::Part, box});
      for (const auto& [key, modifiers] : c.knob) w.key(key, modifiers);
      w.state.experiment_components.at(box).resistance = c.box_from;
      w.state.experiment_components.at(multimeter).word4 = c.selector_from;
      clear_edit_history(w.state, Board::Experiment);
      w.key(c.press.first, c.press.second);
      QApplication::processEvents();
      EXPECT_DOUBLE_EQ(b.resistance, c.box);
      EXPECT_EQ(w.state.experiment_history.undo_count(), 1u);
      EXPECT_EQ(describe_area_item(w.state, {AreaItemKind::Part, box}).name,
                std::string("R1，电阻箱，") + c.box_said);
      w.focus({AreaItemKind::Part, multimeter});
      w.key(c.press.first, c.press.second);
      QApplication::processEvents();
      EXPECT_EQ(m.word4, c.selector);
      EXPECT_EQ(w.state.experiment_history.undo_count(), 2u);
      const std::string said = describe_area_item(w.state, {AreaItemKind::Part, multimeter}).name;
      EXPECT_NE(said.find(c.selector_said), std::string::npos) << said;
    }
  }
  // Undo takes a press back.
  w.state.lesson_progress = {};
  w.state.key_knob = 1;
  w.state.experiment_components.at(box).resistance = 20.0;
  clear_edit_history(w.state, Board::Experiment);
  w.focus({AreaItemKind::Part, box});
  w.key(Qt::Key_PageUp);
  QApplication::processEvents();
  EXPECT_EQ(b.resistance, 21.0);
  undo_edit(w.context(), Board::Experiment);
  EXPECT_EQ(w.state.experiment_components.at(box).resistance, 20.0);
  // Choosing a knob says what step the keys now take, and changes nothing.
  HeardReader reader;
  AreaReader* const kept = std::exchange(w.context().widgets.area_reader, &reader);
  const std::string before = w.text();
  w.focus({AreaItemKind::Part, box});
  w.key(Qt::Key_PageUp, Qt::ShiftModifier);
  EXPECT_EQ(reader.leads, std::vector<std::string>{"R1：Page Up／Page Down每次改变10欧"});
  EXPECT_EQ(w.text(), before);
  w.context().widgets.area_reader = kept;
}

// Page Up and Page Down turn a meter's zero screw while meters are zeroed by
// hand, Shift and Ctrl with them the multimeter's ohm-adjust knob and zero
// screw, a step of the window's control each or to its end (the screws and
// the ohm-adjust knob stop there, the multimeter's screw wraps round as the
// window's does);
// each press tells how far the needle stands off its mark.
TEST(AreaKeys, ZeroScrewsAndTheOhmKnobTurnByKeys) {
  KeyWindow w;
  w.state.manual_zeroing = 1;
  w.place(Kind::TwoRangeAmmeter, {300, 450});
  const std::size_t meter = w.state.experiment_components.size();
  w.place(Kind::Multimeter, {600, 450});
  const std::size_t multimeter = w.state.experiment_components.size();
  HeardReader reader;
  AreaReader* const kept = std::exchange(w.context().widgets.area_reader, &reader);
  ComponentRecord& a = w.state.experiment_components.at(meter);
  ComponentRecord& m = w.state.experiment_components.at(multimeter);
  struct TurnCase {
    double* turned;
    int key;
    Qt::KeyboardModifiers modifiers;
    double from, to;
    const char* said;
  };
  constexpr auto kPlain = Qt::NoModifier;
  constexpr auto kShift = Qt::ShiftModifier;
  constexpr auto kCtrl = Qt::ControlModifier;
  const TurnCase cases[] = {
      {&a.word8, Qt::Key_PageUp, kPlain, 229.6, 230.2, "A1：指针零点偏左0.6度"},
      {&a.word8, Qt::Key_PageUp, kPlain, 230.2, 230.8, "A1：指针已调零"},
      {&a.word8, Qt::Key_PageDown, kPlain, 230.8, 230.2, "A1：指针零点偏左0.6度"},
      {&a.word8, Qt::Key_End, kPlain, 226.6, 236.8, "A1：指针零点偏右6度"},
      {&a.word8, Qt::Key_PageUp, kPlain, 236.8, 236.8, "A1：指针零点偏右6度"},
      {&a.word8, Qt::Key_Home, kPlain, 233.2, 224.8, "A1：指针零点偏左6度"},
      {&m.resistance, Qt::Key_PageUp, kShift, 88.2, 88.8, "多用表1：欧姆调零偏左1.2度"},
      {&m.resistance, Qt::Key_PageDown, kShift, 84.0, 84.0, "多用表1：欧姆调零偏左6度"},
      {&m.resistance, Qt::Key_End, kShift, 85.2, 96.0, "多用表1：欧姆调零偏右6度"},
      {&m.resistance, Qt::Key_Home, kShift, 90.6, 84.0, "多用表1：欧姆调零偏左6度"},
      {&m.resistance, Qt::Key_PageDown, kShift, 90.6, 90.0, "多用表1：欧姆调零已调好"},
      {&m.word8, Qt::Key_PageUp, kCtrl, 222.6, 223.2, "多用表1：指针零点偏左1.8度"},
      {&m.word8, Qt::Key_PageUp, kCtrl, 231.0, 219.0, "多用表1：指针零点偏左6度"},
      {&m.word8, Qt::Key_Home, kCtrl, 225.0, 219.0, "多用表1：指针零点偏左6度"},
  };
  for (const TurnCase& c : cases) {
    SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString() + " from " +
                 std::to_string(c.from));
    reader.leads.clear();
    w.focus({AreaItemKind::Part, c.turned == &a.word8 ? meter : multimeter});
    *c.turned = c.from;
    w.key(c.key, c.modifiers);
    EXPECT_NEAR(*c.turned, c.to, 1e-9);
    EXPECT_EQ(reader.leads, std::vector<std::string>{c.said});
  }
  // With the meters zeroed for the pupil there is no screw to turn.
  w.state.manual_zeroing = 0;
  a.word8 = 230.8;
  reader.leads.clear();
  w.focus({AreaItemKind::Part, meter});
  w.key(Qt::Key_PageUp);
  EXPECT_EQ(a.word8, 230.8);
  EXPECT_EQ(reader.leads, std::vector<std::string>{"A1已经调零：选择“需手动调零”后才能转动调零螺丝"});
  w.context().widgets.area_reader = kept;
}

// A key that does nothing to the focused item says why; one that acts says
// nothing beside what its confirmation tells.
TEST(AreaKeys, AKeyThatDoesNothingSaysWhy) {
  KeyWindow w;
  w.place(Kind::Rheostat, {300, 450});
  w.wire(kLampDown, kSourceDown, {{551, 450}, {378, 450}});
  HeardReader reader;
  AreaReader* const kept = std::exchange(w.context().widgets.area_reader, &reader);
  struct IdleCase {
    AreaItem item;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* said;  // "" for nothing
  };
  const auto part = [&w](std::string_view name) { return AreaItem{AreaItemKind::Part, w.part(name)}; };
  const IdleCase cases[] = {
      {part("电灯1"), Qt::Key_Right, Qt::AltModifier, "L1右边没有用导线与它相连的元件"},
      {part("开关1"), Qt::Key_Right, Qt::AltModifier, ""},
      {part("变阻器1"), Qt::Key_Space, Qt::NoModifier, "空格对R1不起作用"},
      {part("开关1"), Qt::Key_Space, Qt::NoModifier, ""},
      {part("电灯1"), Qt::Key_PageUp, Qt::NoModifier, "L1没有可用这几个键调节的滑片、夹子、旋钮或选择开关"},
      {part("变阻器1"), Qt::Key_PageUp, Qt::ShiftModifier, "R1没有左夹子，也没有可选的旋钮"},
      {part("变阻器1"), Qt::Key_PageUp, Qt::ControlModifier, "R1不是多用表：Ctrl键只转动多用表的调零螺丝"},
      {part("变阻器1"), Qt::Key_PageUp, Qt::NoModifier, ""},
      {part("电灯1"), Qt::Key_P, Qt::NoModifier, "L1没有表笔：P只对多用表起作用"},
      // The wire laid above, third on the board, named as itself and not as the third part.
      {{AreaItemKind::Wire, 3}, Qt::Key_Space, Qt::NoModifier, "空格对L1右接线柱—电源负极不起作用"},
  };
  for (const IdleCase& c : cases) {
    SCOPED_TRACE(describe_area_item(w.state, c.item).title + " " +
                 QKeySequence(c.key | c.modifiers).toString().toStdString());
    reader.leads.clear();
    w.focus(c.item);
    w.key(c.key, c.modifiers);
    EXPECT_EQ(reader.leads, *c.said == '\0' ? std::vector<std::string>{} : std::vector<std::string>{c.said});
  }
  // A burnt lamp mended while the switch still puts too much across it burns
  // out again at once; mended where it is within its rating, it lights.
  w.state.experiment_components.at(w.part("开关1")).word4 = 1;
  w.state.experiment_components.at(w.part("电源1")).word8 = 60.0;
  recompute_circuit(w.context());
  ASSERT_EQ(lamp_of(w).word4, 5);
  reader.leads.clear();
  w.focus_part("电灯1");
  w.key(Qt::Key_Space);
  EXPECT_EQ(lamp_of(w).word4, 5);
  EXPECT_EQ(reader.leads, std::vector<std::string>{"L1修复后又烧坏了：电压仍超过额定电压"});
  w.state.experiment_components.at(w.part("电源1")).word8 = 3.0;
  recompute_circuit(w.context());
  reader.leads.clear();
  w.key(Qt::Key_Space);
  EXPECT_LT(lamp_of(w).word4, 5);
  EXPECT_TRUE(reader.leads.empty());
  w.context().widgets.area_reader = kept;
}

// Ctrl+N says that a new experiment began, and that the lesson ended when
// one was open, and leaves the focus on the part button chosen to place.
TEST(AreaKeys, ANewExperimentIsToldAndFocusesThePartToPlace) {
  KeyWindow w;
  HeardReader reader;
  AreaReader* const kept = std::exchange(w.context().widgets.area_reader, &reader);
  for (const bool lesson : {false, true}) {
    SCOPED_TRACE(lesson ? "in a lesson" : "no lesson");
    w.fresh();
    if (lesson) w.lock({});
    w.focus_part("电灯1");
    w.services.answers = {MessageAnswer::No};  // the built board goes unsaved
    reader.leads.clear();
    w.key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(w.state.experiment_components.empty());
    EXPECT_EQ(reader.leads,
              std::vector<std::string>{lesson ? "已开始新的实验，课堂任务已结束" : "已开始新的实验"});
    QWidget* focus = w.window.focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->objectName(), qstr(control_names::kPartButton));
    EXPECT_EQ(focus->accessibleName(), QStringLiteral("电源"));
  }
  w.context().widgets.area_reader = kept;
}

// The part's menu is drawn as the desktop's menus are, not in the white of
// the board under it: it has a frame, and its highlighted row's text stands
// out from the highlight.
TEST(AreaKeys, ThePartsMenuHasAFrameAndAReadableHighlight) {
  KeyWindow w;
  w.focus_part("电灯1");
  int frame = 0, darkest = 255, lightest = 0;
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->activeAction(), nullptr);
    const QImage shown = menu->grab().toImage();
    // The edge against the body beside it, left of the items' texts.
    frame = qGray(shown.pixel(3, shown.height() / 2)) - qGray(shown.pixel(0, shown.height() / 2));
    const QRect row = menu->actionGeometry(menu->activeAction());
    for (int y = row.top(); y <= row.bottom(); ++y)
      for (int x = row.left(); x <= row.right(); ++x) {
        darkest = std::min(darkest, qGray(shown.pixel(x, y)));
        lightest = std::max(lightest, qGray(shown.pixel(x, y)));
      }
    menu->close();
  });
  QTest::keyClick(w.canvas(), Qt::Key_F10, Qt::ShiftModifier);
  EXPECT_GT(frame, 0);
  EXPECT_GT(lightest - darkest, 100);
}

TEST(AreaKeys, DeletingMovesTheFocusToTheItemThatTookItsPlace) {
  KeyWindow w;
  w.canvas()->setFocus(Qt::TabFocusReason);
  const std::vector<AreaItem> order = items_in_reading_order(w.state);
  w.focus(order[1]);
  const AreaItem next = order[2];
  const ItemBox next_box = item_box(w.state, next);
  w.key(Qt::Key_Delete);
  EXPECT_EQ(item_box(w.state, focused_item(w.state)), next_box);
}

TEST(AreaKeys, AltArrowFollowsTheWiresToTheJoinedPart) {
  KeyWindow w;
  w.focus_part("开关1");
  w.key(Qt::Key_Right, Qt::AltModifier);
  EXPECT_EQ(focused_item(w.state), lamp(w));
  w.key(Qt::Key_Right, Qt::AltModifier);  // nothing is wired to the lamp further right
  EXPECT_EQ(focused_item(w.state), lamp(w));
  w.key(Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(focused_item(w.state), switch_1(w));
  w.key(Qt::Key_Up, Qt::AltModifier);
  EXPECT_EQ(focused_item(w.state), (AreaItem{AreaItemKind::Part, w.part("电源1")}));
}

TEST(AreaKeys, ABurstOfArrowPressesIsOneUndoStep) {
  KeyWindow w;
  clear_edit_history(w.state, Board::Experiment);
  w.focus_part("电灯1");
  for (int k = 0; k < 3; ++k) w.key(Qt::Key_Right);
  w.key(Qt::Key_Down, Qt::ShiftModifier);
  QApplication::processEvents();
  EXPECT_EQ(w.state.experiment_history.undo_count(), 0u) << "the burst goes on";
  w.key(Qt::Key_Tab);  // another key ends it
  QApplication::processEvents();
  EXPECT_EQ(w.state.experiment_history.undo_count(), 1u);
  EXPECT_EQ(lamp_of(w).x, 453);
  undo_edit(w.context(), Board::Experiment);
  EXPECT_EQ(lamp_of(w).x, 423);
  EXPECT_EQ(lamp_of(w).y, 243);
}

// P on the multimeter opens the probe chooser (so does its menu's "表笔…"):
// a probe chosen, Enter, a part's label typed and Enter put it on that
// terminal, one undo step each, and the meter's spoken name has the reading.
TEST(AreaKeys, PPutsTheMultimetersProbesOnTheTerminalsChosen) {
  KeyWindow w;
  w.place(Kind::Resistor, {300, 450});
  const std::size_t resistor = w.state.experiment_components.size();
  w.place(Kind::Multimeter, {600, 450});
  const std::size_t multimeter = w.state.experiment_components.size();
  w.state.experiment_components.at(multimeter).word4 = 5;  // ohms ×10
  recompute_circuit(w.context());
  bool listed = false;
  for (const PartMenuItem& item : part_menu_items(w.state, multimeter))
    listed = listed || (item.text == "表笔…" && std::string(item.keys) == "P");
  EXPECT_TRUE(listed);
  // It has no terminals to wire: its menu offers no "连线…", and W says to use P.
  for (const PartMenuItem& item : part_menu_items(w.state, multimeter)) EXPECT_NE(item.text, "连线…");
  w.services.message_boxes.clear();
  w.focus({AreaItemKind::Part, multimeter});
  w.key(Qt::Key_W);
  ASSERT_EQ(w.services.message_boxes.size(), 1u);
  EXPECT_EQ(w.services.message_boxes[0].text, "多用表1没有接线柱：按P把表笔接到接线柱上。");

  clear_edit_history(w.state, Board::Experiment);
  for (const int down : {0, 1}) {
    const auto choose = [down] {
      QWidget* chooser = QApplication::activeModalWidget();
      ASSERT_NE(chooser, nullptr);
      auto* probes = chooser->findChild<QListWidget*>(qstr(control_names::kProbeList));
      auto* places = chooser->findChild<QListWidget*>(qstr(control_names::kProbePlaceList));
      for (int k = 0; k < down; ++k) QTest::keyClick(probes, Qt::Key_Down);
      QTest::keyClick(probes, Qt::Key_Return);
      QTest::keyClicks(places, QStringLiteral("R"));
      for (int k = 0; k < down; ++k) QTest::keyClick(places, Qt::Key_Down);
      QTest::keyClick(places, Qt::Key_Return);
    };
    w.focus({AreaItemKind::Part, multimeter});
    // The key comes from the window's event loop, as the desktop's keys do.
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
      QTimer::singleShot(0, choose);
      w.key(Qt::Key_P);
      loop.quit();
    });
    loop.exec();
    QApplication::processEvents();
  }
  const ComponentRecord& r = w.state.experiment_components.at(resistor);
  EXPECT_EQ(w.state.experiment_history.undo_count(), 2u);
  const std::vector<WireRecord> probe_wires(w.state.experiment_wires.end() - 2,
                                            w.state.experiment_wires.end());
  ASSERT_EQ(probe_wires.size(), 2u);
  EXPECT_EQ(probe_wires[0].end_b, r.name + "∧");
  EXPECT_EQ(probe_wires[1].end_b, r.name + "∨");
  const std::string said = describe_area_item(w.state, {AreaItemKind::Part, multimeter}).name;
  EXPECT_NE(said.find("指针读数"), std::string::npos) << said;
  EXPECT_EQ(said.find("无穷大"), std::string::npos) << said;
  const std::size_t wires = w.state.experiment_wires.size();
  undo_edit(w.context(), Board::Experiment);
  EXPECT_EQ(w.state.experiment_wires.size(), wires - 1) << "the black probe lifted again";

  // Moved by a key, the multimeter lifts the red probe too, and says so;
  // moved again, it has nothing left to lift.
  HeardReader reader;
  AreaReader* const kept = std::exchange(w.context().widgets.area_reader, &reader);
  w.focus({AreaItemKind::Part, multimeter});
  w.key(Qt::Key_Right);
  EXPECT_EQ(w.state.experiment_wires.size(), wires - 2);
  EXPECT_EQ(reader.leads, std::vector<std::string>{"多用表1的表笔已抬起"});
  reader.leads.clear();
  w.key(Qt::Key_Right);
  EXPECT_TRUE(reader.leads.empty());
  w.context().widgets.area_reader = kept;
}

// Whether the screen's focus ring is round an item, wherever the view is scrolled.
bool ring_drawn(const AppState& state) {
  ImageCanvas canvas(1500, 1500);
  draw_focus_ring(state, canvas);
  return holds_colour(canvas.image(), kRingBlue);
}

// What a screen reader names is what the keys act on. A file opened by keys
// leaves the keyboard focus in the area, not in the hidden field the window
// parks it in, resting with no item named and nothing chosen: no ring, an
// empty panel, and Delete and the other keys that act say why they wait,
// until Tab or a click chooses.
TEST(AreaKeys, OpeningAFileRestsTheFocusInTheAreaWithNothingChosenOrNamed) {
  KeyWindow w;
  w.focus_part("电灯1");
  w.services.files["/lab/series.aie"] = read_fixture("experiment_series.aie");
  w.services.dialog_answers.push_back("/lab/series.aie");
  w.services.answers = {MessageAnswer::No};  // the built board goes unsaved
  w.key(Qt::Key_O, Qt::ControlModifier);
  ASSERT_EQ(w.state.experiment_file_path, "/lab/series.aie");
  const std::vector<AreaItem> order = items_in_reading_order(w.state);
  ASSERT_GE(order.size(), 3u);
  EXPECT_EQ(w.window.focusWidget(), w.canvas());
  EXPECT_TRUE(w.state.area_focused);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(w.canvas())->focusChild(), nullptr) << "no item named";
  // What a sighted user sees: no item chosen.
  EXPECT_EQ(focused_item(w.state).kind, AreaItemKind::None);
  EXPECT_FALSE(ring_drawn(w.state));
  EXPECT_TRUE(w.window.findChild<QLineEdit*>(qstr(control_names::kNameField))->text().isEmpty());
  // The keys that act wait for a choice, and say so.
  HeardReader reader;
  AreaReader* const kept = std::exchange(w.context().widgets.area_reader, &reader);
  const std::string opened = w.text();
  for (const int key : {Qt::Key_Delete, Qt::Key_Space, Qt::Key_Right, Qt::Key_Return}) {
    reader.leads.clear();
    w.key(key);
    EXPECT_EQ(w.text(), opened) << key;
    EXPECT_EQ(reader.leads, std::vector<std::string>{"还没有选中任何项目：按Tab选择"}) << key;
  }
  w.context().widgets.area_reader = kept;
  EXPECT_EQ(focused_item(w.state).kind, AreaItemKind::None);
  EXPECT_EQ(w.window.focusWidget(), w.canvas());
  // Tab comes to the top item, named and chosen, ring and all; Tab again goes on.
  w.key(Qt::Key_Tab);
  EXPECT_EQ(focused_item(w.state), order.front());
  QAccessibleInterface* named = QAccessible::queryAccessibleInterface(w.canvas())->focusChild();
  ASSERT_NE(named, nullptr);
  EXPECT_EQ(named->text(QAccessible::Name),
            QString::fromStdString(describe_area_item(w.state, order.front()).name));
  EXPECT_TRUE(ring_drawn(w.state));
  w.key(Qt::Key_Tab);
  EXPECT_EQ(focused_item(w.state), order[1]);
}

// W lays the chooser's wire and Enter on a part's button places one; the
// wires lock and the parts lock hold them as they hold the mouse.
TEST(AreaKeys, WireAndPlaceKeysAreHeldByTheirLocks) {
  KeyWindow w;
  for (const bool locked : {false, true}) {
    SCOPED_TRACE(locked ? "locked" : "free");
    w.fresh();
    if (locked) w.lock({Lock::Wires, Lock::Parts});
    const std::size_t wires = w.state.experiment_wires.size(), parts = w.state.experiment_components.size();
    w.focus_part("电灯1");
    // Under the lock the key is refused before the chooser opens, with the lock's reason.
    bool chosen_from = false;
    QTimer::singleShot(0, [&chosen_from] {
      QWidget* chooser = QApplication::activeModalWidget();
      if (chooser == nullptr) return;
      chosen_from = true;
      QTest::keyClick(chooser->findChild<QListWidget*>(qstr(control_names::kWireToList)), Qt::Key_Return);
    });
    w.key(Qt::Key_W);
    QApplication::processEvents();
    EXPECT_EQ(chosen_from, !locked);
    EXPECT_EQ(w.state.lesson_progress.refusal, locked ? "本课堂任务不允许改动导线。" : "");
    EXPECT_EQ(w.state.experiment_wires.size(), wires + (locked ? 0 : 1));
    QToolButton* resistor = nullptr;
    for (QToolButton* button : w.window.findChildren<QToolButton*>(qstr(control_names::kPartButton)))
      if (button->accessibleName() == QStringLiteral("电阻")) resistor = button;
    ASSERT_NE(resistor, nullptr);
    QTest::keyClick(resistor, Qt::Key_Return);
    EXPECT_EQ(w.state.experiment_components.size(), parts + (locked ? 0 : 1));
    if (!locked) {
      EXPECT_EQ(focused_item(w.state), (AreaItem{AreaItemKind::Part, parts + 1}));
    }
  }
}

// Enter takes the focus to the part's settings panel, where Enter on a field
// opens its dialog as a click does; Esc brings the focus back to the part.
TEST(AreaKeys, EnterGoesToTheSettingsPanelAndEscComesBack) {
  KeyWindow w;
  w.focus_part("电灯1");
  w.key(Qt::Key_Return);
  ASSERT_EQ(w.window.focusWidget()->objectName(), qstr(control_names::kNameField));
  EXPECT_EQ(w.state.selected_component, static_cast<int>(w.part("电灯1")));
  QWidget* rated = w.window.findChild<QWidget*>(qstr(control_names::kRatedVoltageField));
  rated->setFocus(Qt::TabFocusReason);
  QString opened;
  QTimer::singleShot(0, [&] {
    if (QWidget* dialog = QApplication::activeModalWidget()) {
      opened = dialog->windowTitle();
      static_cast<QDialog*>(dialog)->reject();
    }
  });
  w.key(Qt::Key_Return);
  EXPECT_FALSE(opened.isEmpty()) << "the rated voltage's dialog";
  w.key(Qt::Key_Escape);
  EXPECT_TRUE(w.canvas()->hasFocus() || w.window.focusWidget() == w.canvas());
  EXPECT_EQ(focused_item(w.state), lamp(w));
}

// Tab passes the fields a part's wires lock by: the name field, where Enter
// brings the focus, says which they are.
TEST(AreaKeys, TheNameFieldSaysWhichFieldsTheWiresLock) {
  KeyWindow w;
  const auto heard_on_entering = [&](std::string_view part) {
    w.focus_part(part);
    w.key(Qt::Key_Return);
    return w.window.focusWidget()->accessibleDescription().toStdString();
  };
  EXPECT_EQ(heard_on_entering("电源1"), "已连接导线，不能修改：类别、节数、左侧极性");
  EXPECT_EQ(heard_on_entering("电灯1"), "") << "nothing of a lamp is locked";
  w.state.experiment_wires = {};
  update_panel_edit_states(w.context());
  EXPECT_EQ(heard_on_entering("电源1"), "") << "unwired";
}

// F6 goes to the tool box, on the chosen tool's button, and back to the part
// it came from; the arrows go from button to button without choosing.
TEST(AreaKeys, F6JumpsToTheToolBoxAndBackAndArrowsWalkIt) {
  KeyWindow w;
  w.use(control_names::kWireRadio);
  w.focus_part("电灯1");
  w.key(Qt::Key_F6);
  QWidget* wire_tool = w.window.findChild<QWidget*>(qstr(control_names::kWireRadio));
  ASSERT_EQ(w.window.focusWidget(), wire_tool);
  w.key(Qt::Key_Up);
  EXPECT_EQ(w.window.focusWidget()->objectName(), qstr(control_names::kDeleteRadio));
  w.key(Qt::Key_Down);
  w.key(Qt::Key_Down);
  QWidget* first_part = w.window.focusWidget();
  ASSERT_EQ(first_part->objectName(), qstr(control_names::kPartButton));
  EXPECT_EQ(first_part->accessibleName(), QStringLiteral("电源"));
  w.key(Qt::Key_Right);
  EXPECT_EQ(w.window.focusWidget()->objectName(), qstr(control_names::kPartButton));
  EXPECT_NE(w.window.focusWidget(), first_part);
  w.key(Qt::Key_Left);
  EXPECT_EQ(w.window.focusWidget(), first_part);
  EXPECT_EQ(w.state.current_tool, BoardTool{Tool::Wire}) << "walking chooses nothing";
  EXPECT_EQ(w.state.experiment_components.size(), 3u);
  w.key(Qt::Key_F6);
  EXPECT_EQ(w.window.focusWidget(), w.canvas());
  EXPECT_EQ(focused_item(w.state), lamp(w));

  // A part placed from its button by keys: F6 comes back to that button,
  // the select tool chosen again.
  w.key(Qt::Key_F6);
  w.key(Qt::Key_Down);
  w.key(Qt::Key_Down);
  w.key(Qt::Key_Right);
  QWidget* placed_from = w.window.focusWidget();
  w.key(Qt::Key_Return);
  ASSERT_EQ(w.window.focusWidget(), w.canvas());
  w.use(control_names::kSelectRadio);
  w.canvas()->setFocus(Qt::OtherFocusReason);
  w.key(Qt::Key_F6);
  EXPECT_EQ(w.window.focusWidget(), placed_from);
}

// F9 (文件 → 电路概况) tells the parts and wires, each part's state and what
// the circuit does, in a box a screen reader reads out; hidden hints stay hidden.
TEST(AreaKeys, F9TellsASummaryOfTheExperiment) {
  KeyWindow w;
  w.wire(kLampDown, kSourceDown, {{551, 450}, {378, 450}});
  w.focus_part("开关1");
  w.key(Qt::Key_Space);  // closes the switch: the lamp lights
  const ComponentRecord& lamp = lamp_of(w);
  ASSERT_GT(lamp.word4, 0);
  const std::string parts = "3个元件，3根导线；电源 6伏；L1" + part_state_words(lamp) + "；S1闭合。";
  w.services.message_boxes.clear();
  w.key(Qt::Key_F9);
  ASSERT_EQ(w.services.message_boxes.size(), 1u);
  EXPECT_EQ(w.services.message_boxes[0].title, "电路概况");
  EXPECT_EQ(w.services.message_boxes[0].text, parts + "提示：电路畅通。");
  {
    EnglishChosen english;  // the hint a sentence of its own after the parts' full stop
    const std::string summary = scene_summary(w.state);
    EXPECT_TRUE(summary.ends_with("closed. Hint: the circuit is complete.")) << summary;
  }

  w.state.hints_hidden = true;
  EXPECT_EQ(scene_summary(w.state), parts);
  w.state.experiment_records() = {};
  EXPECT_EQ(scene_summary(w.state), "0个元件，0根导线。");
}

// The dialog a field opens names its entry by the prompt above it and starts
// with the value the field shows, selected so that typing replaces it.
TEST(AreaKeys, TheParameterDialogsFieldIsNamedAndStartsWithTheValue) {
  KeyWindow w;
  w.focus_part("电灯1");
  w.key(Qt::Key_Return);
  auto* field = w.window.findChild<QLineEdit*>(qstr(control_names::kResistanceField));
  ASSERT_FALSE(field->text().isEmpty());
  field->setFocus(Qt::TabFocusReason);
  QString title, name, prompt, text, selected;
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    title = dialog->windowTitle();
    auto* entry = dialog->findChild<QLineEdit*>(qstr(control_names::kParameterEntry));
    name = QAccessible::queryAccessibleInterface(entry)->text(QAccessible::Name);
    prompt = dialog->findChild<QLabel*>(qstr(control_names::kParameterPrompt))->text();
    text = entry->text();
    selected = entry->selectedText();
    static_cast<QDialog*>(dialog)->reject();
  });
  w.key(Qt::Key_Return);
  EXPECT_EQ(title, QStringLiteral("修改电阻值"));
  EXPECT_FALSE(prompt.isEmpty());
  EXPECT_EQ(name, prompt);
  EXPECT_EQ(text, field->text());
  EXPECT_EQ(selected, field->text());
}

// "?" shows every key of the area and the tool box, 帮助 → 键盘操作 those of
// the hand-drawing board too, and the help page of each language lists each
// with the words the dialog shows in that language.
TEST(AreaKeys, TheKeyHelpAndTheHelpDocumentListEveryKey) {
  std::size_t listed = 0;
  std::size_t in_the_area = 0;
  for (const UiLanguage& language : kUiLanguages) {
    SCOPED_TRACE(language.option);
    ASSERT_TRUE(install_ui_language(language));
    listed = 0;
    const std::string help = help_page(language);
    const auto expect_listed = [&](const KeyHelpRow& row) {
      ++listed;
      const std::string line =
          "<tr><td>" + shown_keys(row) + "</td><td>" + ui_text("AreaKeys", row.what) + "</td></tr>";
      EXPECT_NE(help.find(line), std::string::npos) << line;
    };
    for (const AreaKeyRow& row : area_key_rows())
      if (*row.keys != '\0') expect_listed({row.keys, row.what});
    for (const KeyHelpRow& row : tool_box_key_rows()) expect_listed(row);
    in_the_area = listed;
    for (const KeyHelpRow& row : board_key_help()) expect_listed(row);
  }
  ASSERT_TRUE(install_ui_language(*ui_language_option("zh")));

  KeyWindow w;
  for (const bool from_menu : {false, true}) {
    int shown = -1;
    QTimer::singleShot(0, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      ASSERT_NE(dialog, nullptr);
      shown = dialog->findChild<QTableWidget*>(qstr(control_names::kKeyHelpTable))->rowCount();
      static_cast<QDialog*>(dialog)->reject();
    });
    if (from_menu) {
      w.window.findChild<QAction*>(QStringLiteral("key_help"))->trigger();
    } else {
      w.focus_part("电灯1");
      w.key(Qt::Key_Question, Qt::ShiftModifier);
    }
    // The menu lists the hand-drawing board's keys too.
    EXPECT_EQ(shown, static_cast<int>(from_menu ? listed : in_the_area))
        << (from_menu ? "from the menu" : "from ?");
  }
}

// A menu item's keys read alike in every help that lists them (the area's
// "?", the board's, both help pages), as the table that binds them has them:
// every key of the item, a further key after "或" ("or"), never the table's
// own separator.
TEST(AreaKeys, EveryHelpListsAMenuItemsKeysFromTheirTable) {
  for (const UiLanguage& language : kUiLanguages) {
    SCOPED_TRACE(language.option);
    ASSERT_TRUE(install_ui_language(language));
    const std::string help = help_page(language);
    EXPECT_EQ(help.find("; Ctrl"), std::string::npos);
    const std::string redo =
        "<tr><td>" + with_args(ui_text("AreaKeys", "%1 或 %2"), {"Ctrl+Y", "Ctrl+Shift+Z"});
    std::size_t redo_rows = 0;
    for (std::size_t at = help.find(redo); at != std::string::npos; at = help.find(redo, at + 1)) ++redo_rows;
    EXPECT_EQ(redo_rows, 2u) << "the area's and the board's";
    std::size_t item_rows = 0;
    for (const KeyHelpRow& row : key_help_rows(board_key_help())) {
      const std::string keys = shown_keys(row);
      EXPECT_EQ(keys.find(';'), std::string::npos) << keys;
      for (const std::string_view item : row.items) {
        if (item.empty()) continue;
        ++item_rows;
        const auto bound =
            std::find_if(menu_shortcuts().begin(), menu_shortcuts().end(),
                         [item](const MenuShortcut& shortcut) { return shortcut.item == item; });
        ASSERT_NE(bound, menu_shortcuts().end()) << item;
        for (const std::string_view key : split_text(bound->keys, "; "))
          EXPECT_NE(keys.find(key), std::string::npos) << keys << " lacks " << key;
      }
    }
    EXPECT_GE(item_rows, 20u);
    // Nor does the page's prose name a key that its key table lacks.
    const QRegularExpression combination(
        QStringLiteral("(?:(?:Ctrl|Shift|Alt)\\+)+(?:[A-Za-z0-9]+|[=+-])|\\bF[0-9]{1,2}\\b"));
    QStringList listed;
    for (const KeyHelpRow& row : key_help_rows(board_key_help()))
      for (auto found = combination.globalMatch(qstr(shown_keys(row))); found.hasNext();)
        listed << found.next().captured();
    std::size_t named = 0;
    for (auto found = combination.globalMatch(qstr(help)); found.hasNext(); ++named) {
      const QString keys = found.next().captured();
      EXPECT_TRUE(listed.contains(keys)) << keys.toStdString();
    }
    EXPECT_GT(named, listed.size()) << "the prose names keys besides the table";
  }
  ASSERT_TRUE(install_ui_language(*ui_language_option("zh")));
}

// A click chooses for the keys too: the area takes the keyboard focus on
// the wire or the part clicked, from elsewhere or from another item, and
// Delete deletes it.
TEST(AreaKeys, DeleteActsOnWhatWasJustClicked) {
  KeyWindow w;
  QWidget* elsewhere = w.window.findChild<QWidget*>(qstr(control_names::kFocusField));
  elsewhere->setFocus();
  const auto present = [&](std::string_view name) {
    return std::any_of(w.state.experiment_components.begin(), w.state.experiment_components.end(),
                       [&](const ComponentRecord& c) { return c.name == name; });
  };
  const OneBased<Point>& bends = w.state.experiment_wires.at(2).points;
  const auto on_wire = std::find_if(bends.begin(), bends.end(), [&](const Point& p) {
    for (std::size_t i = 1; i <= w.state.experiment_components.size(); ++i)
      if (hit_test_component(w.state, i, p.x, p.y)) return false;
    return true;
  });
  ASSERT_NE(on_wire, bends.end());
  w.click(*on_wire);
  EXPECT_EQ(w.window.focusWidget(), w.canvas());
  w.key(Qt::Key_Delete);
  EXPECT_EQ(w.state.experiment_wires.size(), 1u);
  EXPECT_EQ(w.state.experiment_components.size(), 3u);
  elsewhere->setFocus();
  for (const char* name : {"电灯1", "开关1"}) {
    SCOPED_TRACE(name);
    w.click(w.inside(name));
    EXPECT_EQ(w.window.focusWidget(), w.canvas());
    w.key(Qt::Key_Delete);
    EXPECT_FALSE(present(name));
    EXPECT_TRUE(present("电源1"));
  }
}

// Drawing an arrow chooses it, and a click on the settings panel chooses the
// part it shows: the area takes the keys, and Delete removes that item, not
// the one chosen before.
TEST(AreaKeys, DeleteActsOnTheArrowDrawnAndOnThePanelsPart) {
  KeyWindow w;
  const auto present = [&](std::string_view name) {
    return std::any_of(w.state.experiment_components.begin(), w.state.experiment_components.end(),
                       [&](const ComponentRecord& c) { return c.name == name; });
  };
  QWidget* elsewhere = w.window.findChild<QWidget*>(qstr(control_names::kFocusField));
  w.click(w.inside("电源1"));
  w.state.current_tool = BoardTool{Tool::Arrow};
  w.send(QEvent::MouseButtonPress, w.shown({400, 150}));
  w.move({430, 165});
  w.move({460, 180});
  w.send(QEvent::MouseButtonRelease, w.shown({460, 180}));
  ASSERT_EQ(w.state.experiment_arrows.size(), 2u);
  w.key(Qt::Key_Delete);
  EXPECT_EQ(w.state.experiment_arrows.size(), 1u);
  EXPECT_TRUE(present("电源1"));

  // The source chosen, the lamp shown in the panel (as the wire tool shows a
  // part without choosing it), the keys elsewhere.
  w.state.current_tool = BoardTool{};
  w.click(w.inside("电源1"));
  show_component_panel(w.context(), Board::Experiment, static_cast<int>(w.part("电灯1")));
  w.context().controls.show_tab_page(0);
  elsewhere->setFocus();
  // The click opens the name's dialog; it is cancelled.
  QTimer::singleShot(0, [] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
  });
  QTest::mouseClick(w.window.findChild<QWidget*>(qstr(control_names::kNameField)), Qt::LeftButton);
  EXPECT_EQ(w.window.focusWidget(), w.canvas());
  w.key(Qt::Key_Delete);
  EXPECT_FALSE(present("电灯1"));
  EXPECT_TRUE(present("电源1"));
}

}  // namespace
}  // namespace amp::test_support
