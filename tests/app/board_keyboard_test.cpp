// A Wheatstone bridge on the hand-drawing board with keys alone, through the
// real windows: the board opened, its symbols placed from Insert's list,
// moved with the arrows and turned, wired through the chooser, labelled,
// saved, opened again as it was saved, and printed from the board in vectors.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>
#include <algorithm>
#include <set>

#include "app/keyboard_gestures.h"
#include "app/listening.h"
#include "app/picture_export.h"
#include "drawboard/board_key_edits.h"
#include "drawboard/board_key_focus.h"
#include "drawboard/drawboard_fixture.h"
#include "drawboard/drawboard_picture.h"
#include "drawboard/drawboard_window.h"
#include "drawboard/symbol_codes.h"
#include "model/circuit_file.h"
#include "platform/accessible_texts.h"
#include "platform/control_names.h"
#include "platform/print_page.h"
#include "platform/qt_string.h"
#include "platform/ui_language.h"
#include "support/window_activation.h"

namespace amp::test_support {
namespace {

struct BoardByKeys {
  ExperimentWindow w;
  QWidget* board = nullptr;

  AppState& state() { return w.state; }
  QWidget* focus() const { return board->focusWidget(); }
  void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { press(focus(), key, modifiers); }
  void keys(int key, int times) {
    for (int k = 0; k < times; ++k) this->key(key);
  }
  void back_to_board() {
    if (QApplication::activeWindow() == board) return;
    EXPECT_TRUE(test_support::activate(board));
  }
  // The board from the main window's key, Tab onto its canvas.
  void open() {
    w.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
    press(w.window.focusWidget() != nullptr ? w.window.focusWidget() : &w.window, Qt::Key_H,
          Qt::ControlModifier | Qt::ShiftModifier);
    board = drawboard_window(w.window.context());
    ASSERT_NE(board, nullptr);
    back_to_board();
    QWidget* canvas = board->findChild<QWidget*>(qstr(control_names::kDrawingCanvas));
    for (int k = 0; k < 10 && focus() != canvas; ++k)
      press(focus() != nullptr ? focus() : board, Qt::Key_Tab);
    ASSERT_EQ(focus(), canvas);
  }
  std::size_t focused() const { return static_cast<std::size_t>(w.state.selected_symbol); }
  // A key from the event loop, as the desktop's keys come: the input ends as
  // that loop runs again, after a menu the key opened has run its own.
  void key_from_loop(int key) {
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
      this->key(key);
      loop.quit();
    });
    loop.exec();
  }
  // P (or Insert), then ↓ to the symbol's caption in the list and Enter.
  void place(const char* caption, int by = Qt::Key_P) {
    when_dialog_shows([=](QWidget* popup) {
      auto* menu = qobject_cast<QMenu*>(popup);
      ASSERT_NE(menu, nullptr);
      const QString wanted = qui("Controls", caption);
      const auto on_it = [&] { return menu->activeAction() && menu->activeAction()->text() == wanted; };
      for (int k = 0; k < menu->actions().size() && !on_it(); ++k) press(menu, Qt::Key_Down);
      ASSERT_TRUE(on_it()) << caption;
      // Enter as an input of its own, once the program has had the arrows.
      QTimer::singleShot(0, menu, [menu] { press(menu, Qt::Key_Return); });
    });
    const std::size_t before = w.state.drawing_components.size();
    key_from_loop(by);
    back_to_board();
    ASSERT_EQ(w.state.drawing_components.size(), before + 1) << caption;
  }
  // Tab round the symbols, wires and junctions to the symbol named.
  void focus_on(const std::string& name) {
    for (std::size_t k = 0; k <= board_items_in_reading_order(w.state).size(); ++k) {
      if (focused() != 0 && w.state.drawing_components.at(focused()).name == name) return;
      key(Qt::Key_Tab);
    }
    FAIL() << name;
  }
  // The chooser's title of a symbol's end ("R1，电阻，右端"), from the focused symbol's lists.
  std::string title(const std::string& name, const char* end) {
    const std::size_t i = position_named(w.state.drawing_components, name);
    for (const WireChoice& choice : board_wire_choices(w.state, i).own)
      if (choice.title.ends_with(end)) return choice.title;
    ADD_FAILURE() << name << end;
    return "";
  }
  // W on `from`: ↓ to its end in the first list, Enter, ↓ to the far end, Enter.
  void wire(const std::string& from, const char* from_end, const std::string& to, const char* to_end) {
    wire_to(from, from_end, title(to, to_end), 1);
  }
  // The same onto the wire laid last: a T, which splits that wire in two.
  void wire_onto_last(const std::string& from, const char* from_end) {
    wire_to(from, from_end, wire_title(w.state, w.state.drawing_wires.size()), 2);
  }
  void wire_to(const std::string& from, const char* from_end, const std::string& far, std::size_t more) {
    focus_on(from);
    const std::string wanted[] = {title(from, from_end), far};
    when_dialog_shows([=](QWidget* chooser) {
      const char* lists[] = {control_names::kWireFromList, control_names::kWireToList};
      for (int n = 0; n < 2; ++n) {
        auto* list = chooser->findChild<QListWidget*>(QString::fromUtf8(lists[n]));
        const QString text = QString::fromStdString(wanted[n]);
        for (int k = 0; k < list->count() && !(list->currentItem() && list->currentItem()->text() == text);
             ++k)
          press(list, Qt::Key_Down);
        EXPECT_EQ(list->currentItem()->text(), text);
        press(list, Qt::Key_Return);
      }
    });
    const std::size_t before = w.state.drawing_wires.size();
    key(Qt::Key_W);
    back_to_board();
    EXPECT_EQ(w.state.drawing_wires.size(), before + more) << from << from_end << " to " << far;
  }
  // F2, the new name typed over the old one, Enter.
  void rename(const char* label) {
    when_dialog_shows([=](QWidget* dialog) {
      auto* entry = dialog->findChild<QLineEdit*>(qstr(control_names::kParameterEntry));
      ASSERT_NE(entry, nullptr);
      EXPECT_EQ(entry->selectedText(), entry->text()) << "the old name, to be typed over";
      QTest::keyClicks(entry, QString::fromUtf8(label));
      press(entry, Qt::Key_Return);
    });
    key(Qt::Key_F2);
    back_to_board();
  }
  std::vector<std::vector<std::string>> joints() { return test::drawing_joints(w.state); }
  std::string end_of(const std::string& name, TerminalSide side) {
    return symbol_terminal_names(
        w.state, position_named(w.state.drawing_components, name))[static_cast<std::size_t>(side)];
  }
};

// The board's canvas lists its symbols to a screen reader; the keys' focus
// is told by the symbol's title and kind as the experiment area's parts are,
// and after each key what it changed.
TEST(BoardByKeys, TheFocusedSymbolAndWhatEachKeyChangedAreTold) {
  BoardByKeys b;
  b.open();
  // Insert places, and P, which a screen reader that keeps Insert for itself leaves to the board.
  b.place("电阻", Qt::Key_Insert);
  b.place("电灯", Qt::Key_P);
  Listening reader(b.board);  // once the canvas exists: it hears that a reader came
  QAccessibleInterface* canvas = QAccessible::queryAccessibleInterface(
      b.board->findChild<QWidget*>(qstr(control_names::kDrawingCanvas)));
  ASSERT_NE(canvas, nullptr);
  ASSERT_EQ(canvas->childCount(), 2);
  EXPECT_EQ(canvas->child(0)->text(QAccessible::Name), QStringLiteral("R1，电阻"));
  EXPECT_EQ(canvas->child(1)->text(QAccessible::Name), QStringLiteral("L1，电灯"));
  EXPECT_EQ(canvas->focusChild(), canvas->child(1)) << "the symbol placed last";

  struct KeyCase {
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* focused;  // the symbol told as focused, "" for none
    const char* said;     // the confirmation, "" for none
  };
  const KeyCase cases[] = {
      {Qt::Key_Tab, Qt::NoModifier, "R1，电阻", ""},
      {Qt::Key_Tab, Qt::NoModifier, "L1，电灯", ""},
      {Qt::Key_Backtab, Qt::ShiftModifier, "R1，电阻", ""},
      {Qt::Key_Down, Qt::NoModifier, "", "已移动R1"},
      {Qt::Key_R, Qt::NoModifier, "", "已修改R1"},
      {Qt::Key_Delete, Qt::NoModifier, "L1，电灯", "已删除R1"},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString());
    reader.clear();
    b.key(c.key, c.modifiers);
    QApplication::processEvents();
    // The canvas may tell its focus again as it comes back from Insert's list: the same symbol.
    EXPECT_EQ(reader.focused.empty(), *c.focused == '\0');
    for (const std::string& name : reader.focused) EXPECT_EQ(name, c.focused);
    EXPECT_TRUE(*c.said == '\0' || reader.said(c.said));
  }
}

// The list P opens runs its own event loop while P is being handled: the
// symbol chosen there is P's edit, told as it is placed (the focus on it)
// and taken back by one undo.
TEST(BoardByKeys, ASymbolPlacedFromTheListIsToldAndUndoneAsOneEdit) {
  BoardByKeys b;
  b.open();
  Listening reader(b.board);
  reader.clear();
  b.place("电灯");
  QApplication::processEvents();
  EXPECT_TRUE(reader.said("已放置L1"));
  ASSERT_FALSE(reader.focused.empty());
  EXPECT_EQ(reader.focused.back(), "L1，电灯") << "the focus goes to the symbol placed";
  b.key(Qt::Key_Z, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_TRUE(b.state().drawing_components.empty());
  EXPECT_TRUE(reader.said("已撤销：放置L1"));
}

// A screen reader reads the board's description as the board first shows; it
// is away while a dialog or a pop-up list is up, so that coming back does not
// repeat it, and there again once a key is pressed in the board.
TEST(BoardByKeys, TheBoardsDescriptionIsNotReadAgainAsADialogOrAListCloses) {
  BoardByKeys b;
  b.open();
  const QString description = b.board->accessibleDescription();
  ASSERT_FALSE(description.isEmpty());
  for (const int opener : {Qt::Key_Question, Qt::Key_P}) {
    SCOPED_TRACE(QKeySequence(opener).toString().toStdString());
    QString while_away = description;
    when_dialog_shows([&](QWidget* shown) {
      EXPECT_TRUE(
          QTest::qWaitFor([shown] { return QGuiApplication::focusWindow() == shown->windowHandle(); }));
      while_away = b.board->accessibleDescription();
      press(shown->focusWidget() != nullptr ? shown->focusWidget() : shown, Qt::Key_Escape);
    });
    b.key_from_loop(opener);
    b.back_to_board();
    EXPECT_TRUE(while_away.isEmpty());
    EXPECT_TRUE(b.board->accessibleDescription().isEmpty()) << "back in the board";
    b.key(Qt::Key_Tab);
    EXPECT_EQ(b.board->accessibleDescription(), description) << "for the next question";
  }
}

// P's list starts on its first symbol every time, so that the same keys
// always choose the same symbol.
TEST(BoardByKeys, PsListStartsOnItsFirstSymbolEveryTime) {
  BoardByKeys b;
  b.open();
  for (const bool place : {true, true, false}) {
    QString starts_on;
    when_dialog_shows([&](QWidget* popup) {
      auto* menu = qobject_cast<QMenu*>(popup);
      ASSERT_NE(menu, nullptr);
      starts_on = menu->activeAction() != nullptr ? menu->activeAction()->text() : QString();
      press(menu, Qt::Key_Down);
      QTimer::singleShot(0, menu, [menu, place] { press(menu, place ? Qt::Key_Return : Qt::Key_Escape); });
    });
    b.key_from_loop(Qt::Key_P);
    b.back_to_board();
    EXPECT_EQ(starts_on, qui("Controls", "电源"));
  }
  ASSERT_EQ(b.state().drawing_components.size(), 2u);
  EXPECT_EQ(b.state().drawing_components.at(1).kind, b.state().drawing_components.at(2).kind)
      << "P, Down, Enter placed the same symbol twice";
}

TEST(BoardByKeys, AWheatstoneBridgeIsDrawnLabelledSavedReopenedAndPrinted) {
  BoardByKeys b;
  b.open();
  // Four arms round a square, the galvanometer upright between their middles, the cell below.
  b.place("电阻");  // at the top left
  b.place("电阻");
  b.keys(Qt::Key_Right, 4);
  b.place("电阻");
  b.keys(Qt::Key_Down, 6);
  b.keys(Qt::Key_Left, 12);
  b.place("电阻");
  b.keys(Qt::Key_Right, 4);
  b.place("电流计");
  b.key(Qt::Key_R);
  b.keys(Qt::Key_Up, 3);
  b.keys(Qt::Key_Left, 8);
  b.place("电源");
  b.keys(Qt::Key_Down, 7);
  b.keys(Qt::Key_Left, 8);
  ASSERT_EQ(b.state().drawing_components.size(), 6u);
  // The galvanometer is named by its kind's prefix ("理想电流计1"); the others as they read.
  const std::string g = b.state().drawing_components.at(5).name;
  const auto at = [&](const std::string& name) {
    const ComponentRecord& s =
        b.state().drawing_components.at(position_named(b.state().drawing_components, name));
    return Point{s.x, s.y};
  };
  EXPECT_EQ(at("电阻1"), (Point{2, 2}));
  EXPECT_EQ(at("电阻2"), (Point{10, 2}));
  EXPECT_EQ(at("电阻3"), (Point{2, 8}));
  EXPECT_EQ(at("电阻4"), (Point{10, 8}));
  EXPECT_EQ(at(g), (Point{6, 5}));
  EXPECT_EQ(at("电源1"), (Point{6, 12}));
  EXPECT_TRUE(b.joints().empty()) << "nothing touches";

  // The three-way joints are T's on the wires, each with its dot.
  b.wire("电阻1", "右端", "电阻2", "左端");
  b.wire_onto_last(g, "上端");
  b.wire("电阻3", "右端", "电阻4", "左端");
  b.wire_onto_last(g, "下端");
  b.wire("电阻1", "左端", "电阻3", "左端");
  b.wire_onto_last("电源1", "左端");
  b.wire("电阻2", "右端", "电阻4", "右端");
  b.wire_onto_last("电源1", "右端");
  for (const JunctionNodeRecord& node : b.state().drawing_junction_nodes)
    EXPECT_TRUE(node.dot == 0 || node.terminals.empty()) << "no dot on a symbol's end";
  b.focus_on(g);
  b.rename("G");
  EXPECT_EQ(b.state().drawing_components.at(b.focused()).label, "G");

  using S = TerminalSide;
  const auto joint = [&](std::vector<std::pair<std::string, S>> ends) {
    std::vector<std::string> texts;
    for (const auto& [name, side] : ends) texts.push_back(b.end_of(name, side));
    std::sort(texts.begin(), texts.end());
    return texts;
  };
  std::vector<std::vector<std::string>> bridge = {
      joint({{"电阻1", S::left}, {"电阻3", S::left}, {"电源1", S::left}}),
      joint({{"电阻2", S::right}, {"电阻4", S::right}, {"电源1", S::right}}),
      joint({{"电阻1", S::right}, {"电阻2", S::left}, {g, S::top}}),
      joint({{"电阻3", S::right}, {"电阻4", S::left}, {g, S::bottom}}),
  };
  std::sort(bridge.begin(), bridge.end());
  EXPECT_EQ(b.joints(), bridge);

  b.w.services.dialog_answers.push_back("/lab/bridge.aip");
  b.key(Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(b.w.services.files.count("/lab/bridge.aip"), 1u);
  const std::string saved = b.w.services.files.at("/lab/bridge.aip");
  b.key(Qt::Key_N, Qt::ControlModifier);
  EXPECT_TRUE(b.state().drawing_components.empty());
  b.w.services.dialog_answers.push_back("/lab/bridge.aip");
  b.key(Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(circuit_file_bytes(b.state(), Board::Drawing, "vshtczp"), saved);
  EXPECT_EQ(b.joints(), bridge);
  EXPECT_EQ(b.state().drawing_components.at(position_named(b.state().drawing_components, g)).label, "G");

  // Printed from the board: the drawing as the command line exports it, in
  // vectors (no bitmap inside), cut to what is drawn.
  PrintJob printed;
  b.w.services.on_print = [&](const PrintJob& job) { printed = job; };
  b.key(Qt::Key_P, Qt::ControlModifier);
  ASSERT_FALSE(printed.drawing.empty());
  const PictureFile svg = *known_picture_file("bridge.svg");
  const std::optional<std::string> page = picture_file_bytes(svg, printed.drawing);
  ASSERT_TRUE(page.has_value());
  EXPECT_EQ(page, picture_file_bytes(svg, drawboard_drawing(b.state())));
  EXPECT_EQ(page->find("<image"), std::string::npos) << "no bitmap on the page";
  EXPECT_LT(printed.drawing.width,
            b.board->findChild<QWidget*>(qstr(control_names::kDrawingCanvas))->width());
}

}  // namespace
}  // namespace amp::test_support
