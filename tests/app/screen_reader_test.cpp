// What a blind pupil's screen reader hears of the program, through Qt's own
// bridge and the desktop's AT-SPI bus: the keyboard build of a series
// circuit with a voltmeter, gesture by gesture, each confirmed where the
// reader speaks it; the parts of examples/04 with their kind, value, state
// and reading on the part itself, in both languages; a settings field
// renamed with its caption. The whole build is printed as heard.

#include "screen_reader.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QLineEdit>
#include <cstdio>
#include <functional>

#include "app/example_menu.h"
#include "app/keyboard_gestures.h"
#include "editing/area_keys.h"
#include "model/example_experiments.h"
#include "platform/control_names.h"
#include "platform/qt_services.h"
#include "platform/qt_string.h"
#include "platform/qt_translations.h"
#include "support/english_chosen.h"
#include "support/fixture_files.h"
#include "view/area_items.h"

namespace amp::test_support {
namespace {

bool contains(const std::vector<std::string>& lines, const std::string& part) {
  for (const std::string& line : lines)
    if (line.find(part) != std::string::npos) return true;
  return false;
}

std::string shown(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += "\n    " + line;
  return all;
}

// The name of the last object that took the focus, "" when none did.
std::string last_focus(const std::vector<Heard>& events) {
  std::string name;
  for (const Heard& h : events)
    if (h.event == "focus") name = h.name;
  return name;
}

struct ReaderWindow : ExperimentWindow {
  ScreenReader reader;
  QtServices dialogs;  // the questions are the real boxes, on the bus
  ReaderWindow() {
    static const bool qt_speaks_chinese = install_qt_translations();  // the boxes' buttons
    EXPECT_TRUE(qt_speaks_chinese);
    dialogs.set_owner(&window);
    services.on_message_box = [this](const MessageBoxCall& box) {
      return dialogs.message_box(box.text, box.title_id, box.buttons, box.icon);
    };
    install_example("04_current_and_voltage.aie");
    install_example("lesson_01_series_circuit.ail");
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  void open_example_04() { open_installed_example("04_current_and_voltage.aie"); }
};

// Answers the next question by Tab to the button `answer` and Space, the
// reader hearing each step.
void answer_question(ScreenReader& reader, const char* answer) {
  when_dialog_shows(
      [&reader, answer](QWidget* box) {
        box->activateWindow();  // as the desktop's window manager does
        EXPECT_TRUE(QTest::qWaitForWindowActive(box));
        reader.listen();
        const QString wanted = QString::fromUtf8(answer);
        const auto on_it = [&] {
          auto* button = qobject_cast<QAbstractButton*>(box->focusWidget());
          return button != nullptr && button->text().startsWith(wanted);  // "否(&N)"
        };
        for (int k = 0; k < 10 && !on_it(); ++k) {
          press(box->focusWidget(), Qt::Key_Tab);
          reader.listen();
        }
        EXPECT_TRUE(on_it()) << answer;
        press(box->focusWidget(), Qt::Key_Space);
      },
      Popups::Passed);
}

// In CI, where the bus is installed, a test that cannot reach it fails.
#define SKIP_WITHOUT_BUS(w)                                                                     \
  if (const std::string& why = (w).reader.unavailable(); !why.empty()) {                        \
    if (ScreenReader::required()) FAIL() << "no accessibility bus in CI: " << why;              \
    GTEST_SKIP() << "no accessibility bus: " << why;                                            \
  }

// A gesture of the keyboard build and what the reader must speak after it.
struct Gesture {
  const char* what;
  std::function<void(Keyboard&)> keys;
  std::vector<std::string> heard;  // each is part of some spoken line
  std::string focus_last = "";     // the start of the name of the last object focused, "" no matter
  std::vector<std::string> unheard = {};  // part of no spoken line
};

TEST(ScreenReader, EveryGestureOfTheKeyboardBuildIsConfirmedAndTheCircuitsAnswerHeard) {
  ReaderWindow w;
  SKIP_WITHOUT_BUS(w);
  w.window.findChild<QWidget*>(qstr(control_names::kFocusField))->setFocus();
  Keyboard k{w};
  // Tab through the area's items to the part.
  auto focus_part = [&](const char* label) {
    k.tab_to(
        [&](QWidget* widget) {
          const AreaItem item = focused_item(w.state);
          return widget == w.canvas() && item.kind == AreaItemKind::Part &&
                 w.state.experiment_components.at(item.index).label == label;
        },
        label);
  };
  const std::vector<Gesture> gestures = {
      {"Enter on 电源 in the tool box",
       [](Keyboard& k) { k.place("电源", Qt::Key_Return); },
       {"已放置电源"},
       "电源，"},
      {"Enter on 开关", [](Keyboard& k) { k.place("开关", Qt::Key_Return); }, {"已放置S1"}, "S1，开关，断开"},
      {"Enter on 电灯", [](Keyboard& k) { k.place("电灯", Qt::Key_Return); }, {"已放置L1"}, "L1，电灯，熄灭"},
      {"Enter on 电流表",
       [](Keyboard& k) { k.place("电流表", Qt::Key_Return); },
       {"已放置A1"},
       "A1，双量程电流表"},
      {"Enter on 电压表",
       [](Keyboard& k) { k.place("电压表", Qt::Key_Return); },
       {"已放置V1"},
       "V1，双量程电压表"},
      {"W: V1's 15 V post to L1's left post",
       [&](Keyboard& k) { k.wire("V1，双量程电压表，15V接线柱", "L1，电灯，左接线柱"); },
       {"已连线：V1的15V接线柱—L1左接线柱"}},
      {"W: V1's negative post to L1's right post",
       [&](Keyboard& k) { k.wire("V1，双量程电压表，负接线柱", "L1，电灯，右接线柱"); },
       {"已连线：V1负接线柱—L1右接线柱"}},
      {"W: A1's negative post to L1's left post",
       [&](Keyboard& k) {
         focus_part("A1");
         k.wire("A1，双量程电流表，负接线柱", "L1，电灯，左接线柱");
       },
       {"已连线：A1负接线柱—L1左接线柱"}},
      {"W: A1's 0.6 A post to S1's right post",
       [&](Keyboard& k) { k.wire("A1，双量程电流表，0.6A接线柱", "S1，开关，右接线柱"); },
       {"已连线：A1的0.6A接线柱—S1右接线柱"}},
      {"W: S1's left post to the source's positive post",
       [&](Keyboard& k) {
         focus_part("S1");
         k.wire("S1，开关，左接线柱", "电源，正极");
       },
       {"已连线：S1左接线柱—电源正极"}},
      {"W: L1's right post to the source's negative post",
       [&](Keyboard& k) {
         focus_part("L1");
         k.wire("L1，电灯，右接线柱", "电源，负极");
       },
       {"已连线：L1右接线柱—电源负极"}},
      {"Space on S1 closes the switch",
       [&](Keyboard& k) {
         focus_part("S1");
         k.key(Qt::Key_Space);
       },
       {"S1，开关，闭合", "L1，电灯，亮", "A1，双量程电流表，实际电流为", "V1，双量程电压表，两端实际电压为"},
       "",
       {"已连线"}},  // the parts passed on the way were wired gestures ago
      {"Right arrow moves L1",
       [&](Keyboard& k) {
         focus_part("L1");
         k.key(Qt::Key_Right);
       },
       {"已移动L1"}},
      {"Shift+F10 on L1, Enter on the menu's first item shorts it",
       [](Keyboard& k) {
         when_dialog_shows([](QWidget* menu) { press(menu, Qt::Key_Return); });
         k.key(Qt::Key_F10, Qt::ShiftModifier);
       },
       {"短路", "L1，电灯，被短路"},
       "L1，"},  // back on the part; its name may be told before the short renames it
      {"Ctrl+Z takes the short back",
       [](Keyboard& k) { k.key(Qt::Key_Z, Qt::ControlModifier); },
       {"已撤销：修改L1", "L1，电灯，亮"}},
      {"Delete on V1",
       [&](Keyboard& k) {
         focus_part("V1");
         k.key(Qt::Key_Delete);
       },
       {"已删除V1"}},
      {"Ctrl+Z brings V1 back",
       [](Keyboard& k) { k.key(Qt::Key_Z, Qt::ControlModifier); },
       {"已撤销：删除V1"}},
      {"F9 tells the whole circuit",
       [](Keyboard& k) { k.key(Qt::Key_F9); },
       {"5个元件，6根导线；", "L1亮", "提示：电路畅通。"},
       "",
       {"。。"}},  // the hint's own full stop ends its sentence
      {"Enter on L1 to its settings, Esc back to it",
       [&](Keyboard& k) {
         focus_part("L1");
         k.key(Qt::Key_Return);
         k.key(Qt::Key_Escape);
       },
       {},
       "L1，电灯，亮"},
      {"F10, ↓ to 示例实验, →, ↓ to its fourth example, Enter; 否 to saving the circuit",
       [&](Keyboard& k) {
         answer_question(w.reader, "否");
         k.choose_from_menu(Qt::Key_F10, {"示例实验", "用电流表和电压表测量"});
       },
       {"开始新的实验", "示例实验", "用电流表和电压表测量", "当前实验已修改，是否保存？", "否",
        "已打开：用电流表和电压表测量"},
       "实验区"},  // resting, no item named
      {"Alt+F, ↓ to 课堂, →, ↓ to its first lesson, Enter",
       [](Keyboard& k) {
         k.choose_from_menu(QKeyCombination(Qt::AltModifier, Qt::Key_F), {"课堂", "课堂：连接串联电路"});
       },
       {"课堂", "已打开课堂任务：课堂：连接串联电路。任务：电灯L1与L2串联；开关S1与电灯L1串联"},
       "实验区"},
  };
  std::string transcript;
  w.reader.events();
  for (const Gesture& g : gestures) {
    g.keys(k);
    const std::vector<Heard> events = w.reader.events();
    const std::vector<std::string> spoken = ScreenReader::spoken(events);
    transcript += std::string("  ") + g.what + ":" + shown(spoken) + "\n";
    for (const std::string& part : g.heard)
      EXPECT_TRUE(contains(spoken, part)) << g.what << ": " << part << shown(spoken);
    for (const std::string& part : g.unheard)
      EXPECT_FALSE(contains(spoken, part)) << g.what << ": " << part << shown(spoken);
    if (!g.focus_last.empty()) {
      EXPECT_EQ(last_focus(events).rfind(g.focus_last, 0), 0u)
          << g.what << ": last focused " << last_focus(events);
    }
  }
  std::printf("What the screen reader heard:\n%s", transcript.c_str());
}

TEST(ScreenReader, AValueChangedInTheParameterDialogIsConfirmedWithTheReadingsThatFollow) {
  ReaderWindow w;
  SKIP_WITHOUT_BUS(w);
  w.build();
  w.wire(kLampDown, kSourceDown, {});
  w.canvas()->setFocus(Qt::OtherFocusReason);
  focus_area_item(w.window.context(), {AreaItemKind::Part, 2});
  Keyboard k{w};
  k.key(Qt::Key_Space);
  focus_area_item(w.window.context(), {AreaItemKind::Part, 3});
  w.reader.events();
  k.key(Qt::Key_Return);  // to the settings panel
  when_dialog_shows([](QWidget* dialog) {
    QWidget* entry = dialog->focusWidget();
    press(entry, Qt::Key_A, Qt::ControlModifier);
    for (const int digit : {Qt::Key_1, Qt::Key_0, Qt::Key_0}) press(entry, digit);
    press(entry, Qt::Key_Return);
  });
  k.key(Qt::Key_Return);  // the lamp's resistance in its dialog
  k.back_to_window();
  const std::vector<std::string> spoken = ScreenReader::spoken(w.reader.events());
  EXPECT_TRUE(contains(spoken, "电灯")) << "the lamp's new state or its change" << shown(spoken);
}

// What the bus gives for each part of examples/04: its kind and what it
// shows now, on the part itself.
TEST(ScreenReader, ThePartsOfExample04TellTheirKindValueStateAndReading) {
  ReaderWindow w;
  SKIP_WITHOUT_BUS(w);
  const struct {
    const char* language;
    std::vector<std::string> names;
  } cases[] = {
      {"zh",
       {"A1，双量程电流表，实际电流为", "V1，双量程电压表，两端实际电压为", "R1，电阻，10欧",
        "R2，电阻，20欧", "S1，开关，闭合"}},
      {"en",
       {"A1, Two-Range Ammeter, current", "V1, Two-Range Voltmeter, voltage", "R1, Resistor, 10 ohms",
        "S1, Switch, closed"}},
  };
  for (const auto& c : cases) {
    std::optional<EnglishChosen> english;
    if (std::string_view(c.language) == "en") english.emplace();
    w.open_example_04();
    std::vector<std::string> names;
    for (const Heard& item : w.reader.canvas_items()) names.push_back(item.name + " ‖ " + item.description);
    std::printf("examples/04 on the bus (%s):%s\n", c.language, shown(names).c_str());
    for (const std::string& name : c.names) EXPECT_TRUE(contains(names, name)) << c.language << ": " << name;
  }
}

// The panel's captions change with the kind; the field they name is renamed
// on the bus too.
TEST(ScreenReader, AFieldNamedByItsCaptionIsRenamedWhenTheCaptionChanges) {
  ReaderWindow w;
  SKIP_WITHOUT_BUS(w);
  w.build();
  auto* field = w.window.findChild<QWidget*>(qstr(control_names::kVoltageField));
  ASSERT_NE(field, nullptr);
  w.canvas()->setFocus(Qt::OtherFocusReason);
  Keyboard k{w};
  focus_area_item(w.window.context(), {AreaItemKind::Part, 1});
  k.key(Qt::Key_Return);
  const QString source_caption = QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name);
  k.key(Qt::Key_Escape);
  w.reader.events();
  focus_area_item(w.window.context(), {AreaItemKind::Part, 3});
  k.key(Qt::Key_Return);
  const QString lamp_caption = QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name);
  ASSERT_NE(lamp_caption, source_caption);
  bool renamed = false;
  for (const Heard& h : w.reader.events())
    renamed = renamed || (h.event == "name" && h.role != "label" && h.text == lamp_caption.toStdString());
  EXPECT_TRUE(renamed) << "the field was not renamed " << lamp_caption.toStdString();
}

}  // namespace
}  // namespace amp::test_support
