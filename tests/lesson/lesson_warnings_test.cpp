// What a lesson is warned of before it is saved over its experiment.

#include "lesson/lesson_warnings.h"

#include <gtest/gtest.h>

#include "compute/loads.h"
#include "pupil_files.h"

namespace amp::test {
namespace {

LessonCheck on(CheckKind kind, std::string part, std::string other = "") {
  return {kind, std::move(part), std::move(other), 0.0, 0.0, "", 0};
}

TEST(LessonWarnings, TellOfTasksMetAtTheStartAndPartsNoLongerThere) {
  Experiment e = lamp_and_switch(true);  // 电灯1 lit
  RecordingObserver view;
  compute_circuit(e.state, view);
  const LessonTask lit{"亮", on(CheckKind::LampLit, "电灯1")};
  const LessonTask open{"断", on(CheckKind::SwitchOpen, "开关1")};
  LessonTask gone{"串", on(CheckKind::InSeries, "电灯3", "开关1")};
  gone.check.more_parts = {"电灯9", "电灯3"};
  const LessonTask count{"数", {CheckKind::AtLeast, "", "", 0, 0, "电灯", 1}};
  const std::string all_met = "实验现在就已完成全部任务，学生无事可做。";
  // Named by the tasks' texts, which carry the labels the teacher saw.
  const std::string missing = "这些任务所说的元件不在实验中：“串”";
  const struct {
    const char* lesson;
    std::vector<LessonTask> tasks;
    std::vector<std::string> warnings;
  } cases[] = {
      {"one task left", {lit, open}, {}},      {"no task", {}, {}},
      {"all met", {lit, count}, {all_met}},    {"parts gone", {open, gone}, {missing}},
      {"both", {lit, gone, count}, {missing}},  // the series task is not met without its lamp
  };
  for (const auto& c : cases) EXPECT_EQ(lesson_save_warnings(e.state, {}, c.tasks), c.warnings) << c.lesson;
  LessonTask resistor{"R1两端电压为1V", on(CheckKind::Reading, "电阻1")};
  EXPECT_EQ(tasks_missing_parts(e.state, {gone, lit, resistor}),
            (std::vector<std::string>{"串", "R1两端电压为1V"}));
  EXPECT_EQ(lesson_save_warnings(e.state, {}, {open, resistor}),
            std::vector<std::string>{"这些任务所说的元件不在实验中：“R1两端电压为1V”"});
}

// A task the locks keep out of the pupil's reach is named, after what else
// is amiss, and tasks never met together after it.
TEST(LessonWarnings, TellOfTasksTheLocksPutOutOfReach) {
  Experiment e = lamp_and_switch(false);
  RecordingObserver view;
  compute_circuit(e.state, view);
  const LessonTask two{"两盏灯", {CheckKind::AtLeast, "", "", 0, 0, "电灯", 2}};
  const LessonTask lit{"亮", on(CheckKind::LampLit, "电灯1")};
  LessonLocks no_adding;
  no_adding.parts = true;
  EXPECT_EQ(lesson_save_warnings(e.state, no_adding, {lit, two}),
            std::vector<std::string>{"学生在本课堂任务的限制下无法完成这些任务：“两盏灯”"});
  EXPECT_EQ(lesson_save_warnings(e.state, {}, {lit, two}), std::vector<std::string>{});
  // Then tasks the pupil can never have done all at once.
  const LessonTask closed{"合", on(CheckKind::SwitchClosed, "开关1")};
  const LessonTask open{"断", on(CheckKind::SwitchOpen, "开关1")};
  EXPECT_EQ(lesson_save_warnings(e.state, no_adding, {closed, two, open}),
            (std::vector<std::string>{"学生在本课堂任务的限制下无法完成这些任务：“两盏灯”",
                                      "学生无法同时完成这些任务：“合”、“断”"}));
}

}  // namespace
}  // namespace amp::test
