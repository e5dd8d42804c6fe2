// A circuit built with keys alone through the real window: the parts placed
// from the tool box, wired through the chooser, the switch closed. The lamp
// lights and the file saved is the one the same circuit built with the
// mouse gives, byte for byte.

#include <gtest/gtest.h>

#include "app/keyboard_gestures.h"
#include "editing/placing.h"
#include "editing/terminal_hit_test.h"
#include "editing/wire_choices.h"
#include "editing/wire_chooser.h"
#include "model/circuit_file.h"
#include "platform/control_names.h"
#include "platform/qt_string.h"
#include "view/area_items.h"

namespace amp::test_support {
namespace {

const ComponentRecord& named(const AppState& state, std::string_view name) {
  for (const ComponentRecord& c : state.experiment_components)
    if (c.name == name) return c;
  ADD_FAILURE() << name;
  return state.experiment_components.at(1);
}

Point anchor(const AppState& state, std::string_view part, std::string_view mark) {
  return terminal_with_mark(named(state, part), mark)->anchor;
}

TEST(KeyboardBuild, TheLampAndSwitchCircuitByKeysIsTheMouseBuiltFile) {
  ExperimentWindow keys;
  keys.window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&keys.window));
  // Where the window keeps the focus when nothing else has it.
  keys.window.findChild<QWidget*>(qstr(control_names::kFocusField))->setFocus();
  Keyboard k{keys};
  k.place("电源", Qt::Key_Return);
  k.place("开关", Qt::Key_Return);
  k.place("电灯", Qt::Key_Space);
  ASSERT_EQ(keys.state.experiment_components.size(), 3u);
  EXPECT_EQ(focused_item(keys.state), (AreaItem{AreaItemKind::Part, 3}));
  k.wire(0, "S1", 1);                  // the lamp's left post to the switch's right one (typed ahead)
  k.wire(1, "", 1);                    // its right post to the source's negative one, second in the list
  k.key(Qt::Key_Up, Qt::AltModifier);  // the switch was placed above the lamp
  EXPECT_EQ(focused_item(keys.state), (AreaItem{AreaItemKind::Part, 2}));
  k.wire(0, "", 0);  // the switch's left post to the source's positive one, first
  ASSERT_EQ(keys.state.experiment_wires.size(), 3u);
  k.key(Qt::Key_Space);  // closes the switch
  const ComponentRecord& lamp = named(keys.state, "电灯1");
  EXPECT_GT(lamp.word4, 0) << "the lamp lights";
  EXPECT_LT(lamp.word4, 5) << "and does not burn out";

  ExperimentWindow mouse;
  for (const ComponentRecord& c : keys.state.experiment_components) {
    const Point offset = *placing_offset(kind_of(c.type_key));
    mouse.place(kind_of(c.type_key), {c.x + offset.x, c.y + offset.y});
  }
  const std::pair<std::pair<const char*, const char*>, std::pair<const char*, const char*>> wires[] = {
      {{"电灯1", "∧"}, {"开关1", "∨"}}, {{"电灯1", "∨"}, {"电源1", "∨"}}, {{"开关1", "∧"}, {"电源1", "∧"}}};
  for (const auto& [from, to] : wires) {
    mouse.state.current_tool = BoardTool{Tool::Wire};
    mouse.click(anchor(mouse.state, from.first, from.second));
    mouse.click(anchor(mouse.state, to.first, to.second));
  }
  mouse.use(control_names::kSelectRadio);
  mouse.double_click(mouse.inside("开关1"));
  EXPECT_EQ(mouse.text(), keys.text());
  EXPECT_TRUE(circuit_file_bytes(mouse.state, Board::Experiment, "vshtczp") ==
              circuit_file_bytes(keys.state, Board::Experiment, "vshtczp"));
}

// The chooser names each terminal's part as the reader does elsewhere (its
// label and kind, once where they are one word), lists a part's posts in one
// order whatever its polarity, and its type-ahead finds the item a list opens on.
TEST(KeyboardBuild, TheChooserNamesPartsAsTheReaderAndTypesAheadFromItsItem) {
  ExperimentWindow w;
  w.build();
  const auto titles = [&w] {
    std::vector<std::string> said;
    for (const WireChoice& choice : wire_choices(w.state, 3).others)
      said.push_back(choice.title);  // from the lamp
    return said;
  };
  const std::vector<std::string> before = titles();
  EXPECT_EQ(before, (std::vector<std::string>{"电源，正极", "电源，负极", "S1，开关，左接线柱",
                                              "S1，开关，右接线柱"}));
  w.state.experiment_components.at(1).word5 = 1;  // the source turned round: its posts change places
  EXPECT_EQ(titles(), before);

  WireChooser chooser(wire_choices(w.state, 2), &w.window);  // from the switch
  auto* far = chooser.findChild<QListWidget*>(qstr(control_names::kWireToList));
  ASSERT_EQ(far->currentRow(), 0);
  const std::string first = far->item(0)->text().toStdString();
  far->keyboardSearch(far->item(0)->text().left(1));
  EXPECT_EQ(far->currentRow(), 0) << "the item it stands on, " << first << ", is found";
}

// Tab goes round the whole window and back to where it started, through the
// tool box, the experiment area, the settings panel and the tool box's part
// buttons; nothing holds it still and the parked focus field is no stop.
TEST(KeyboardBuild, TabGoesRoundTheWindowWithoutATrap) {
  ExperimentWindow w;
  w.window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
  QWidget* start = w.window.findChild<QWidget*>(qstr(control_names::kSelectRadio));
  start->setFocus(Qt::TabFocusReason);
  Keyboard k{w};
  QStringList visited;
  for (int presses = 0; presses < 100; ++presses) {
    QWidget* before = k.focus();
    k.key(Qt::Key_Tab);
    ASSERT_NE(k.focus(), before) << "Tab stuck at " << before->objectName().toStdString();
    visited << k.focus()->objectName();
    if (k.focus() == start) break;
  }
  EXPECT_EQ(k.focus(), start) << visited.join(' ').toStdString();
  for (const char* stop : {control_names::kCanvas, control_names::kHintBox, control_names::kNameField,
                           control_names::kPartButton})
    EXPECT_TRUE(visited.contains(QString::fromUtf8(stop))) << stop;
  EXPECT_FALSE(visited.contains(qstr(control_names::kFocusField)));
}

}  // namespace
}  // namespace amp::test_support
