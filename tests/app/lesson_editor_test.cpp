// The lesson editor's window: a slip is refused beside its field with the
// buttons that would keep it, tasks are taken back, changed and moved, ranges
// are typed in their meter's unit, and the window fits a small screen.

#include "app/lesson_editor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>

#include "app/lesson_control_names.h"
#include "lesson/lesson_editing.h"
#include "lesson/lesson_warnings.h"
#include "lesson/pupil_files.h"
#include "model/numbers.h"
#include "platform/qt_text.h"
#include "platform/ui_language.h"

namespace amp {
namespace {

// 电源1 → 开关1 → 电灯1 (closed), 电灯2 lying beside, a galvanometer G1 (3 mA).
test::Experiment bench() {
  test::Experiment e = test::lamp_and_switch(true);
  e.add("电灯");
  e.add("流计单");
  return e;
}

LessonCheck lamps_lit() {
  LessonCheck check{CheckKind::LampLit, "电灯1", "", 0, 0, "", 0};
  check.more_parts = {"电灯2"};
  return check;
}

std::string chosen_part(const QComboBox* box) {
  return box == nullptr ? "" : box->currentData().toString().toStdString();
}

struct Editor {
  explicit Editor(const GlobalState& state, Lesson lesson = {}, ReachWarner reach = lesson_reach_warnings)
      : editor(state, lesson, nullptr, std::move(reach)) {}
  template <typename Widget = QWidget>
  Widget* find(const char* name) {
    auto* widget = editor.findChild<Widget*>(qstr(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  QPushButton* ok() {
    for (QPushButton* button : editor.findChildren<QPushButton*>())
      if (button->text() == QStringLiteral("确定")) return button;
    ADD_FAILURE() << "no 确定";
    return nullptr;
  }
  void choose_check(CheckKind kind) {
    find<QComboBox>(control_names::kLessonCheckKind)->setCurrentIndex(static_cast<int>(kind));
  }
  void choose(const char* box, const char* data) {
    QComboBox* combo = find<QComboBox>(box);
    const int index = combo->findData(qstr(data));
    ASSERT_GE(index, 0) << box << " " << data;
    combo->setCurrentIndex(index);
  }
  // The message beside a field: its text when shown, "" when hidden.
  std::string message(const char* name) {
    QLabel* label = find<QLabel>(name);
    if (label == nullptr) return "(none)";
    return label->isVisibleTo(&editor) ? program_text(label->text()) : "";
  }
  void select_task(int row) {
    if (auto* list = find<QTreeWidget>(control_names::kLessonTaskList))
      list->setCurrentItem(list->topLevelItem(row));
  }
  std::vector<std::string> list_lines() {
    std::vector<std::string> lines;
    auto* list = find<QTreeWidget>(control_names::kLessonTaskList);
    for (int i = 0; list != nullptr && i < list->topLevelItemCount(); ++i)
      lines.push_back(program_text(list->topLevelItem(i)->text(0) + " | " + list->topLevelItem(i)->text(1)));
    return lines;
  }

  LessonEditor editor;
};

// Each slip shows its message beside its field and keeps 添加任务 (or 确定)
// from taking it; mending it takes the message away.
TEST(LessonEditorWindow, RefusesEachSlipBesideItsField) {
  const test::Experiment no_meter = test::lamp_and_switch(true);
  Editor empty(no_meter.state);
  empty.choose_check(CheckKind::Reading);
  EXPECT_EQ(empty.message(control_names::kLessonPartMessage), "实验中没有电表");
  empty.find<QPushButton>(control_names::kLessonAddTask)->click();
  EXPECT_TRUE(empty.editor.lesson().tasks.empty());

  const test::Experiment e = bench();
  Editor w(e.state, {"两盏灯", "", {}, {{"两灯都发光", lamps_lit()}}});
  QPushButton* add = w.find<QPushButton>(control_names::kLessonAddTask);
  w.choose_check(CheckKind::InSeries);
  w.choose(control_names::kLessonPart, "电灯1");
  w.choose(control_names::kLessonOtherPart, "电灯1");
  EXPECT_EQ(w.message(control_names::kLessonOtherPartMessage), "两个元件不能是同一个");
  EXPECT_FALSE(add->isEnabled());
  w.choose(control_names::kLessonOtherPart, "开关1");
  EXPECT_EQ(w.message(control_names::kLessonOtherPartMessage), "");
  EXPECT_TRUE(add->isEnabled());

  w.choose_check(CheckKind::Reading);
  w.find<QDoubleSpinBox>(control_names::kLessonLowReading)->setValue(2);
  w.find<QDoubleSpinBox>(control_names::kLessonHighReading)->setValue(1);
  EXPECT_EQ(w.message(control_names::kLessonHighReadingMessage), "读数上限不能小于下限");
  EXPECT_FALSE(add->isEnabled());
  w.find<QDoubleSpinBox>(control_names::kLessonHighReading)->setValue(2);
  EXPECT_EQ(w.message(control_names::kLessonHighReadingMessage), "");

  // A task over both lamps taken back: naming the second lamp first names it twice.
  w.select_task(0);
  EXPECT_EQ(program_text(w.find<QLabel>(control_names::kLessonMoreParts)->text()), "L2");
  w.choose(control_names::kLessonPart, "电灯2");
  EXPECT_EQ(w.message(control_names::kLessonMorePartsMessage), "L2在任务中出现了两次");
  EXPECT_FALSE(w.find<QPushButton>(control_names::kLessonReplaceTask)->isEnabled());

  w.find<QLineEdit>(control_names::kLessonTitleField)->setText(QStringLiteral(" 　"));
  EXPECT_EQ(w.message(control_names::kLessonTitleMessage), "请填写课堂任务的标题");
  EXPECT_FALSE(w.ok()->isEnabled());
  w.find<QLineEdit>(control_names::kLessonTitleField)->setText(QStringLiteral("并联"));
  EXPECT_EQ(w.message(control_names::kLessonTitleMessage), "");
  EXPECT_TRUE(w.ok()->isEnabled());
}

TEST(LessonEditorWindow, TakesTasksBackChangesAndMovesThem) {
  const test::Experiment e = bench();
  Editor w(e.state, {"两盏灯",
                     "",
                     {},
                     {{"两灯都发光", lamps_lit()},
                      {"闭合开关S1", {CheckKind::SwitchClosed, "开关1", "", 0, 0, "", 0}}}});
  EXPECT_EQ(w.list_lines(),
            (std::vector<std::string>{"两灯都发光 | 电灯发光：L1、L2", "闭合开关S1 | 开关闭合：S1"}));

  w.select_task(1);
  EXPECT_EQ(w.find<QComboBox>(control_names::kLessonCheckKind)->currentIndex(),
            static_cast<int>(CheckKind::SwitchClosed));
  EXPECT_EQ(program_text(w.find<QLineEdit>(control_names::kLessonTaskText)->text()), "闭合开关S1");
  w.choose_check(CheckKind::SwitchOpen);
  w.find<QPushButton>(control_names::kLessonReplaceTask)->click();
  w.find<QPushButton>(control_names::kLessonMoveUp)->click();
  EXPECT_EQ(w.list_lines(),
            (std::vector<std::string>{"断开开关S1 | 开关断开：S1", "两灯都发光 | 电灯发光：L1、L2"}));
  EXPECT_FALSE(w.find<QPushButton>(control_names::kLessonMoveUp)
                   ->isEnabled());  // the moved task stays selected, at the top

  // Taken back and put in unchanged, a task keeps every field, its more parts too.
  w.select_task(1);
  w.find<QPushButton>(control_names::kLessonReplaceTask)->click();
  w.find<QPushButton>(control_names::kLessonMoveDown)->click();  // the last cannot go lower
  const std::vector<LessonTask> tasks = w.editor.lesson().tasks;
  ASSERT_EQ(tasks.size(), 2u);
  EXPECT_EQ(tasks[0].check, (LessonCheck{CheckKind::SwitchOpen, "开关1", "", 0, 0, "", 0}));
  EXPECT_EQ(tasks[1], (LessonTask{"两灯都发光", lamps_lit()}));

  w.select_task(0);
  w.find<QPushButton>(control_names::kLessonRemoveTask)->click();
  EXPECT_EQ(w.list_lines(), std::vector<std::string>{"两灯都发光 | 电灯发光：L1、L2"});
}

// A check's kind chosen away and back keeps the further parts of the task
// taken back: changing the task then stores it as wide as it was.
TEST(LessonEditorWindow, AKindChosenAwayAndBackKeepsTheFurtherParts) {
  const test::Experiment e = bench();
  Editor w(e.state, {"两盏灯", "", {}, {{"两灯都发光", lamps_lit()}}});
  w.select_task(0);
  QLabel* more = w.find<QLabel>(control_names::kLessonMoreParts);
  w.choose_check(CheckKind::LampDark);
  EXPECT_FALSE(more->isVisibleTo(&w.editor));
  w.choose_check(CheckKind::LampLit);
  EXPECT_TRUE(more->isVisibleTo(&w.editor));
  EXPECT_EQ(program_text(more->text()), "L2");
  w.find<QPushButton>(control_names::kLessonReplaceTask)->click();
  EXPECT_EQ(w.editor.lesson().tasks, (std::vector<LessonTask>{{"两灯都发光", lamps_lit()}}));
}

// The parts chosen stay as other kinds of check come and go, wherever the
// kind chosen can name them: a voltmeter's range is not read in amperes of
// the first meter after a switch's check, nor are two lamps in series
// forgotten over a reading, nor does the other part fall on the one kept.
TEST(LessonEditorWindow, AKindChosenAwayAndBackKeepsTheChosenParts) {
  test::Experiment e = bench();
  e.add("流表双");
  e.add("压表双");
  Editor w(e.state, {"读数", "", {}, {}});
  QComboBox* part = w.find<QComboBox>(control_names::kLessonPart);
  QComboBox* other = w.find<QComboBox>(control_names::kLessonOtherPart);
  w.choose_check(CheckKind::Reading);
  w.choose(control_names::kLessonPart, "理想电压表1");
  w.find<QDoubleSpinBox>(control_names::kLessonLowReading)->setValue(0.5);
  w.find<QDoubleSpinBox>(control_names::kLessonHighReading)->setValue(0.8);
  w.choose_check(CheckKind::SwitchClosed);
  EXPECT_EQ(chosen_part(part), "开关1");
  w.choose_check(CheckKind::Reading);
  EXPECT_EQ(chosen_part(part), "理想电压表1");
  EXPECT_EQ(w.find<QDoubleSpinBox>(control_names::kLessonHighReading)->suffix(), QStringLiteral(" V"));
  EXPECT_EQ(program_text(w.find<QLineEdit>(control_names::kLessonTaskText)->text()),
            "V1的读数在0.5V～0.8V之间");

  // The voltmeter fits two parts in series too; the other part is another.
  w.choose_check(CheckKind::InSeries);
  EXPECT_EQ(chosen_part(part), "理想电压表1");
  EXPECT_NE(chosen_part(other), "理想电压表1");
  w.choose(control_names::kLessonPart, "电灯1");
  w.choose(control_names::kLessonOtherPart, "电灯2");
  w.choose_check(CheckKind::Reading);
  EXPECT_EQ(chosen_part(part), "理想电流计1");  // the first meter: no lamp is one
  w.choose_check(CheckKind::InParallel);
  EXPECT_EQ(chosen_part(part), "电灯1");
  EXPECT_EQ(chosen_part(other), "电灯2");
}

// A deleted task's further parts go with it, and 清除 takes those of a task
// taken back off the composer: neither stands in the way of the next task.
TEST(LessonEditorWindow, TheFurtherPartsGoWithTheirTaskOrByClearing) {
  const test::Experiment e = bench();
  Editor w(e.state, {"两盏灯", "", {}, {{"两灯都发光", lamps_lit()}, {"两灯都发光", lamps_lit()}}});
  QLabel* more = w.find<QLabel>(control_names::kLessonMoreParts);
  w.select_task(0);
  w.find<QPushButton>(control_names::kLessonRemoveTask)->click();
  w.choose(control_names::kLessonPart, "电灯2");
  EXPECT_FALSE(more->isVisibleTo(&w.editor));
  EXPECT_EQ(w.message(control_names::kLessonMorePartsMessage), "");
  EXPECT_TRUE(w.find<QPushButton>(control_names::kLessonAddTask)->isEnabled());

  w.select_task(0);
  ASSERT_TRUE(more->isVisibleTo(&w.editor));
  w.find<QPushButton>(control_names::kLessonClearMoreParts)->click();
  EXPECT_FALSE(more->isVisibleTo(&w.editor));
  w.find<QPushButton>(control_names::kLessonReplaceTask)->click();
  EXPECT_EQ(w.editor.lesson().tasks[0].check, (LessonCheck{CheckKind::LampLit, "电灯1", "", 0, 0, "", 0}));
}

// A range reaching past the full scale of the post the wires lock holds the
// meter at is noted beside its upper end, and kept all the same.
TEST(LessonEditorWindow, NotesARangePastTheLockedPostsFullScale) {
  test::Experiment e = bench();
  e.add("压表双");
  e.named("理想电压表1").word14 = 3.0;
  e.wire("理想电压表1∧", "电灯1∧");
  Editor w(e.state, {"读数", "", {}, {}});
  w.editor.show();
  w.choose_check(CheckKind::Reading);
  w.choose(control_names::kLessonPart, "理想电压表1");
  w.find<QDoubleSpinBox>(control_names::kLessonLowReading)->setValue(2.8);
  w.find<QDoubleSpinBox>(control_names::kLessonHighReading)->setValue(3.1);
  QApplication::processEvents();
  EXPECT_EQ(w.message(control_names::kLessonHighReadingMessage), "");
  w.find<QCheckBox>(std::string(kLockTitles[static_cast<std::size_t>(Lock::Wires)].title).c_str())
      ->setChecked(true);
  EXPECT_EQ(w.message(control_names::kLessonHighReadingMessage),
            "V1接在3V的接线柱上，导线不能改动：读数超过3V时指针超出刻度，不算完成");
  EXPECT_TRUE(w.find<QPushButton>(control_names::kLessonAddTask)->isEnabled());
  // The note is read whole: the window makes room for all its lines.
  QApplication::processEvents();
  const QLabel* note = w.find<QLabel>(control_names::kLessonHighReadingMessage);
  EXPECT_GE(note->height(), note->heightForWidth(note->width()));
  EXPECT_TRUE(w.editor.rect().contains(QRect(note->mapTo(&w.editor, QPoint(0, 0)), note->size())));
}

// A galvanometer's range is typed in milliamperes and kept in amperes.
TEST(LessonEditorWindow, TypesARangeInTheMetersUnit) {
  const test::Experiment e = bench();
  Editor w(e.state, {"电流计", "", {}, {}});
  w.choose_check(CheckKind::Reading);
  w.choose(control_names::kLessonPart, "理想电流计1");
  for (const char* box : {control_names::kLessonLowReading, control_names::kLessonHighReading})
    EXPECT_EQ(w.find<QDoubleSpinBox>(box)->suffix(), QStringLiteral(" mA"));
  w.find<QDoubleSpinBox>(control_names::kLessonLowReading)->setValue(1.45);
  w.find<QDoubleSpinBox>(control_names::kLessonHighReading)->setValue(1.5);
  EXPECT_EQ(program_text(w.find<QLineEdit>(control_names::kLessonTaskText)->text()),
            "G1的读数在1.45mA～1.5mA之间");
  w.find<QPushButton>(control_names::kLessonAddTask)->click();
  ASSERT_EQ(w.editor.lesson().tasks.size(), 1u);
  const LessonCheck kept = w.editor.lesson().tasks[0].check;
  EXPECT_EQ(format_real(kept.low), "0.00145");
  EXPECT_EQ(format_real(kept.high), "0.0015");

  w.find<QDoubleSpinBox>(control_names::kLessonLowReading)->setValue(0);
  w.select_task(0);  // taken back, in milliamperes again
  EXPECT_DOUBLE_EQ(w.find<QDoubleSpinBox>(control_names::kLessonLowReading)->value(), 1.45);
}

// A reading of the multimeter taken back keeps the dial it was made on,
// whatever the board's selector is turned to now: its range shows and is
// kept in that dial's unit. A reading made anew reads the selector.
TEST(LessonEditorWindow, AMultimeterTaskKeepsItsOwnDial) {
  const test::Experiment volts = test::multimeter_on(15, true);  // the selector on a voltage range
  LessonCheck ohms{CheckKind::Reading, "多用表1", "", 140, 160, "", 0};
  ohms.dial = MultimeterKind::Resistance;
  const LessonTask task{"多用表1的读数在140Ω～160Ω之间", ohms};
  Editor w(volts.state, {"多用表", "", {}, {task}});
  QDoubleSpinBox* high = w.find<QDoubleSpinBox>(control_names::kLessonHighReading);
  w.select_task(0);
  EXPECT_EQ(high->suffix(), QStringLiteral(" Ω"));
  EXPECT_DOUBLE_EQ(high->value(), 160);
  w.choose_check(CheckKind::LampLit);
  w.choose_check(CheckKind::Reading);  // the multimeter chosen again while the task is edited
  EXPECT_EQ(high->suffix(), QStringLiteral(" Ω"));
  w.find<QPushButton>(control_names::kLessonReplaceTask)->click();
  EXPECT_EQ(w.editor.lesson().tasks, std::vector<LessonTask>{task});

  w.find<QPushButton>(control_names::kLessonAddTask)->click();  // a copy, and the list's choice gone
  EXPECT_EQ(w.editor.lesson().tasks, (std::vector<LessonTask>{task, task}));
  EXPECT_EQ(high->suffix(), QStringLiteral(" V"));
  EXPECT_EQ(program_text(w.find<QLineEdit>(control_names::kLessonTaskText)->text()),
            "多用表1的读数在140V～160V之间");
}

TEST(LessonEditorWindow, CountsKindsByTheToolBoxNames) {
  const test::Experiment e = bench();
  Editor w(e.state);
  w.choose_check(CheckKind::AtLeast);
  QComboBox* kinds = w.find<QComboBox>(control_names::kLessonTypeKey);
  EXPECT_EQ(kinds->itemData(kinds->findText(QStringLiteral("电流表"))).toString(), QStringLiteral("流表双"));
  EXPECT_EQ(kinds->findText(QStringLiteral("理想电流表")), -1);
  w.choose(control_names::kLessonTypeKey, "流表双");
  EXPECT_EQ(program_text(w.find<QLineEdit>(control_names::kLessonTaskText)->text()), "电路中至少有1个电流表");
}

// Shown on the screen, a refusal for parts stands beside its field and the
// field stays: the same part twice in 两个元件并联, 电铃响 with no bell, a
// range no meter shows, a count always met. Messages coming and going move
// no field, and the parts are named by the labels the board shows.
TEST(LessonEditorWindow, ShowsEachRefusalBesideItsFieldWithoutMovingTheForm) {
  const test::Experiment e = bench();
  Editor w(e.state, {"并联", "", {}, {}});
  w.editor.show();
  QWidget* text = w.find(control_names::kLessonTaskText);
  w.choose_check(CheckKind::InParallel);
  w.choose(control_names::kLessonPart, "电灯1");
  const int text_y = text->mapTo(&w.editor, QPoint(0, 0)).y();
  w.choose(control_names::kLessonOtherPart, "电灯1");
  EXPECT_TRUE(w.find(control_names::kLessonOtherPart)->isVisible());
  EXPECT_EQ(w.message(control_names::kLessonOtherPartMessage), "两个元件不能是同一个");
  EXPECT_TRUE(w.find(control_names::kLessonOtherPartMessage)->isVisible());
  EXPECT_EQ(text->mapTo(&w.editor, QPoint(0, 0)).y(), text_y);
  w.choose(control_names::kLessonOtherPart, "电灯2");
  EXPECT_EQ(w.message(control_names::kLessonOtherPartMessage), "");
  EXPECT_EQ(text->mapTo(&w.editor, QPoint(0, 0)).y(), text_y);

  w.choose_check(CheckKind::BellRinging);
  EXPECT_EQ(w.message(control_names::kLessonPartMessage), "实验中没有电铃");
  EXPECT_TRUE(w.find(control_names::kLessonPartMessage)->isVisible());
  EXPECT_FALSE(w.find<QPushButton>(control_names::kLessonAddTask)->isEnabled());

  w.choose_check(CheckKind::Reading);
  w.choose(control_names::kLessonPart, "理想电流计1");
  EXPECT_EQ(program_text(w.find<QComboBox>(control_names::kLessonPart)->currentText()), "G1");
  w.find<QDoubleSpinBox>(control_names::kLessonHighReading)->setValue(60);
  w.find<QDoubleSpinBox>(control_names::kLessonLowReading)->setValue(50);
  EXPECT_EQ(w.message(control_names::kLessonLowReadingMessage), "G1只能显示-3mA～3mA的读数");
  EXPECT_FALSE(w.find<QPushButton>(control_names::kLessonAddTask)->isEnabled());

  w.choose_check(CheckKind::AtLeast);
  w.find<QSpinBox>(control_names::kLessonPartCount)->setValue(0);
  EXPECT_EQ(w.message(control_names::kLessonPartCountMessage), "个数至少为1：至少0个总已满足，学生无事可做");
  EXPECT_FALSE(w.find<QPushButton>(control_names::kLessonAddTask)->isEnabled());
}

// The fields a check needs, by what it needs besides its kind.
std::vector<const char*> needed_fields(CheckFields fields) {
  std::vector<const char*> names{control_names::kLessonCheckKind, control_names::kLessonTaskText};
  switch (fields) {
    case CheckFields::Part:
      names.push_back(control_names::kLessonPart);
      break;
    case CheckFields::PartRange:
      names.insert(names.end(), {control_names::kLessonPart, control_names::kLessonLowReading,
                                 control_names::kLessonHighReading});
      break;
    case CheckFields::TwoParts:
      names.insert(names.end(), {control_names::kLessonPart, control_names::kLessonOtherPart});
      break;
    case CheckFields::KindCount:
      names.insert(names.end(), {control_names::kLessonTypeKey, control_names::kLessonPartCount});
      break;
  }
  return names;
}

// Whichever check was chosen before, every field the check chosen now needs
// is drawn with its label, with room of its own: none is left hidden or
// squeezed to nothing by the rows that came and went before it (电灯发光 then
// 两个元件串联 once drew no 另一元件), on a board with a meter and on one
// without, where a message stands beside the meter's field.
TEST(LessonEditorWindow, DrawsEveryFieldTheCheckNeedsWhateverCameBefore) {
  const test::Experiment boards[] = {bench(), test::lamp_and_switch(true)};
  for (const test::Experiment& e : boards) {
    for (const CheckKindRow& before : kCheckKinds) {
      for (const CheckKindRow& now : kCheckKinds) {
        Editor w(e.state, {"检查", "", {}, {}});
        w.editor.show();
        w.choose_check(before.kind);
        QApplication::processEvents();
        w.choose_check(now.kind);
        QApplication::processEvents();
        for (const char* name : needed_fields(now.fields)) {
          QWidget* field = w.find(name);
          ASSERT_NE(field, nullptr);
          const std::string seen = std::string(before.key) + " then " + std::string(now.key) + ": " + name;
          EXPECT_TRUE(field->isVisibleTo(&w.editor)) << seen;
          EXPECT_FALSE(field->geometry().isEmpty()) << seen;
          EXPECT_GE(field->height(), field->minimumSizeHint().height()) << seen;
          if (name == std::string_view(control_names::kLessonCheckKind) ||
              name == std::string_view(control_names::kLessonTaskText))
            continue;
          const auto labels = w.editor.findChildren<QLabel*>();
          const auto label = std::ranges::find(labels, field, &QLabel::buddy);
          ASSERT_NE(label, labels.end()) << seen;
          EXPECT_TRUE((*label)->isVisibleTo(&w.editor)) << seen;
        }
      }
    }
  }
}

// The tasks the locks keep out of the pupil's reach stand under the locks,
// and go as the lock that made them so is taken off: the bench has one lamp
// wired and one lying apart, which only a wire can join.
TEST(LessonEditorWindow, NamesTheTasksTheLocksPutOutOfReach) {
  const test::Experiment e = bench();
  Editor w(e.state, {"两盏灯", "", {}, {{"接两盏灯", {CheckKind::AtLeast, "", "", 0, 0, "电灯", 2}}}});
  const auto lock = [&](Lock which) {
    return w.find<QCheckBox>(std::string(kLockTitles[static_cast<std::size_t>(which)].title).c_str());
  };
  lock(Lock::Parts)->setChecked(true);
  EXPECT_EQ(w.message(control_names::kLessonLocksMessage), "");
  lock(Lock::Wires)->setChecked(true);
  EXPECT_EQ(w.message(control_names::kLessonLocksMessage),
            "学生在本课堂任务的限制下无法完成这些任务：“接两盏灯”");
  EXPECT_TRUE(w.ok()->isEnabled());  // a warning: the lesson may still be kept
  lock(Lock::Wires)->setChecked(false);
  EXPECT_EQ(w.message(control_names::kLessonLocksMessage), "");
}

// The tasks the reach could not decide stand on a line of their own under
// its warnings, with why, in either language; the line goes with them.
TEST(LessonEditorWindow, NamesTheTasksNotCheckedOnALineOfTheirOwn) {
  const test::Experiment e = bench();
  // The wires lock leaves the first task unchecked and warns of the second.
  const ReachWarner reach = [](const GlobalState&, const LessonLocks& locks,
                               const std::vector<LessonTask>& tasks) {
    ReachWarnings said;
    if (!locks.wires) return said;
    said.warnings = {tasks_out_of_reach_text({tasks[1].text})};
    said.undecided = tasks_undecided_text({{tasks[0].text, ReachUndecided::TooManyBoards}});
    return said;
  };
  const Lesson lesson{
      "两盏灯",
      "",
      {},
      {{"两灯都发光", lamps_lit()}, {"接两盏灯", {CheckKind::AtLeast, "", "", 0, 0, "电灯", 2}}}};
  for (const char* language : {"zh", "en"}) {
    SCOPED_TRACE(language);
    ASSERT_TRUE(install_ui_language(*ui_language_option(language)));
    Editor w(e.state, lesson, reach);
    QCheckBox* wires =
        w.find<QCheckBox>(std::string(kLockTitles[static_cast<std::size_t>(Lock::Wires)].title).c_str());
    EXPECT_EQ(w.message(control_names::kLessonUndecidedMessage), "");
    wires->setChecked(true);
    const bool chinese = language == std::string_view("zh");
    EXPECT_EQ(w.message(control_names::kLessonLocksMessage),
              chinese ? "学生在本课堂任务的限制下无法完成这些任务：“接两盏灯”"
                      : tasks_out_of_reach_text({"接两盏灯"}));
    EXPECT_EQ(w.message(control_names::kLessonUndecidedMessage),
              chinese ? "未能检查：“两灯都发光”（可试的设置太多）"
                      : "Not checked: “两灯都发光” (too many settings to try)");
    wires->setChecked(false);
    EXPECT_EQ(w.message(control_names::kLessonUndecidedMessage), "");
  }
  install_ui_language(ui_language_stored(""));
}

// A reading's range taken back shows every digit it has and, put back
// untouched, keeps them: 1.5–2 MΩ on the multimeter's ohms, which the boxes
// once cut to 1,000,000, and 0.01234–0.01236 V, once rounded to 0.0123–0.0124.
// A box typed into keeps what was typed.
TEST(LessonEditorWindow, KeepsARangeTakenBackWhole) {
  test::Experiment e = test::multimeter_on(15, true);
  e.add("压表双");
  LessonCheck ohms{CheckKind::Reading, "多用表1", "", 1.5e6, 2e6, "", 0};
  ohms.dial = MultimeterKind::Resistance;
  const std::vector<LessonTask> tasks{
      {"多用表读数", ohms}, {"V1读数", {CheckKind::Reading, "理想电压表1", "", 0.01234, 0.01236, "", 0}}};
  Editor w(e.state, {"读数", "", {}, tasks});
  auto* low = w.find<QDoubleSpinBox>(control_names::kLessonLowReading);
  auto* high = w.find<QDoubleSpinBox>(control_names::kLessonHighReading);
  QPushButton* replace = w.find<QPushButton>(control_names::kLessonReplaceTask);
  w.select_task(0);
  EXPECT_EQ(low->text(), QStringLiteral("1500000 Ω"));
  EXPECT_EQ(high->text(), QStringLiteral("2000000 Ω"));
  ASSERT_TRUE(replace->isEnabled());
  replace->click();
  w.select_task(1);
  EXPECT_EQ(low->text(), QStringLiteral("0.01234 V"));
  EXPECT_EQ(high->text(), QStringLiteral("0.01236 V"));
  replace->click();
  EXPECT_EQ(w.editor.lesson().tasks, tasks);

  low->setValue(0.0123);
  replace->click();
  const LessonCheck typed = w.editor.lesson().tasks[1].check;
  EXPECT_DOUBLE_EQ(typed.low, 0.0123);
  EXPECT_EQ(typed.high, 0.01236);
}

// A text the teacher typed stays as the range changes; emptied, the text
// follows the check again.
TEST(LessonEditorWindow, KeepsATypedTaskText) {
  const test::Experiment e = bench();
  Editor w(e.state, {"电流计", "", {}, {}});
  w.choose_check(CheckKind::Reading);
  w.choose(control_names::kLessonPart, "理想电流计1");
  QLineEdit* text = w.find<QLineEdit>(control_names::kLessonTaskText);
  text->selectAll();
  QTest::keyClicks(text, QStringLiteral("Set the current"));
  w.find<QDoubleSpinBox>(control_names::kLessonHighReading)->setValue(2);
  EXPECT_EQ(program_text(text->text()), "Set the current");
  text->selectAll();
  QTest::keyClick(text, Qt::Key_Backspace);
  w.find<QDoubleSpinBox>(control_names::kLessonHighReading)->setValue(2.5);
  EXPECT_EQ(program_text(text->text()), "G1的读数在0mA～2.5mA之间");
}

// A long task text wraps in the list, whole, and its tooltip holds it all.
TEST(LessonEditorWindow, ListsALongTaskTextWhole) {
  const test::Experiment e = bench();
  const std::string long_text = "闭合开关S1，观察两盏灯的亮度，再断开开关，看看电灯L1和L2会不会同时熄灭";
  Editor w(e.state, {"长任务", "", {}, {{long_text, lamps_lit()}}});
  auto* list = w.find<QTreeWidget>(control_names::kLessonTaskList);
  EXPECT_TRUE(list->wordWrap());
  EXPECT_EQ(list->textElideMode(), Qt::ElideNone);
  EXPECT_EQ(program_text(list->topLevelItem(0)->toolTip(0)), long_text);
}

// The tasks' first texts and the editor's messages read as English
// sentences, each task asked of the pupil: a unit apart from its number but
// never wrapped away from it, a name in the middle of a
// sentence in small letters, a count of other than one part naming many
// (in the task list's summary too), no sentence while no part is chosen.
TEST(LessonEditorWindow, WritesTaskTextsAsEnglishSentences) {
  struct English {
    English() { install_ui_language(*ui_language_option("en")); }
    ~English() { install_ui_language(ui_language_stored("")); }
  } english;
  test::Experiment e = test::lamp_and_switch(true);
  e.add("压表双");
  e.at(e.add("压表单")).name = "电压表9";
  e.named("电压表9").label = "";
  const struct {
    LessonCheck check;
    const char* text;
  } cases[] = {
      {{CheckKind::Reading, "理想电压表1", "", 2.5, 3.5, "", 0},
       "Make voltmeter V1 read between 2.5\u00a0V and 3.5\u00a0V"},
      {{CheckKind::Reading, "", "", 0, 0, "", 0}, ""},  // no meter on the board: no sentence to offer
      {{CheckKind::LampBurnt, "电灯1", "", 0, 0, "", 0}, "Make lamp L1 burn out"},
      {{CheckKind::SwitchClosed, "开关1", "", 0, 0, "", 0}, "Close switch S1"},
      {{CheckKind::InParallel, "电灯1", "开关1", 0, 0, "", 0}, "Connect lamp L1 in parallel with switch S1"},
      // The source's label and a name the program gave name their kinds already.
      {{CheckKind::InSeries, "电源1", "开关1", 0, 0, "", 0}, "Connect Battery in series with switch S1"},
      {{CheckKind::InSeries, "电压表9", "电灯1", 0, 0, "", 0}, "Connect Voltmeter 9 in series with lamp L1"},
      {{CheckKind::AtLeast, "", "", 0, 0, "电源", 1}, "Put at least 1 battery in the circuit"},
      {{CheckKind::AtLeast, "", "", 0, 0, "电源", 2}, "Put at least 2 batteries in the circuit"},
      {{CheckKind::AtLeast, "", "", 0, 0, "电灯", 2}, "Put at least 2 lamps in the circuit"},
      {{CheckKind::AtLeast, "", "", 0, 0, "开关", 3}, "Put at least 3 switches in the circuit"},
      {{CheckKind::AtLeast, "", "", 0, 0, "电阻箱", 1}, "Put at least 1 resistance box in the circuit"},
      {{CheckKind::AtLeast, "", "", 0, 0, "电阻箱", 2}, "Put at least 2 resistance boxes in the circuit"},
      {{CheckKind::AtLeast, "", "", 0, 0, "流表单", 0}, "Put at least 0 ammeters in the circuit"},
      {{CheckKind::MotorTurning, "", "", 0, 0, "", 0}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(default_task_text(e.state, c.check), c.text) << c.text;
  // The task list's summary of a count names the kind as the sentence does.
  const struct {
    const char* type_key;
    int count;
    const char* summary;
  } counts[] = {
      {"电源", 1, "Minimum count of one kind of part: 1 battery"},
      {"电源", 2, "Minimum count of one kind of part: 2 batteries"},
      {"电阻箱", 2, "Minimum count of one kind of part: 2 resistance boxes"},
      {"流表单", 0, "Minimum count of one kind of part: 0 ammeters"},
  };
  for (const auto& c : counts)
    EXPECT_EQ(check_summary(e.state, {CheckKind::AtLeast, "", "", 0, 0, c.type_key, c.count}), c.summary);
  const std::optional<Refusal> no_motor =
      check_refusal(e.state, {CheckKind::MotorTurning, "", "", 0, 0, "", 0});
  ASSERT_TRUE(no_motor.has_value());
  EXPECT_EQ(no_motor->text, "The experiment has no motor");
}

// In English at 1366×768 each task's check stands whole in the list: a
// range, a count or a list of parts too long for the column wraps onto
// further lines of a taller row, and no word is wider than the column.
TEST(LessonEditorWindow, ShowsEachCheckWholeInEnglish) {
  struct English {
    English() { install_ui_language(*ui_language_option("en")); }
    ~English() { install_ui_language(ui_language_stored("")); }
  } english;
  const test::Experiment e = bench();
  Lesson lesson{"Checks", "", {}, {}};
  lesson.tasks = {{"Read G1", {CheckKind::Reading, "理想电流计1", "", 0.00145, 0.0015, "", 0}},
                  {"Count", {CheckKind::AtLeast, "", "", 0, 0, "流表双", 2}},
                  {"Both lit", lamps_lit()},
                  {"Turn", {CheckKind::MotorAnticlockwise, "电灯1", "", 0, 0, "", 0}}};
  Editor w(e.state, lesson);
  w.editor.show();
  QApplication::processEvents();
  EXPECT_LE(w.editor.width(), 1366);
  auto* list = w.find<QTreeWidget>(control_names::kLessonTaskList);
  // The room an item view's text keeps beside it, on either side.
  const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
  for (int row = 0; row < list->topLevelItemCount(); ++row) {
    for (int column = 0; column < 2; ++column) {
      QTreeWidgetItem* item = list->topLevelItem(row);
      const QRect cell = list->visualItemRect(item).intersected(QRect(
          list->header()->sectionViewportPosition(column), 0, list->header()->sectionSize(column), 100000));
      const QRect needed = list->fontMetrics().boundingRect(QRect(0, 0, cell.width() - margins, 100000),
                                                            Qt::TextWordWrap, item->text(column));
      EXPECT_LE(needed.width(), cell.width() - margins) << program_text(item->text(column));
      EXPECT_LE(needed.height(), cell.height()) << program_text(item->text(column));
    }
  }
}

// With many tasks and a message standing, the window fits a 1366×768 screen
// with room for its frame and the desktop's panel.
// The editor is titled for what it does: a new lesson, or the one open (or
// its draft) made again.
TEST(LessonEditorWindow, IsTitledForANewLessonOrTheOneEdited) {
  const test::Experiment e = bench();
  EXPECT_EQ(Editor(e.state).editor.windowTitle(), QStringLiteral("新建课堂任务"));
  EXPECT_EQ(Editor(e.state, {"两盏灯", "", {}, {{"两灯都发光", lamps_lit()}}}).editor.windowTitle(),
            QStringLiteral("修改课堂任务"));
}

// Lays the windows out to the end: each widget laid out asks its parent to lay
// itself out in turn, one round of posted events later.
void lay_out() {
  for (int round = 0; round < 4; ++round) QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

// A row that comes (the further parts of a task chosen, the locks' warning)
// may grow the window; as it goes the window takes back the size it had, so
// that the buttons do not creep away from under the mouse.
TEST(LessonEditorWindow, TakesBackItsSizeAsARowGoes) {
  const test::Experiment e = bench();
  LessonCheck one_lamp{CheckKind::LampLit, "电灯1", "", 0, 0, "", 0};
  Editor w(e.state, {"两盏灯", "", {}, {{"两灯都发光", lamps_lit()}, {"L1发光", one_lamp}}});
  w.select_task(1);
  w.editor.show();
  w.editor.resize(w.editor.minimumSizeHint());  // as small as it goes, as on a small screen
  lay_out();
  const QSize before = w.editor.size();
  auto* wires =
      w.find<QCheckBox>(std::string(kLockTitles[static_cast<std::size_t>(Lock::Wires)].title).c_str());
  const std::function<void(bool)> steps[] = {
      [&](bool come) { w.select_task(come ? 0 : 1); },
      [&](bool come) { wires->setChecked(come); },
  };
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    steps[i](true);
    lay_out();
    if (i == 0) {
      EXPECT_GT(w.editor.height(), before.height());  // the further parts' row needs room
    }
    steps[i](false);
    lay_out();
    EXPECT_EQ(w.editor.size(), before) << i;
  }
}

TEST(LessonEditorWindow, FitsASmallScreen) {
  const test::Experiment e = bench();
  Lesson lesson{"很多任务", "", {}, {}};
  for (int i = 0; i < 12; ++i) lesson.tasks.push_back({"两灯都发光", lamps_lit()});
  Editor w(e.state, lesson);
  w.find<QLineEdit>(control_names::kLessonTitleField)->clear();
  w.choose_check(CheckKind::Reading);
  w.find<QDoubleSpinBox>(control_names::kLessonLowReading)->setValue(2);
  w.editor.show();
  EXPECT_NE(w.message(control_names::kLessonHighReadingMessage), "");
  const QSize size = w.editor.sizeHint();
  EXPECT_LE(size.width(), 1366);
  EXPECT_LE(size.height(), 768 - 80);
}

}  // namespace
}  // namespace amp
