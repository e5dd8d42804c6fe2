// What the lesson editor tells a screen reader that its controls do not: a
// list's choice, its new choice made by keys, and what a press of a task
// button did to the list beside.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <utility>

#include "app/lesson_control_names.h"
#include "app/lesson_editor.h"
#include "app/listening.h"
#include "lesson/pupil_files.h"
#include "platform/qt_text.h"

namespace amp::test_support {
namespace {

// The editor shown and active, modal as the menu opens it.
struct ShownEditor {
  LessonEditor editor;
  explicit ShownEditor(const GlobalState& state) : editor(state, {}, nullptr) {
    editor.setModal(true);
    editor.show();
    editor.activateWindow();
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
  shown.editor.findChild<QComboBox*>(qstr(control_names::kLessonCheckKind))
      ->setCurrentIndex(static_cast<int>(CheckKind::LampLit));
  for (const auto& [name, label] : {std::pair{control_names::kLessonCheckKind, "检查："},
                                    std::pair{control_names::kLessonPart, "元件："}}) {
    auto* box = shown.editor.findChild<QComboBox*>(qstr(name));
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
