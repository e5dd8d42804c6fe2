// The lesson editor's check of the tasks the locks keep out of reach and of
// tasks never met together, run at every lock toggled and task edited: a
// board of up to 12 switches, each closing a lamp across the source, with 9
// tasks of 5 kinds.

#include <benchmark/benchmark.h>

#include <string>

#include "compute/experiment_fixture.h"
#include "lesson/lesson_reach.h"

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

std::vector<LessonTask> nine_tasks() {
  const auto task = [](CheckKind kind, std::string part, std::string other = {}) {
    return LessonTask{"", {kind, std::move(part), std::move(other), 0.0, 0.0, "", 0}};
  };
  std::vector<LessonTask> tasks{
      task(CheckKind::LampLit, "电灯1"),
      task(CheckKind::LampDark, "电灯2"),
      task(CheckKind::LampBurnt, "电灯3"),
      task(CheckKind::SwitchClosed, "开关4"),
      task(CheckKind::InParallel, "电灯1", "电灯2"),
      task(CheckKind::InSeries, "电灯1", "开关1"),
      task(CheckKind::InSeries, "电灯1", "电灯2"),
      {"", {CheckKind::Reading, "理想电压表1", "", 5.0, 6.0, "", 0}},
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
  for (auto _ : run) benchmark::DoNotOptimize(tasks_reach(e.state, all, tasks));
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

}  // namespace
}  // namespace amp
