// What the keys say to a blind pupil beside what they do: "?" names every
// key the window binds, a key that does nothing where it is pressed says
// so, undo names the wire it takes back, and F9 counts the wires a pupil
// can reach, and the parameter dialog's choices are named and said.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QShortcut>
#include <QTest>
#include <algorithm>

#include "app/experiment_window.h"
#include "app/listening.h"
#include "editing/area_keys.h"
#include "editing/attached_wires.h"
#include "editing/dialog_control_names.h"
#include "editing/key_help.h"
#include "editing/parameter_dialog.h"
#include "editing/scene_summary.h"
#include "model/ui_text.h"
#include "view/area_items.h"

namespace amp::test_support {
namespace {

// The window shown and active, so that what the area says is said at once.
struct ActiveWindow : ExperimentWindow {
  ActiveWindow() {
    build();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  void key(QWidget* to, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(to, static_cast<Qt::Key>(key), modifiers);
    QApplication::processEvents();
  }
};

// The keys as the help lists them, each combination a word ("Ctrl+Shift+E").
QStringList listed_keys() {
  QStringList words;
  const QRegularExpression word(QStringLiteral("(?:(?:Ctrl|Shift|Alt)\\+)*(?:[A-Za-z0-9]+|[=+-])"));
  const auto add = [&](const std::string& keys) {
    for (auto found = word.globalMatch(QString::fromStdString(keys)); found.hasNext();)
      words << found.next().captured();
  };
  for (const AreaKeyRow& row : area_key_rows()) add(ui_text("AreaKeys", row.keys));
  for (const KeyHelpRow& row : tool_box_key_rows()) add(shown_keys(row));
  return words;
}

// "?" lists every key the main window binds to a command, and where the
// readings' digits are set.
TEST(SpokenKeys, TheKeyHelpNamesEveryKeyOfTheWindowAndTheReadingsSetting) {
  ActiveWindow w;
  const QStringList listed = listed_keys();
  QStringList bound;
  for (const QAction* action : w.window.findChildren<QAction*>())
    for (const QKeySequence& keys : action->shortcuts()) bound << keys.toString(QKeySequence::PortableText);
  for (const QShortcut* shortcut : w.window.findChildren<QShortcut*>())
    bound << shortcut->key().toString(QKeySequence::PortableText);
  ASSERT_TRUE(bound.contains(QStringLiteral("Ctrl+O")));
  QStringList missing;
  for (const QString& keys : bound)
    if (!listed.contains(keys)) missing << keys;
  EXPECT_EQ(missing, QStringList{});
  const std::string setting = ui_text("Menu", "读数显示");
  EXPECT_TRUE(std::ranges::any_of(tool_box_key_rows(), [&](const KeyHelpRow& row) {
    return shown_keys(row).find(setting) != std::string::npos;
  }));
}

// A key that does nothing where it is pressed says so: any key on the area
// that is none of its own, and a key of the area's items on a tool box
// button; keys that only change others, and a button's own keys, say nothing.
TEST(SpokenKeys, AKeyThatDoesNothingWhereItIsPressedSaysSo) {
  ActiveWindow w;
  Listening reader(&w.window);
  QWidget* button = w.window.findChild<QWidget*>(qstr(control_names::kPartButton));
  ASSERT_NE(button, nullptr);
  const struct {
    bool on_button;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* said;  // "" for nothing
  } cases[] = {
      {false, Qt::Key_Escape, Qt::NoModifier, "Esc在这里不起作用：按?列出全部按键"},
      {false, Qt::Key_X, Qt::NoModifier, "X在这里不起作用：按?列出全部按键"},
      {false, Qt::Key_F2, Qt::NoModifier, "F2在这里不起作用：按?列出全部按键"},
      {false, Qt::Key_Shift, Qt::ShiftModifier, ""},
      {true, Qt::Key_W, Qt::NoModifier, "W是实验区的按键：先按Tab或F6回到实验区"},
      {true, Qt::Key_Down, Qt::NoModifier, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString());
    QWidget* to = button;
    if (!c.on_button) {
      w.canvas()->setFocus(Qt::OtherFocusReason);
      focus_area_item(w.window.context(), {AreaItemKind::Part, 1});
      to = w.canvas();
    } else {
      button->setFocus(Qt::OtherFocusReason);
    }
    QApplication::processEvents();
    reader.clear();
    const std::string before = w.text();
    w.key(to, c.key, c.modifiers);
    EXPECT_EQ(w.text(), before);
    if (*c.said != '\0')
      EXPECT_TRUE(reader.said(c.said));
    else
      EXPECT_TRUE(reader.said_nothing());
  }
}

// Undo and redo of a wire name it by its ends, as wiring it did.
TEST(SpokenKeys, UndoAndRedoNameTheWire) {
  ActiveWindow w;
  Listening reader(&w.window);
  w.wire(kLampDown, kSourceDown, {});
  w.canvas()->setFocus(Qt::OtherFocusReason);
  focus_area_item(w.window.context(), {AreaItemKind::Part, 3});
  QApplication::processEvents();
  const struct {
    int key;
    const char* said;
  } steps[] = {{Qt::Key_Z, "已撤销：连接导线（L1右接线柱—电源负极）"},
               {Qt::Key_Y, "已重做：连接导线（L1右接线柱—电源负极）"}};
  for (const auto& [key, said] : steps) {
    reader.clear();
    w.key(w.canvas(), key, Qt::ControlModifier);
    EXPECT_TRUE(reader.said(said)) << said;
  }
}

// F9 counts the wires Tab goes through: a multimeter's probes touch their
// posts through leads that are no wires to the pupil.
TEST(SpokenKeys, F9CountsTheWiresNotTheProbesLeads) {
  ExperimentWindow w;
  w.open_installed_example("10_multimeter_ohms.aie");
  ASSERT_TRUE(std::ranges::any_of(w.state.experiment_wires, is_probe_wire)) << "the probes touch";
  const std::string summary = scene_summary(w.state);
  EXPECT_TRUE(summary.starts_with("2个元件，0根导线")) << summary;
}

// A list of choices in the parameter dialog is named by the prompt above it,
// and a choice made in it by keys is said.
TEST(SpokenKeys, TheParameterDialogsChoicesAreNamedAndSaid) {
  ActiveWindow w;
  w.state.parameter_dialog_kind = DialogKind::DiodeColour;
  ParameterDialog dialog(w.window.context(), &w.window);
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  auto* choices = dialog.findChild<QComboBox*>();
  auto* prompt = dialog.findChild<QLabel*>(qstr(control_names::kParameterPrompt));
  ASSERT_TRUE(choices && prompt);
  const auto labels = QAccessible::queryAccessibleInterface(choices)->relations(QAccessible::Label);
  EXPECT_TRUE(std::ranges::any_of(labels, [&](const auto& label) { return label.first->object() == prompt; }));
  Listening reader(&dialog);
  QApplication::setActiveWindow(&dialog);
  choices->setFocus();
  ASSERT_TRUE(choices->hasFocus());
  w.key(choices, Qt::Key_Down);
  ASSERT_EQ(choices->currentIndex(), 1);
  EXPECT_TRUE(reader.said(choices->currentText().toStdString()));
}

}  // namespace
}  // namespace amp::test_support
