#pragma once
// The lessons that come with the program: each made from an example
// experiment, with one part set as the pupil is to find it (the example
// itself is the lesson's solution), its locks and its tasks. The generator in
// tools/make_examples writes them, the menu "课堂任务" lists them, in this
// order, and the tests check every row.

#include <array>
#include <string_view>

#include "lesson/lesson.h"
#include "model/example_experiments.h"

namespace amp {

struct ExampleTask {
  std::string_view text;
  CheckKind check;
  std::string_view part;
  std::string_view other = {};
  double low = 0.0;
  double high = 0.0;
  std::string_view more_part = {};  // a second part the check holds for as well
};

struct ExampleLesson {
  std::string_view file_name;  // in the examples folder
  std::string_view title;      // the menu item and the lesson's title
  std::size_t example;         // the row of kExampleExperiments it is made from
  std::string_view changed_part;
  int changed_state;  // the part's word 4 as the pupil finds it
  LessonLocks locks;
  std::array<ExampleTask, 4> tasks;  // rows with an empty text are none
};

inline constexpr LessonLocks kAllLocks{true, true, true, true};
inline constexpr LessonLocks kFixedBoard{true, true, true, false};

inline constexpr std::array<ExampleLesson, 6> kExampleLessons{{
    {"lesson_01_light_the_lamp.ail",
     "课堂：让电灯亮起来",
     0,
     "开关1",
     0,
     kAllLocks,
     {{{"闭合开关S1", CheckKind::SwitchClosed, "开关1"},
       {"使电灯L1发光", CheckKind::LampLit, "电灯1"},
       {"开关S1与电灯L1串联", CheckKind::InSeries, "开关1", "电灯1"}}}},
    {"lesson_02_series_current.ail",
     "课堂：串联电路中的电流",
     1,
     "开关1",
     0,
     kFixedBoard,
     {{{"闭合开关S1", CheckKind::SwitchClosed, "开关1"},
       {"电灯L1与L2串联", CheckKind::InSeries, "电灯1", "电灯2"},
       {"两灯都发光", CheckKind::LampLit, "电灯1", {}, 0.0, 0.0, "电灯2"},
       {"电流表A1的示数在0.25A～0.35A之间", CheckKind::Reading, "理想电流表1", {}, 0.25, 0.35}}}},
    {"lesson_03_parallel_lamps.ail",
     "课堂：并联电路",
     2,
     "开关1",
     0,
     {true, false, true, true},
     {{{"闭合开关S1", CheckKind::SwitchClosed, "开关1"},
       {"电灯L1与L2并联", CheckKind::InParallel, "电灯1", "电灯2"},
       {"使电灯L1发光", CheckKind::LampLit, "电灯1"},
       {"使电灯L2发光", CheckKind::LampLit, "电灯2"}}}},
    {"lesson_04_meters.ail",
     "课堂：用电流表和电压表测量",
     3,
     "开关1",
     0,
     kFixedBoard,
     {{{"闭合开关S1", CheckKind::SwitchClosed, "开关1"},
       {"电阻R1与R2串联", CheckKind::InSeries, "电阻1", "电阻2"},
       {"电流表A1的示数约为0.2A", CheckKind::Reading, "理想电流表1", {}, 0.18, 0.22},
       {"电压表V1的示数约为4V", CheckKind::Reading, "理想电压表1", {}, 3.8, 4.2}}}},
    {"lesson_05_rheostat.ail",
     "课堂：用滑动变阻器调节电压",
     4,
     "变阻器1",
     100,
     kAllLocks,
     {{{"移动滑片，使电压表V1的示数为2V", CheckKind::Reading, "理想电压表1", {}, 1.95, 2.05},
       {"此时电流表A1的示数为0.2A", CheckKind::Reading, "理想电流表1", {}, 0.195, 0.205}}}},
    {"lesson_06_motor_and_bell.ail",
     "课堂：电动机和电铃",
     11,
     "开关1",
     0,
     kFixedBoard,
     {{{"闭合开关S1", CheckKind::SwitchClosed, "开关1"},
       {"使电动机M1转动", CheckKind::MotorTurning, "电动机1"},
       {"使电铃HA1响起来", CheckKind::BellRinging, "电铃1"}}}},
}};

// The lesson of a row without its experiment: title, locks and tasks.
inline Lesson example_lesson(const ExampleLesson& row) {
  Lesson lesson;
  lesson.title = std::string(row.title);
  lesson.locks = row.locks;
  for (const ExampleTask& task : row.tasks) {
    if (task.text.empty()) continue;
    LessonCheck check;
    check.kind = task.check;
    check.part = std::string(task.part);
    check.other = std::string(task.other);
    check.low = task.low;
    check.high = task.high;
    if (!task.more_part.empty()) check.more_parts = {std::string(task.more_part)};
    lesson.tasks.push_back({std::string(task.text), check});
  }
  return lesson;
}

}  // namespace amp
