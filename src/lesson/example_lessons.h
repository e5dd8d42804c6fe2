#pragma once
// The lessons that come with the program: each a board of its own, as the
// pupil finds it, with its locks and its tasks. The generator in
// tools/make_examples builds the boards (one recipe per row, in this order)
// and writes the lesson files, once in each language of the user interface,
// the menu "课堂" lists them, in this order, and the tests open each and
// do what its note asks. Titles and task texts are source texts: each
// language's files hold their translations.

#include <array>
#include <string_view>

#include "lesson/lesson.h"
#include "model/ui_text.h"

namespace amp {

struct ExampleTask {
  std::string_view text;  // a source text of the context "Examples"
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
  LessonLocks locks;
  std::array<ExampleTask, 4> tasks;  // rows with an empty text are none
};

// The pupil wires, moves parts and works the switches and sliders; the parts
// and their values are the teacher's.
inline constexpr LessonLocks kWiringOnly{true, false, false, true};

inline constexpr std::array<ExampleLesson, 6> kExampleLessons{{
    {"lesson_01_series_circuit.ail",
     AMP_TEXT("Examples", "课堂：连接串联电路"),
     kWiringOnly,
     {{{AMP_TEXT("Examples", "电灯L1与L2串联"), CheckKind::InSeries, "电灯1", "电灯2"},
       {AMP_TEXT("Examples", "开关S1与电灯L1串联"), CheckKind::InSeries, "开关1", "电灯1"},
       {AMP_TEXT("Examples", "闭合开关S1"), CheckKind::SwitchClosed, "开关1"},
       {AMP_TEXT("Examples", "电灯L1和L2都发光"), CheckKind::LampLit, "电灯1", {}, 0.0, 0.0, "电灯2"}}}},
    {"lesson_02_parallel_circuit.ail",
     AMP_TEXT("Examples", "课堂：连接并联电路"),
     kWiringOnly,
     {{{AMP_TEXT("Examples", "电灯L1与L2并联"), CheckKind::InParallel, "电灯1", "电灯2"},
       {AMP_TEXT("Examples", "闭合开关S1"), CheckKind::SwitchClosed, "开关1"},
       {AMP_TEXT("Examples", "电灯L1和L2都发光"), CheckKind::LampLit, "电灯1", {}, 0.0, 0.0, "电灯2"}}}},
    {"lesson_03_meters.ail",
     AMP_TEXT("Examples", "课堂：用电流表和电压表测量"),
     kWiringOnly,
     {{{AMP_TEXT("Examples", "电流表A1与电阻R1串联"), CheckKind::InSeries, "理想电流表1", "电阻1"},
       {AMP_TEXT("Examples", "电压表V1与电阻R2并联"), CheckKind::InParallel, "理想电压表1", "电阻2"},
       {AMP_TEXT("Examples", "电流表A1的示数约为0.2A"), CheckKind::Reading, "理想电流表1", {}, 0.18, 0.22},
       {AMP_TEXT("Examples", "电压表V1的示数约为4V"), CheckKind::Reading, "理想电压表1", {}, 3.8, 4.2}}}},
    {"lesson_04_ohms_law.ail",
     AMP_TEXT("Examples", "课堂：欧姆定律"),
     kWiringOnly,
     {{{AMP_TEXT("Examples", "电压表V1与电阻R1并联"), CheckKind::InParallel, "理想电压表1", "电阻1"},
       {AMP_TEXT("Examples", "闭合开关S1"), CheckKind::SwitchClosed, "开关1"},
       {AMP_TEXT("Examples", "移动变阻器R2的滑片，使电压表V1的示数为3V"),
        CheckKind::Reading,
        "理想电压表1",
        {},
        2.9,
        3.1},
       {AMP_TEXT("Examples", "此时电流表A1的示数约为0.3A"),
        CheckKind::Reading,
        "理想电流表1",
        {},
        0.29,
        0.31}}}},
    {"lesson_05_short_circuit.ail",
     AMP_TEXT("Examples", "课堂：查找并排除短路"),
     kWiringOnly,
     {{{AMP_TEXT("Examples", "闭合开关S1"), CheckKind::SwitchClosed, "开关1"},
       {AMP_TEXT("Examples", "电灯L1和L2都发光"), CheckKind::LampLit, "电灯1", {}, 0.0, 0.0, "电灯2"},
       {AMP_TEXT("Examples", "电流表A1的示数约为0.3A"), CheckKind::Reading, "理想电流表1", {}, 0.28, 0.32}}}},
    {"lesson_06_motor_direction.ail",
     AMP_TEXT("Examples", "课堂：电动机的转动方向"),
     kWiringOnly,
     {{{AMP_TEXT("Examples", "闭合开关S1"), CheckKind::SwitchClosed, "开关1"},
       {AMP_TEXT("Examples", "使电动机M转动"), CheckKind::MotorTurning, "电动机1"},
       {AMP_TEXT("Examples", "改变通过电动机M的电流方向，使它反时针转动"), CheckKind::MotorAnticlockwise,
        "电动机1"}}}},
}};

// The lesson of a row without its experiment: title, locks and tasks, in
// the chosen language.
inline Lesson example_lesson(const ExampleLesson& row) {
  Lesson lesson;
  lesson.title = ui_text("Examples", row.title);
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
    lesson.tasks.push_back({ui_text("Examples", task.text), check});
  }
  return lesson;
}

}  // namespace amp
