// The board by keyboard: each key of the table does its gesture to the
// focused symbol; a symbol is placed in a free square by key and a wire laid
// along the grid lines between two symbols' ends.

#include "drawboard/board_keys.h"

#include <gtest/gtest.h>

#include <QKeySequence>
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "board_controls_double.h"
#include "drawboard/board_key_edits.h"
#include "drawboard/board_menus.h"
#include "drawboard/board_press.h"
#include "drawboard/drawboard_window_controls.h"
#include "drawboard/symbol_codes.h"
#include "drawboard_fixture.h"
#include "model/dialog_kind.h"
#include "platform/menu_shortcuts.h"

namespace amp {
namespace {

// A board of the design size with a source, a lamp and a galvanometer in a
// row (squares at columns 2, 6 and 10 of row 2), the lamp focused.
struct KeyBoard : test::BoardBench {
  KeyBoard() {
    for (const auto& [kind, column] :
         {std::pair{Kind::PowerSource, 3}, {Kind::Lamp, 7}, {Kind::Galvanometer, 11}}) {
      choose_drawboard_tool(context, placing(kind));
      handle_drawboard_press(context, 40 + 30 * column, 41 + 30 * 3);
    }
    drawboard_select_tool_reset(context);
    state.selected_symbol = 2;
  }
  // The key as a shortcut names it ("Shift+R") pressed on the canvas.
  void key(const char* keys) {
    const int combined = QKeySequence(QString::fromLatin1(keys))[0].toCombined();
    const int modifiers = combined & Qt::KeyboardModifierMask;
    int key = combined & ~Qt::KeyboardModifierMask;
    if (key == Qt::Key_Tab && (modifiers & Qt::ShiftModifier)) key = Qt::Key_Backtab;
    const BoardKeyRow* row = board_key_row(key, modifiers);
    ASSERT_NE(row, nullptr) << keys;
    run_board_key(context, commands, *row);
  }
  const ComponentRecord& symbol(std::size_t i) const { return state.drawing_components.at(i); }
  const ComponentRecord& focused() const { return symbol(static_cast<std::size_t>(state.selected_symbol)); }
  std::vector<std::vector<std::string>> joints() const { return test::drawing_joints(state); }
};

struct KeyCase {
  const char* keys;
  std::size_t focused;  // the symbol focused before the key
  std::function<void(const KeyBoard& before, const KeyBoard& after)> check;
};

TEST(BoardKeys, EachKeyDoesWhatItsRowSays) {
  const std::vector<KeyCase> cases = {
      {"Tab", 2, [](auto&, auto& b) { EXPECT_EQ(b.state.selected_symbol, 3); }},
      {"Tab", 3, [](auto&, auto& b) { EXPECT_EQ(b.state.selected_symbol, 1) << "round to the first"; }},
      {"Shift+Tab", 2, [](auto&, auto& b) { EXPECT_EQ(b.state.selected_symbol, 1); }},
      {"Right", 2,
       [](auto& a, auto& b) {
         EXPECT_EQ(b.focused().kind, Kind::Lamp);
         EXPECT_EQ(b.focused().x, a.focused().x + 1) << "one grid cell";
       }},
      {"Down", 2, [](auto& a, auto& b) { EXPECT_EQ(b.focused().y, a.focused().y + 1); }},
      {"R", 3,
       [](auto& a, auto& b) {
         EXPECT_EQ(b.focused().word19, code_after_clockwise_turn(a.focused().word19));
       }},
      {"Shift+R", 3,
       [](auto& a, auto& b) {
         EXPECT_EQ(b.focused().word19, code_after_counterclockwise_turn(a.focused().word19));
       }},
      {"H", 3,
       [](auto& a, auto& b) {
         EXPECT_EQ(b.focused().word19, code_after_left_right_flip(a.focused().word19));
       }},
      {"V", 3,
       [](auto& a, auto& b) {
         EXPECT_EQ(b.focused().word19, code_after_up_down_flip(a.focused().word19));
         EXPECT_NE(b.focused().word19, code_after_left_right_flip(a.focused().word19))
             << "not the same mirror";
       }},
      {"F2", 3,
       [](auto& a, auto& b) {
         EXPECT_EQ(b.commands.calls, std::vector<std::string>{"dialog"});
         EXPECT_EQ(b.state.parameter_dialog_kind, DialogKind::SymbolLabel);
         EXPECT_EQ(b.state.parameter_dialog_start, a.focused().label);
       }},
      {"Delete", 2,
       [](auto&, auto& b) {
         EXPECT_EQ(b.state.drawing_components.size(), 2u);
         EXPECT_EQ(b.focused().kind, Kind::Galvanometer) << "the focus goes on to the next";
       }},
      {"]", 2, [](auto&, auto& b) { EXPECT_EQ(b.state.drawing_tool, BoardTool{Tool::Delete}); }},
      {"[", 2,
       [](auto&, auto& b) {
         EXPECT_EQ(b.state.drawing_tool, BoardTool{Tool::Arrow}) << "round to the last";
       }},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.keys);
    KeyBoard before, after;
    before.state.selected_symbol = after.state.selected_symbol = static_cast<int>(c.focused);
    after.key(c.keys);
    c.check(before, after);
  }
}

// Space is the select tool's double click on the focused symbol, Shift+Space
// on its other half: a switch closes and opens, a double-throw switch is
// thrown either way, a rheostat with one end wired hides its free end.
TEST(BoardKeys, SpaceDoesTheDoubleClick) {
  test::BoardBench board;
  for (const auto& [kind, column, row] : {std::tuple{Kind::Switch, 3, 3},
                                          {Kind::DoubleThrowSwitch, 9, 3},
                                          {Kind::Rheostat, 3, 9},
                                          {Kind::Lamp, 9, 9}}) {
    choose_drawboard_tool(board.context, placing(kind));
    handle_drawboard_press(board.context, 40 + 30 * column, 41 + 30 * row);
  }
  drawboard_select_tool_reset(board.context);
  ASSERT_EQ(board.state.drawing_components.size(), 4u);
  const auto press = [&](std::size_t focused, const char* keys) {
    board.state.selected_symbol = static_cast<int>(focused);
    const int combined = QKeySequence(QString::fromLatin1(keys))[0].toCombined();
    run_board_key(board.context, board.commands,
                  *board_key_row(combined & ~Qt::KeyboardModifierMask, combined & Qt::KeyboardModifierMask));
    return board.state.drawing_components.at(focused).word19;
  };
  const auto code = [&](std::size_t i) { return board.state.drawing_components.at(i).word19; };
  const auto contact = [&](std::size_t i) { return orientation_code_class(code(i)); };
  const int open = contact(1);
  press(1, "Space");
  EXPECT_NE(contact(1), open) << "closed";
  press(1, "Space");
  EXPECT_EQ(contact(1), open) << "open again";
  press(2, "Space");
  const int thrown = contact(2);
  press(2, "Shift+Space");
  EXPECT_NE(contact(2), thrown) << "thrown the other way";
  EXPECT_NE(contact(2), 0);
  // The rheostat's right end wired to the lamp: Space hides the free left end.
  const WireChoices choices = board_wire_choices(board.state, 3);
  const auto lamp = std::find_if(choices.others.begin(), choices.others.end(),
                                 [](const WireChoice& c) { return c.part == 4; });
  ASSERT_NE(lamp, choices.others.end());
  ASSERT_TRUE(lay_board_wire(board.context, choices.own.at(1), *lamp));
  const int shown = code(3);
  press(3, "Space");
  EXPECT_NE(code(3), shown);
  press(3, "Space");
  EXPECT_EQ(code(3), shown) << "and shows it again";
  // A symbol a double click leaves alone: the user hears so.
  press(4, "Space");
  EXPECT_EQ(board.controls.hint, "空格对" + board.state.drawing_components.at(4).name + "不起作用");
}

// Every key is in the help, first those of the table, in its order.
TEST(BoardKeys, TheHelpListsEveryRowOnce) {
  std::vector<std::string> listed, helped;
  for (const BoardKeyRow& row : board_key_rows())
    if (*row.help.keys != '\0') listed.push_back(row.help.keys);
  for (const KeyHelpRow& row : board_key_help()) helped.push_back(row.keys);
  ASSERT_GE(helped.size(), listed.size());
  EXPECT_EQ(std::vector<std::string>(helped.begin(), helped.begin() + static_cast<long>(listed.size())),
            listed);
  EXPECT_EQ(board_key_rows().front().help.keys, std::string("Tab（手绘板）"));
  for (const BoardKeyRow& row : board_key_rows())
    EXPECT_EQ(board_key_row(row.key, row.modifiers), &row) << "no key is bound twice";
}

// The help lists the window's keys as the menu items and tool-bar buttons
// are bound to them: every one of the board's with a key, with that key.
TEST(BoardKeys, TheHelpListsTheWindowsKeysFromTheirTable) {
  std::vector<std::string_view> items;
  for (const BoardMenuItem& item : kBoardMenuItems) items.push_back(item.name);
  for (const BoardToolbarButton& button : drawboard_toolbar_buttons()) items.push_back(button.name);
  std::size_t keyed = 0;
  for (const MenuShortcut& shortcut : menu_shortcuts()) {
    if (std::find(items.begin(), items.end(), shortcut.item) == items.end()) continue;
    ++keyed;
    const auto help = board_key_help();
    EXPECT_NE(std::find_if(help.begin(), help.end(),
                           [&](const KeyHelpRow& row) { return row.items.front() == shortcut.item; }),
              help.end())
        << shortcut.keys;
  }
  EXPECT_GE(keyed, 9u) << "Ctrl+Z, Y, N, O, S, Shift+S, P, Q and F1";
}

// Insert's choice goes to a free square right of the focused symbol, two
// clear cells from it, and takes the focus; with nothing focused, the top left.
TEST(BoardKeys, APlacedSymbolGoesToAFreeSquareAndTakesTheFocus) {
  KeyBoard board;
  ASSERT_TRUE(place_symbol_by_key(board.context, Kind::Resistor));
  ASSERT_EQ(board.state.drawing_components.size(), 4u);
  EXPECT_EQ(board.focused().kind, Kind::Resistor);
  EXPECT_EQ(board.focused().y, 2);
  EXPECT_EQ(board.focused().x, 14) << "right of the galvanometer, the lamp's right being taken";
  EXPECT_EQ(board.state.drawing_tool, BoardTool{}) << "the select tool back, for the arrows";
  EXPECT_TRUE(board.joints().empty()) << "touching nothing";

  board.state.selected_symbol = 0;
  ASSERT_TRUE(place_symbol_by_key(board.context, Kind::Switch));
  EXPECT_EQ(board.focused().x, 2);
  EXPECT_EQ(board.focused().y, 6) << "below the row, two cells clear";

  // The one source of the board is refused, as the placing tool refuses it.
  EXPECT_FALSE(place_symbol_by_key(board.context, Kind::PowerSource));
  EXPECT_EQ(board.services.message_boxes.back().text, "手绘电路图目前只支持一个电源。");
}

// W's wire runs along the grid lines from end to end, around the symbols in
// the way, and joins just those two ends.
TEST(BoardKeys, AWireByKeyJoinsTwoEndsAroundTheSymbols) {
  KeyBoard board;
  const WireChoices choices = board_wire_choices(board.state, 1);  // from the source
  ASSERT_EQ(choices.own.size(), 2u);
  EXPECT_EQ(choices.own[0].title, "电源，左端") << "its label is its kind: said once";
  // The end among a chooser's far ends whose title ends so.
  const auto end = [](const WireChoices& listed, const std::string& title) {
    const auto found = std::find_if(listed.others.begin(), listed.others.end(),
                                    [&](const WireChoice& c) { return c.title.ends_with(title); });
    if (found != listed.others.end()) return *found;
    ADD_FAILURE() << title;
    return listed.others.front();
  };
  // The source's left end to the galvanometer's right end: round the row of symbols.
  ASSERT_TRUE(lay_board_wire(board.context, choices.own[0], end(choices, "G1，灵敏电流计，右端")));
  ASSERT_EQ(board.state.drawing_wires.size(), 1u);
  const OneBased<Point>& points = board.state.drawing_wires.at(1).points;
  EXPECT_GE(points.size(), 4u) << "it bends round";
  for (std::size_t k = 2; k <= points.size(); ++k) {
    const Point a = points.at(k - 1), b = points.at(k);
    EXPECT_TRUE(a.x == b.x || a.y == b.y) << "along the grid lines";
    // Not through the row of symbols, whose middles lie on row 3 from column 2 to 12.
    if (a.y == 3 && b.y == 3) {
      EXPECT_TRUE(std::max(a.x, b.x) <= 2 || std::min(a.x, b.x) >= 12);
    }
  }
  EXPECT_EQ(board.joints(), (std::vector<std::vector<std::string>>{{board.symbol(3).name + "∨", "电源1∧"}}));
  EXPECT_EQ(board.state.drawing_tool, BoardTool{});
  EXPECT_EQ(board.state.selected_symbol, 2) << "the focus stays";

  // Neighbouring ends: one straight run.
  const WireChoices lamp = board_wire_choices(board.state, 2);
  ASSERT_TRUE(lay_board_wire(board.context, lamp.own[0], end(lamp, "电源，右端")));
  EXPECT_EQ(board.state.drawing_wires.at(2).points.size(), 2u);
  EXPECT_EQ(board.joints().size(), 2u);
}

// Where W finds no way, the user is told which ends it would have joined
// and what stands in the way, by the names drawn on the board.
TEST(BoardKeys, WhereNoWayIsFoundTheEndsAndWhatStandsInTheWayAreNamed) {
  test::BoardBench board;
  for (const int column : {3, 7, 11}) {
    choose_drawboard_tool(board.context, placing(Kind::Resistor));
    handle_drawboard_press(board.context, 40 + 30 * column, 41 + 30 * 3);
  }
  drawboard_select_tool_reset(board.context);
  const auto far_end = [&](std::size_t from, std::size_t to, std::size_t k) {
    const WireChoices choices = board_wire_choices(board.state, from);
    std::vector<WireChoice> ends;
    for (const WireChoice& c : choices.others)
      if (c.part == to) ends.push_back(c);
    return std::pair{choices.own.at(1), ends.at(k)};
  };
  const auto [r1, r2] = far_end(1, 2, 0);
  ASSERT_TRUE(lay_board_wire(board.context, r1, r2));
  const auto [from, to] = far_end(1, 3, 0);
  EXPECT_FALSE(lay_board_wire(board.context, from, to));
  ASSERT_EQ(board.services.message_boxes.size(), 1u);
  EXPECT_EQ(
      board.services.message_boxes[0].text,
      "无法沿格线自动连R1右端和R3左端（路上有R2、导线，R1右端—R2左端挡着，或这一端已连着导线：可连到那条导线"
      "上），请换一端或用鼠标画。");
}

// A rheostat's slider wired to the lamp, where the return wire runs just
// above the row: every way crosses that wire twice, so the user chooses among
// several ways, each told by where it runs, however alike they are.
TEST(BoardKeys, WhenEveryRouteCrossesAWireTheUserChoosesAmongSeveral) {
  test::BoardBench board;
  for (const auto& [kind, column] :
       {std::pair{Kind::PowerSource, 3}, {Kind::Rheostat, 9}, {Kind::Lamp, 15}}) {
    choose_drawboard_tool(board.context, placing(kind));
    handle_drawboard_press(board.context, 40 + 30 * column, 41 + 30 * 5);
  }
  drawboard_select_tool_reset(board.context);
  ASSERT_EQ(board.state.drawing_components.at(2).word19, 29) << "the slider on top";
  lay_board_route(board.context, {{4, 5}, {8, 5}});
  lay_board_route(board.context, {{16, 5}, {17, 5}, {17, 3}, {1, 3}, {1, 5}, {2, 5}});  // the return wire
  ASSERT_EQ(board.state.drawing_wires.size(), 2u);

  const WireChoices choices = board_wire_choices(board.state, 2);
  const auto slider = std::find_if(choices.own.begin(), choices.own.end(),
                                   [](const WireChoice& c) { return c.title.ends_with("上端"); });
  const auto lamp = std::find_if(choices.others.begin(), choices.others.end(), [](const WireChoice& c) {
    return c.part == 3 && c.title.ends_with("左端");
  });
  ASSERT_NE(slider, choices.own.end());
  ASSERT_NE(lamp, choices.others.end());
  const std::vector<BoardRoute> routes = board_wire_routes(board.state, *slider, *lamp);
  ASSERT_FALSE(routes.empty());
  EXPECT_EQ(routes.front().crossings, 2);
  EXPECT_TRUE(board_route_asks(routes));
  EXPECT_GE(routes.size(), 3u) << "a choice, not the one way laid";
  std::vector<std::string> said;
  for (const BoardRoute& route : routes) said.push_back(route_words(route));
  EXPECT_EQ(std::set<std::string>(said.begin(), said.end()).size(), said.size()) << "each told apart";
  EXPECT_TRUE(said.front().starts_with("向上")) << said.front();
  EXPECT_TRUE(said.front().ends_with("跨过2条导线")) << said.front();

  // The rheostat's free end straight to the lamp: a clean way, laid without asking.
  const auto right = std::find_if(choices.own.begin(), choices.own.end(),
                                  [](const WireChoice& c) { return c.title.ends_with("右端"); });
  ASSERT_NE(right, choices.own.end());
  EXPECT_FALSE(board_route_asks(board_wire_routes(board.state, *right, *lamp)));
}

// Three lamps in parallel on two rails: the rails' pieces between the T's
// join junctions alone, and each is told by where the junctions' other wires
// lead, no two wires alike.
TEST(BoardKeys, WiresBetweenJunctionsAreToldApart) {
  test::BoardBench board;
  for (const auto& [kind, column, row] :
       {std::tuple{Kind::Lamp, 9, 3}, {Kind::Lamp, 9, 6}, {Kind::Lamp, 9, 9}, {Kind::PowerSource, 5, 13}}) {
    choose_drawboard_tool(board.context, placing(kind));
    handle_drawboard_press(board.context, 40 + 30 * column, 41 + 30 * row);
  }
  drawboard_select_tool_reset(board.context);
  lay_board_route(board.context, {{4, 13}, {1, 13}, {1, 3}, {8, 3}});     // the left rail
  lay_board_route(board.context, {{10, 3}, {12, 3}, {12, 13}, {6, 13}});  // the right rail
  for (const int row : {6, 9}) {
    lay_board_route(board.context, {{8, row}, {1, row}});  // onto the rails: T's
    lay_board_route(board.context, {{10, row}, {12, row}});
  }
  ASSERT_EQ(board.state.drawing_wires.size(), 10u);
  std::vector<std::string> titles;
  for (std::size_t w = 1; w <= board.state.drawing_wires.size(); ++w)
    titles.push_back(wire_title(board.state, w));
  EXPECT_EQ(std::set<std::string>(titles.begin(), titles.end()).size(), titles.size());
  for (const char* between : {"导线，接点（电源左端、L3左端）—接点（L1左端、L2左端）",
                              "导线，接点（L1右端、L2右端）—接点（电源右端、L3右端）"})
    EXPECT_NE(std::find(titles.begin(), titles.end(), between), titles.end()) << between;
}

}  // namespace
}  // namespace amp
