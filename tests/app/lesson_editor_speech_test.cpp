// What the lesson editor tells a screen reader that its controls do not: a
// list's choice, its new choice made by keys, the task list's name, a slip's
// reason as it appears and as Tab passes over the button it disables, and
// what a press of a task button did to the list beside. (The task the keys
// choose in the task list Orca reads off the list itself: orca_speech.py.)

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <string>
#include <utility>
#include <vector>

#include "app/lesson_control_names.h"
#include "app/lesson_editor.h"
#include "app/listening.h"
#include "lesson/lesson_editing.h"
#include "lesson/lesson_warnings.h"
#include "lesson/pupil_files.h"
#include "platform/qt_text.h"

namespace amp::test_support {
namespace {

// The editor shown and active, modal as the menu opens it.
struct ShownEditor {
  LessonEditor editor;
  explicit ShownEditor(const GlobalState& state, const Lesson& lesson = {}) : editor(state, lesson, nullptr) {
    editor.setModal(true);
    editor.show();
    editor.activateWindow();
  }
  template <typename Widget = QWidget>
  Widget* find(const char* name) {
    return editor.findChild<Widget*>(qstr(name));
  }
};

TEST(LessonEditorSpeech, AChoiceByKeysAndATaskAddedAreTold) {
  const test::Experiment e = test::lamp_and_switch(false);
  ShownEditor shown(e.state);
  LessonEditor& editor = shown.editor;
  ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
  Listening reader(&editor);
  auto* kind = editor.findChild<QComboBox*>(qstr(control_names::kLessonCheckKind));
  ASSERT_NE(kind, nullptr);
  kind->setFocus();
  reader.clear();
  QTest::keyClick(kind, Qt::Key_Down);
  ASSERT_EQ(kind->currentIndex(), 1);
  EXPECT_TRUE(reader.said(kind->currentText().toStdString()));
  auto* add = editor.findChild<QPushButton*>(qstr(control_names::kLessonAddTask));
  ASSERT_NE(add, nullptr);
  ASSERT_TRUE(add->isEnabled());
  add->setFocus();
  reader.clear();
  QTest::keyClick(add, Qt::Key_Space);
  ASSERT_EQ(editor.lesson().tasks.size(), 1u);
  EXPECT_TRUE(reader.said("已添加任务：" + editor.lesson().tasks.front().text));
}

// A list of choices reads as its label, and its choice as its text, which a
// screen reader speaks as the list takes the focus.
TEST(LessonEditorSpeech, AListReadsItsLabelAndItsChoice) {
  const test::Experiment e = test::lamp_and_switch(false);
  ShownEditor shown(e.state);
  shown.find<QComboBox>(control_names::kLessonCheckKind)
      ->setCurrentIndex(static_cast<int>(CheckKind::LampLit));
  for (const auto& [name, label] : {std::pair{control_names::kLessonCheckKind, "检查："},
                                    std::pair{control_names::kLessonPart, "元件："}}) {
    auto* box = shown.find<QComboBox>(name);
    ASSERT_NE(box, nullptr);
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(box);
    ASSERT_TRUE(read != nullptr && read->textInterface() != nullptr) << name;
    EXPECT_EQ(read->role(), QAccessible::ComboBox);
    EXPECT_EQ(read->text(QAccessible::Name).toStdString(), label);
    const QString choice = read->textInterface()->text(0, read->textInterface()->characterCount());
    EXPECT_FALSE(choice.isEmpty()) << name;
    EXPECT_EQ(choice, box->currentText());
    EXPECT_EQ(read->text(QAccessible::Value), box->currentText());
  }
}

// A slip's reason is told as it appears beside its field, describes the
// field and the buttons it disables, and Tab past the disabled 添加任务 says
// why it was passed over.
TEST(LessonEditorSpeech, ASlipsReasonIsToldAndDescribesWhatItDisables) {
  const test::Experiment e = test::lamp_and_switch(false);  // no motor
  ShownEditor shown(e.state);
  LessonEditor& editor = shown.editor;
  ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
  auto* kind = shown.find<QComboBox>(control_names::kLessonCheckKind);
  auto* reason = shown.find<QLabel>(control_names::kLessonPartMessage);
  QWidget* add = shown.find(control_names::kLessonAddTask);
  QWidget* text = shown.find(control_names::kLessonTaskText);
  ASSERT_TRUE(kind && reason && add && text);
  Listening reader(&editor);
  reader.clear();
  kind->setCurrentIndex(static_cast<int>(CheckKind::MotorTurning));
  const std::string slip = program_text(reason->text());
  ASSERT_EQ(slip, "实验中没有电动机");
  EXPECT_TRUE(reader.said(slip));
  EXPECT_EQ(program_text(shown.find(control_names::kLessonPart)->accessibleDescription()), slip);
  EXPECT_EQ(program_text(add->accessibleDescription()), slip);
  ASSERT_FALSE(add->isEnabled());

  text->setFocus();
  reader.clear();
  QTest::keyClick(text, Qt::Key_Tab);
  EXPECT_FALSE(text->hasFocus());
  EXPECT_TRUE(reader.said("添加任务不可用：" + slip));

  kind->setCurrentIndex(static_cast<int>(CheckKind::LampLit));  // mended: the reason gone
  EXPECT_EQ(program_text(reason->text()), "");
  EXPECT_EQ(program_text(add->accessibleDescription()), "");
  text->setFocus();
  reader.clear();
  QTest::keyClick(text, Qt::Key_Tab);
  EXPECT_TRUE(add->hasFocus());
  EXPECT_TRUE(reader.said_nothing());
}

// The task list is named by the caption above it, which a tree does not take
// from a label.
TEST(LessonEditorSpeech, TheTaskListIsNamedByItsCaption) {
  const test::Experiment e = test::lamp_and_switch(false);
  ShownEditor shown(e.state);
  auto* tasks = shown.editor.findChild<QTreeWidget*>();
  ASSERT_NE(tasks, nullptr);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(tasks)->text(QAccessible::Name), QStringLiteral("任务："));
}

// The warnings under the locks are told as the editor opens, and Tab comes
// to each while it says something.
TEST(LessonEditorSpeech, TheWarningsAreToldAsTheEditorOpensAndTabComesToThem) {
  const test::Experiment e = test::lamp_and_switch(false);
  const ReachWarner reach = [](const GlobalState&, const LessonLocks&, const std::vector<LessonTask>& tasks) {
    return ReachWarnings{{tasks_out_of_reach_text({tasks[0].text})},
                         tasks_undecided_text({{tasks[1].text, ReachUndecided::TooManyBoards}})};
  };
  const LessonTask lit{"使电灯L1发光", {CheckKind::LampLit, "电灯1", "", 0, 0, "", 0}};
  LessonEditor editor(e.state, {"开灯", "", {}, {lit, lit}}, nullptr, reach);
  Listening reader(&editor);
  reader.clear();
  editor.setModal(true);
  editor.show();
  editor.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
  for (int round = 0; round < 3; ++round)
    QApplication::processEvents();  // the sentences wait for the focus told
  const std::string warning = "学生在本课堂任务的限制下无法完成这些任务：“使电灯L1发光”";
  const std::string undecided = "未能检查：“使电灯L1发光”（可试的设置太多）";
  EXPECT_TRUE(reader.said(warning));
  EXPECT_TRUE(reader.said(undecided));

  QWidget* last_lock = editor.findChildren<QCheckBox*>().back();
  last_lock->setFocus();
  for (const auto& [name, text] : {std::pair{control_names::kLessonLocksMessage, warning},
                                   std::pair{control_names::kLessonUndecidedMessage, undecided}}) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* line = QApplication::focusWidget();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->objectName(), qstr(name));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(line)->text(QAccessible::Name).toStdString(), text);
  }
}

// A bound typed into its box is judged once it is a value: the "0" on the way
// to "0.35" is not refused aloud, and a refusal that goes is told gone.
TEST(LessonEditorSpeech, ARangeIsJudgedAloudOnceTyped) {
  test::Experiment e = test::lamp_and_switch(false);
  e.add("压表双");
  ShownEditor shown(e.state);
  LessonEditor& editor = shown.editor;
  ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
  shown.find<QComboBox>(control_names::kLessonCheckKind)
      ->setCurrentIndex(static_cast<int>(CheckKind::Reading));
  auto* high = shown.find<QDoubleSpinBox>(control_names::kLessonHighReading);
  high->setValue(0.5);
  shown.find<QDoubleSpinBox>(control_names::kLessonLowReading)->setValue(0.3);
  Listening reader(&editor);
  const auto type = [&](const char* text) {
    high->setFocus();
    high->selectAll();
    reader.clear();
    QTest::keyClicks(high, QString::fromLatin1(text));
  };
  type("0.35");
  EXPECT_TRUE(reader.said_nothing());
  QTest::keyClick(high, Qt::Key_Tab);
  EXPECT_DOUBLE_EQ(high->value(), 0.35);
  EXPECT_TRUE(reader.said_nothing());
  type("0.2");
  QTest::keyClick(high, Qt::Key_Tab);
  EXPECT_TRUE(reader.said("读数上限不能小于下限"));
  type("0.5");
  EXPECT_TRUE(reader.said_nothing());
  QTest::keyClick(high, Qt::Key_Tab);
  EXPECT_TRUE(reader.said("已改正：读数上限不能小于下限"));
}

TEST(LessonEditorSpeech, EachTaskButtonTellsWhatItDidToTheList) {
  const test::Experiment e = test::lamp_and_switch(false);
  ShownEditor shown(e.state);
  LessonEditor& editor = shown.editor;
  ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
  const auto find = [&](const char* name) { return editor.findChild<QWidget*>(qstr(name)); };
  auto* kind = qobject_cast<QComboBox*>(find(control_names::kLessonCheckKind));
  auto* text = qobject_cast<QLineEdit*>(find(control_names::kLessonTaskText));
  auto* tasks = editor.findChild<QTreeWidget*>();
  ASSERT_TRUE(kind && text && tasks);
  kind->setCurrentIndex(1);
  for (const char* typed : {"第一项", "第二项"}) {
    text->setText(QString::fromUtf8(typed));
    QTest::keyClick(find(control_names::kLessonAddTask), Qt::Key_Space);
  }
  ASSERT_EQ(editor.lesson().tasks.size(), 2u);
  Listening reader(&editor);
  const auto press = [&](const char* name, int row) {
    tasks->setCurrentItem(tasks->topLevelItem(row));
    find(name)->setFocus();
    reader.clear();
    QTest::keyClick(find(name), Qt::Key_Space);
  };
  press(control_names::kLessonMoveUp, 1);
  EXPECT_TRUE(reader.said("已上移任务：第二项"));
  press(control_names::kLessonMoveDown, 0);
  EXPECT_TRUE(reader.said("已下移任务：第二项"));
  tasks->setCurrentItem(tasks->topLevelItem(1));
  text->setText("改过的一项");
  press(control_names::kLessonReplaceTask, 1);
  EXPECT_TRUE(reader.said("已修改任务：改过的一项"));
  press(control_names::kLessonRemoveTask, 1);
  EXPECT_TRUE(reader.said("已删除任务：改过的一项"));
  EXPECT_EQ(editor.lesson().tasks.size(), 1u);
}

}  // namespace
}  // namespace amp::test_support
