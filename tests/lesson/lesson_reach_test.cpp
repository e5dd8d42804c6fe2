// Tasks the lesson's own locks keep a pupil from meeting, and those they
// leave within reach.

#include "lesson/lesson_reach.h"

#include <gtest/gtest.h>

#include "lesson/lesson_checks.h"
#include "pupil_files.h"

namespace amp::test {
namespace {

LessonLocks locked(bool parts, bool wires, bool parameters) { return {parts, wires, false, parameters}; }

LessonCheck pair(CheckKind kind, std::string part, std::string other) {
  return {kind, std::move(part), std::move(other), 0.0, 0.0, "", 0};
}

// The lamp and switch with a second lamp beside the first, and a third lamp
// lying unwired when `spare`.
Experiment two_lamps(bool spare) {
  Experiment e = lamp_and_switch(true);
  e.add("电灯");
  e.wire("开关1∨", "电灯2∧");
  e.wire("电灯2∨", "电源1∨");
  if (spare) e.add("电灯");
  return e;
}

TEST(LessonReach, ACountPastThePartsThePupilCanJoin) {
  const LessonCheck three{CheckKind::AtLeast, "", "", 0.0, 0.0, "电灯", 3};
  const LessonCheck two{CheckKind::AtLeast, "", "", 0.0, 0.0, "电灯", 2};
  const struct {
    const char* lesson;
    bool spare;
    LessonLocks locks;
    LessonCheck check;
    bool out_of_reach;
  } cases[] = {
      {"2 lamps, adding locked", false, locked(true, false, false), three, true},
      {"2 lamps and one apart, adding locked: it can be wired in", true, locked(true, false, false), three,
       false},
      {"2 lamps and one apart, wires locked", true, locked(false, true, false), three, true},
      {"2 lamps, nothing locked", false, {}, three, false},
      {"2 lamps asked, wires and parts locked", false, locked(true, true, true), two, false},
  };
  for (const auto& c : cases) {
    const Experiment e = two_lamps(c.spare);
    EXPECT_EQ(count_out_of_reach(e.state, c.locks, c.check), c.out_of_reach) << c.lesson;
  }
}

// 电源1 → 开关1 → 电灯1 → back, 理想电压表1 across 电灯1, and beside them
// 电灯2 with the open 开关2 after it: closing 开关2 puts 电灯2 in parallel
// with 电灯1.
Experiment voltmeter_across_lamp() {
  Experiment e = lamp_and_switch(true);
  for (const char* type_key : {"电灯", "开关", "压表双"}) e.add(type_key);
  e.wire("开关1∨", "电灯2∧");
  e.wire("电灯2∨", "开关2∧");
  e.wire("开关2∨", "电源1∨");
  e.named("开关2").word4 = 0;
  e.wire("理想电压表1∧", "电灯1∧");
  e.wire("理想电压表1∨", "电灯1∨");
  return e;
}

TEST(LessonReach, WiringNoSettingOfTheSwitchesMakes) {
  const Experiment e = voltmeter_across_lamp();
  const LessonLocks fixed = locked(true, true, false);
  const struct {
    const char* lesson;
    LessonLocks locks;
    LessonCheck check;
    bool out_of_reach;
  } cases[] = {
      {"V1 in series with L1, V1 across L1", fixed, pair(CheckKind::InSeries, "理想电压表1", "电灯1"), true},
      {"V1 in parallel with L1", fixed, pair(CheckKind::InParallel, "理想电压表1", "电灯1"), false},
      {"L1 in parallel with L2 once S2 is closed", fixed, pair(CheckKind::InParallel, "电灯1", "电灯2"),
       false},
      {"L1 in series with L2", fixed, pair(CheckKind::InSeries, "电灯1", "电灯2"), true},
      // Deleting a part takes its wires along: the wiring may still change.
      {"V1 in series with L1, wires locked only", locked(false, true, true),
       pair(CheckKind::InSeries, "理想电压表1", "电灯1"), false},
      {"a part no longer there", fixed, pair(CheckKind::InSeries, "电灯9", "电灯1"), false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(wiring_out_of_reach(e.state, c.locks, c.check), c.out_of_reach) << c.lesson;
  EXPECT_FALSE(check_met(e.state, pair(CheckKind::InParallel, "电灯1", "电灯2")));  // as it stands

  // A resistance box set to no resistance would join its posts: with its
  // value free, the wiring is not fixed.
  Experiment with_box = voltmeter_across_lamp();
  with_box.add("电阻箱");
  const LessonCheck series = pair(CheckKind::InSeries, "理想电压表1", "电灯1");
  EXPECT_FALSE(wiring_out_of_reach(with_box.state, fixed, series));
  EXPECT_TRUE(wiring_out_of_reach(with_box.state, locked(true, true, true), series));
}

// 电源1 → 开关1 → 理想电流表1 → 电灯1 → back, the ammeter entered by its "∨"
// when `reversed`, and a galvanometer after the lamp the same way round.
Experiment meters_in_series(bool reversed) {
  Experiment e;
  e.add("电源");
  e.add("开关");
  e.add("流表双");
  e.add("电灯");
  e.add("流计单");
  const char* in = reversed ? "∨" : "∧";
  const char* out = reversed ? "∧" : "∨";
  e.wire("电源1∧", "开关1∧");
  e.wire("开关1∨", std::string("理想电流表1") + in);
  e.wire(std::string("理想电流表1") + out, "电灯1∧");
  e.wire("电灯1∨", std::string("理想电流计1") + in);
  e.wire(std::string("理想电流计1") + out, "电源1∨");
  return e;
}

TEST(LessonReach, AReadingFromAMeterWiredTheWrongWayRound) {
  const LessonLocks all = locked(true, true, true);
  const LessonCheck ammeter{CheckKind::Reading, "理想电流表1", "", 0.1, 3.0, "", 0};
  LessonCheck from_zero = ammeter;
  from_zero.low = 0.0;
  const LessonCheck galvanometer_forward{CheckKind::Reading, "理想电流计1", "", 0.001, 0.003, "", 0};
  LessonCheck galvanometer_back = galvanometer_forward;
  galvanometer_back.low = -0.003;
  galvanometer_back.high = -0.001;
  const struct {
    const char* lesson;
    bool reversed;
    LessonLocks locks;
    LessonCheck check;
    bool out_of_reach;
  } cases[] = {
      {"wired backwards, all locked", true, all, ammeter, true},
      {"wired forwards", false, all, ammeter, false},
      // The source can still be turned round.
      {"wired backwards, parameters free", true, locked(true, true, false), ammeter, false},
      {"wired backwards, wires free", true, locked(true, false, true), ammeter, false},
      // Opening the switch brings the needle to zero.
      {"wired backwards, a range from zero", true, all, from_zero, false},
      {"a galvanometer wired backwards, read forwards", true, all, galvanometer_forward, true},
      {"a galvanometer wired backwards, read backwards", true, all, galvanometer_back, false},
  };
  for (const auto& c : cases) {
    const Experiment e = meters_in_series(c.reversed);
    EXPECT_EQ(reading_out_of_reach(e.state, c.locks, c.check), c.out_of_reach) << c.lesson;
  }
}

TEST(LessonReach, NamesTheTasksOutOfReachInOrder) {
  const Experiment e = two_lamps(false);
  const std::vector<LessonTask> tasks{
      {"三盏灯", {CheckKind::AtLeast, "", "", 0.0, 0.0, "电灯", 3}},
      {"两盏灯", {CheckKind::AtLeast, "", "", 0.0, 0.0, "电灯", 2}},
      {"L1与L2并联", pair(CheckKind::InParallel, "电灯1", "电灯2")},
      {"L1与S1串联", pair(CheckKind::InSeries, "电灯1", "开关1")},
  };
  EXPECT_EQ(tasks_out_of_reach(e.state, locked(true, true, false), tasks),
            (std::vector<std::string>{"三盏灯", "L1与S1串联"}));
  EXPECT_TRUE(tasks_out_of_reach(e.state, {}, tasks).empty());
}

}  // namespace
}  // namespace amp::test
