// What the lesson editor tells a screen reader that its controls do not: a
// list's new choice made by keys, and the task a press of 添加任务 adds to
// the list beside.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include "app/lesson_control_names.h"
#include "app/lesson_editor.h"
#include "app/listening.h"
#include "lesson/pupil_files.h"
#include "platform/qt_text.h"

namespace amp::test_support {
namespace {

TEST(LessonEditorSpeech, AChoiceByKeysAndATaskAddedAreTold) {
  const test::Experiment e = test::lamp_and_switch(false);
  LessonEditor editor(e.state, {}, nullptr);
  editor.show();
  editor.activateWindow();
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

}  // namespace
}  // namespace amp::test_support
