// The task panel's ticks in the real window follow every gesture that
// changes the board, whichever it is, once the gesture is over.

#include <gtest/gtest.h>

#include <QTest>
#include <functional>

#include "app/edit_commands.h"
#include "experiment_window.h"
#include "platform/app_context.h"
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

// What a screen reader hears at the end of a change's confirmation.
struct TicksHeard final : AreaReader {
  std::vector<std::string> endings;
  void focus_moved() override {}
  void area_redrawn() override {}
  void lead_next_confirmation(const std::string&) override {}
  void board_replaced() override {}
  void end_next_confirmation(const std::string& said) override { endings.push_back(said); }
  void input_settled(const std::string&, bool) override {}
  bool listening() const override { return true; }
};

// Each task met or no longer met is heard with the change, in the tasks' order.
TEST(LessonTicks, FollowEveryChangeOfTheBoard) {
  TicksHeard heard;
  ExperimentWindow w;
  w.build();
  w.wire(kLampDown, kSourceDown, {{560, 300}, {520, 100}});  // 电源1 → 开关1 (open) → 电灯1 → back
  w.state.lesson_progress.lesson = three_tasks();
  mark_lesson_tasks(w.window.context());
  w.window.context().widgets.area_reader = &heard;
  const auto settled = [&w] {
    QTest::keyRelease(&w.window, Qt::Key_Shift);  // the end of a gesture the recorder sees
    QApplication::processEvents();
  };
  const struct {
    const char* gesture;
    std::function<void(ExperimentWindow&)> act;
    std::vector<std::string> lines;
    std::vector<std::string> heard;
  } steps[] = {
      {"place",
       [](ExperimentWindow& b) { b.place(Kind::Lamp, kSecondLamp); },
       {"✗ 电路中至少有2个电灯", "✗ 电灯L1发光", "✓ 电灯L2不亮"},  // the new lamp lies apart
       {"任务完成：电灯L2不亮"}},
      {"switch",
       [](ExperimentWindow& b) {
         b.use(control_names::kSelectRadio);
         b.double_click(b.inside("开关1"));
       },
       {"✗ 电路中至少有2个电灯", "✓ 电灯L1发光", "✓ 电灯L2不亮"},
       {"任务完成：电灯L1发光"}},
      {"wire",
       [](ExperimentWindow& b) {
         b.wire(kLampUp, kSecondLampUp, {});
         b.wire(kLampDown, kSecondLampDown, {});
       },
       {"✓ 电路中至少有2个电灯", "✓ 电灯L1发光", "✗ 电灯L2不亮"},
       {"任务完成：电路中至少有2个电灯", "任务未完成：电灯L2不亮"}},
      {"undo",
       [](ExperimentWindow& b) { undo_edit(b.window.context(), Board::Experiment); },
       {"✗ 电路中至少有2个电灯", "✓ 电灯L1发光", "✓ 电灯L2不亮"},  // hanging by one wire
       {"任务未完成：电路中至少有2个电灯", "任务完成：电灯L2不亮"}},
      {"redo",
       [](ExperimentWindow& b) { redo_edit(b.window.context(), Board::Experiment); },
       {"✓ 电路中至少有2个电灯", "✓ 电灯L1发光", "✗ 电灯L2不亮"},
       {"任务完成：电路中至少有2个电灯", "任务未完成：电灯L2不亮"}},
      {"delete",
       [](ExperimentWindow& b) {
         b.use(control_names::kDeleteRadio);
         b.click(b.inside("电灯2"));
       },
       {"✗ 电路中至少有2个电灯", "✓ 电灯L1发光", "✗ 电灯L2不亮"},
       {"任务未完成：电路中至少有2个电灯"}},
  };
  for (const auto& [gesture, act, lines, said] : steps) {
    heard.endings.clear();
    act(w);
    settled();
    EXPECT_EQ(lesson_task_lines(w.state.lesson_progress), lines) << gesture;
    EXPECT_EQ(heard.endings, said) << gesture;
  }
}

}  // namespace
}  // namespace amp
