// The lesson editor's check of the tasks the locks keep out of reach and of
// tasks never met together, run at every lock toggled and task edited: a
// board of up to 12 switches, each closing a lamp across the source, with 9
// tasks of 5 kinds; up to 12 switches in a row with 8 tasks; and the boards
// whose circuits the search follows (the warning table's), each with its tasks.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "compute/experiment_fixture.h"
#include "lesson/lesson_reach.h"
#include "lesson/reach_boards.h"

namespace amp {
namespace {

// With `internal` ohms inside the source, every lamp takes from the others' voltage.
test::Experiment switched_lamps(int switches, double internal = 0.0) {
  test::Experiment e;
  e.add("电源");
  e.at(1).resistance = internal;  // the source
  e.add("压表双");
  e.wire("理想电压表1∧", "电源1∧");
  e.wire("理想电压表1∨", "电源1∨");
  for (int i = 1; i <= switches; ++i) {
    e.add("开关");
    e.add("电灯");
    const std::string s = "开关" + std::to_string(i);
    const std::string l = "电灯" + std::to_string(i);
    e.wire("电源1∧", s + "∧");
    e.wire(s + "∨", l + "∧");
    e.wire(l + "∨", "电源1∨");
  }
  return e;
}

LessonTask task(CheckKind kind, std::string part, std::string other = {}) {
  return {"", {kind, std::move(part), std::move(other), 0.0, 0.0, "", 0}};
}
LessonTask reading(std::string meter, double low, double high, MultimeterKind dial = MultimeterKind::None) {
  return {"", {CheckKind::Reading, std::move(meter), "", low, high, "", 0, {}, dial}};
}

// The tasks warned of and those left undecided, counted beside the time.
void count_warnings(benchmark::State& run, const TasksReach& reach) {
  run.counters["out_of_reach"] = static_cast<double>(reach.out_of_reach.size());
  run.counters["never_together"] = static_cast<double>(reach.never_together.size());
  run.counters["undecided"] = static_cast<double>(reach.undecided.size());
}

std::vector<LessonTask> nine_tasks() {
  std::vector<LessonTask> tasks{
      task(CheckKind::LampLit, "电灯1"),
      task(CheckKind::LampDark, "电灯2"),
      task(CheckKind::LampBurnt, "电灯3"),
      task(CheckKind::SwitchClosed, "开关4"),
      task(CheckKind::InParallel, "电灯1", "电灯2"),
      task(CheckKind::InSeries, "电灯1", "开关1"),
      task(CheckKind::InSeries, "电灯1", "电灯2"),
      reading("理想电压表1", 5.0, 6.0),
      {"", {CheckKind::AtLeast, "", "", 0.0, 0.0, "电灯", 3}},
  };
  return tasks;
}

// Args: the switches on the board, and the source's internal resistance in ohms.
void BM_TasksOutOfReach(benchmark::State& run) {
  const test::Experiment e =
      switched_lamps(static_cast<int>(run.range(0)), static_cast<double>(run.range(1)));
  const std::vector<LessonTask> tasks = nine_tasks();
  const LessonLocks all{true, true, true, true};
  TasksReach reach;
  for (auto _ : run) benchmark::DoNotOptimize(reach = tasks_reach(e.state, all, tasks));
  count_warnings(run, reach);
}
BENCHMARK(BM_TasksOutOfReach)->ArgsProduct({{3, 6, 9, 12}, {0, 1}})->Unit(benchmark::kMillisecond);

// One task that no board meets, every board tried: the most one task
// computes, where the source's internal resistance ties every lamp to L1.
void BM_OneTaskEveryBoard(benchmark::State& run) {
  const test::Experiment e = switched_lamps(static_cast<int>(run.range(0)), 1.0);
  const LessonCheck burnt{CheckKind::LampBurnt, "电灯1", "", 0.0, 0.0, "", 0};
  const LessonLocks all{true, true, true, true};
  bool out = false;
  for (auto _ : run) benchmark::DoNotOptimize(out = task_out_of_reach(e.state, all, burnt));
  run.counters["out_of_reach"] = out ? 1 : 0;
}
BENCHMARK(BM_OneTaskEveryBoard)->Arg(6)->Arg(9)->Arg(12)->Unit(benchmark::kMillisecond);

// Args: the switches in a row before the one lamp: 8 tasks, three of them
// out of reach and two never met together.
void BM_SwitchesInARow(benchmark::State& run) {
  const test::Experiment e = test::switches_in_series(static_cast<int>(run.range(0)));
  const std::vector<LessonTask> tasks{
      task(CheckKind::LampLit, "电灯1"),
      task(CheckKind::LampDark, "电灯1"),
      task(CheckKind::LampBurnt, "电灯1"),
      task(CheckKind::SwitchClosed, "开关1"),
      task(CheckKind::SwitchOpen, "开关5"),
      task(CheckKind::InSeries, "电灯1", "开关1"),
      task(CheckKind::InParallel, "电灯1", "开关1"),
      {"", {CheckKind::AtLeast, "", "", 0.0, 0.0, "电灯", 2}},
  };
  const LessonLocks all{true, true, true, true};
  TasksReach reach;
  for (auto _ : run) benchmark::DoNotOptimize(reach = tasks_reach(e.state, all, tasks));
  count_warnings(run, reach);
}
BENCHMARK(BM_SwitchesInARow)->Arg(9)->Arg(10)->Arg(12)->Unit(benchmark::kMillisecond);

// Eight tasks no board meets on 9 switches each closing a lamp across a
// 1 Ω source (20 parts, 512 boards): lamps burnt, the voltmeter across the
// source past what it can show, two lamps in series.
void BM_NineSwitchesEightImpossible(benchmark::State& run) {
  const test::Experiment e = switched_lamps(9, 1.0);
  const std::vector<LessonTask> tasks{
      task(CheckKind::LampBurnt, "电灯1"), task(CheckKind::LampBurnt, "电灯2"),
      task(CheckKind::LampBurnt, "电灯5"), task(CheckKind::LampBurnt, "电灯9"),
      reading("理想电压表1", 7.0, 8.0),    reading("理想电压表1", 6.2, 7.0),
      reading("理想电压表1", 0.5, 1.0),    task(CheckKind::InSeries, "电灯1", "电灯2"),
  };
  const LessonLocks all{true, true, true, true};
  TasksReach reach;
  for (auto _ : run) benchmark::DoNotOptimize(reach = tasks_reach(e.state, all, tasks));
  count_warnings(run, reach);
}
BENCHMARK(BM_NineSwitchesEightImpossible)->Unit(benchmark::kMillisecond);

// The warning table's boards the search follows the circuit of, each with its tasks.
struct Gesture {
  const char* name;
  test::Experiment (*board)();
  std::vector<LessonTask> tasks;
};
const std::vector<Gesture>& gestures() {
  static const std::vector<Gesture> rows{
      {"multimeter on two resistors apart",
       test::two_resistors_and_multimeter,
       {reading("多用表1", 140, 160, MultimeterKind::Resistance),
        reading("多用表1", 290, 310, MultimeterKind::Resistance),
        reading("多用表1", 1000, 1100, MultimeterKind::Resistance)}},
      {"multimeter lying apart",
       test::multimeter_apart,
       {task(CheckKind::LampBurnt, "电灯1"), task(CheckKind::LampDark, "电灯1")}},
      {"two boxes",
       test::two_boxes,
       {reading("理想电流表1", 0.29, 0.31), reading("理想电流表1", 0.0401, 0.0402)}},
      {"rheostat and three switches",
       [] { return test::ohms_law_with_switches(true); },
       {reading("理想电流表1", 0.05, 0.08), reading("理想电流表1", 0.29, 0.31)}},
      {"rheostat and two switches",
       [] { return test::ohms_law_with_switches(false); },
       {reading("理想电压表1", 2.9, 3.1), reading("理想电流表1", 0.1, 0.15)}},
      {"12 switches in a row",
       [] { return test::switches_in_series(12); },
       {task(CheckKind::LampBurnt, "电灯1"), task(CheckKind::LampLit, "电灯1"),
        task(CheckKind::SwitchOpen, "开关5")}},
      {"1 ohm source",
       [] { return test::second_lamp_switched_across(1.0); },
       {reading("理想电流表1", 0.45, 0.53)}},
      {"switch across the source", test::switch_across_source, {task(CheckKind::LampDark, "电灯1")}},
  };
  return rows;
}

// Args: the row of gestures().
void BM_Gesture(benchmark::State& run) {
  const Gesture& gesture = gestures()[static_cast<std::size_t>(run.range(0))];
  run.SetLabel(gesture.name);
  const test::Experiment e = gesture.board();
  const LessonLocks all{true, true, true, true};
  TasksReach reach;
  for (auto _ : run) benchmark::DoNotOptimize(reach = tasks_reach(e.state, all, gesture.tasks));
  count_warnings(run, reach);
}
BENCHMARK(BM_Gesture)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace amp
