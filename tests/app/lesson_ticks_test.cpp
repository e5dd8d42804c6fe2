// The task panel's ticks in the real window follow every gesture that
// changes the board, whichever it is, once the gesture is over.

#include <gtest/gtest.h>

#include <QTest>
#include <functional>

#include "app/edit_commands.h"
#include "experiment_window.h"
#include "platform/control_names.h"
#include "view/lesson_marks.h"

namespace amp {
namespace {

using test_support::ExperimentWindow;
using test_support::kLampDown;
using test_support::kLampUp;
using test_support::kSourceDown;

// A second lamp below the first: "∧" at (445, 539), "∨" at (551, 539).
constexpr Point kSecondLamp{500, 500};
constexpr Point kSecondLampUp{445, 539}, kSecondLampDown{551, 539};

Lesson three_tasks() {
  Lesson lesson;
  lesson.title = "两盏灯";
  lesson.tasks = {{"电路中至少有2个电灯", {CheckKind::AtLeast, "", "", 0, 0, "电灯", 2}},
                  {"电灯L1发光", {CheckKind::LampLit, "电灯1", "", 0, 0, "", 0}},
                  {"电灯L2不亮", {CheckKind::LampDark, "电灯2", "", 0, 0, "", 0}}};
  return lesson;
}

TEST(LessonTicks, FollowEveryChangeOfTheBoard) {
  ExperimentWindow w;
  w.build();
  w.wire(kLampDown, kSourceDown, {{560, 300}, {520, 100}});  // 电源1 → 开关1 (open) → 电灯1 → back
  w.state.lesson_progress.lesson = three_tasks();
  mark_lesson_tasks(w.window.context());
  const auto settled = [&w] {
    QTest::keyRelease(&w.window, Qt::Key_Shift);  // the end of a gesture the recorder sees
    QApplication::processEvents();
  };
  const struct {
    const char* gesture;
    std::function<void(ExperimentWindow&)> act;
    std::vector<std::string> lines;
  } steps[] = {
      {"place",
       [](ExperimentWindow& b) { b.place(Kind::Lamp, kSecondLamp); },
       {"✗ 电路中至少有2个电灯", "✗ 电灯L1发光", "✓ 电灯L2不亮"}},  // the new lamp lies apart
      {"switch",
       [](ExperimentWindow& b) {
         b.use(control_names::kSelectRadio);
         b.double_click(b.inside("开关1"));
       },
       {"✗ 电路中至少有2个电灯", "✓ 电灯L1发光", "✓ 电灯L2不亮"}},
      {"wire",
       [](ExperimentWindow& b) {
         b.wire(kLampUp, kSecondLampUp, {});
         b.wire(kLampDown, kSecondLampDown, {});
       },
       {"✓ 电路中至少有2个电灯", "✓ 电灯L1发光", "✗ 电灯L2不亮"}},
      {"undo",
       [](ExperimentWindow& b) { undo_edit(b.window.context(), Board::Experiment); },
       {"✗ 电路中至少有2个电灯", "✓ 电灯L1发光", "✓ 电灯L2不亮"}},  // hanging by one wire
      {"redo",
       [](ExperimentWindow& b) { redo_edit(b.window.context(), Board::Experiment); },
       {"✓ 电路中至少有2个电灯", "✓ 电灯L1发光", "✗ 电灯L2不亮"}},
      {"delete",
       [](ExperimentWindow& b) {
         b.use(control_names::kDeleteRadio);
         b.click(b.inside("电灯2"));
       },
       {"✗ 电路中至少有2个电灯", "✓ 电灯L1发光", "✗ 电灯L2不亮"}},
  };
  for (const auto& [gesture, act, lines] : steps) {
    act(w);
    settled();
    EXPECT_EQ(lesson_task_lines(w.state.lesson_progress), lines) << gesture;
  }
}

}  // namespace
}  // namespace amp
