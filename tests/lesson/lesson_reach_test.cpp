// Tasks the lesson's own locks keep a pupil from meeting, and those they
// leave within reach.

#include "lesson/lesson_reach.h"

#include <gtest/gtest.h>

#include "lesson/lesson_checks.h"
#include "lesson/meter_scales.h"
#include "model/terminals.h"
#include "pupil_files.h"

namespace amp::test {
namespace {

LessonLocks locked(bool parts, bool wires, bool parameters) { return {parts, wires, false, parameters}; }
const LessonLocks kAllLocked = locked(true, true, true);

LessonCheck pair(CheckKind kind, std::string part, std::string other) {
  return {kind, std::move(part), std::move(other), 0.0, 0.0, "", 0};
}
LessonCheck one(CheckKind kind, std::string part) { return {kind, std::move(part), "", 0.0, 0.0, "", 0}; }
LessonCheck reading(std::string meter, double low, double high) {
  return {CheckKind::Reading, std::move(meter), "", low, high, "", 0};
}
LessonCheck at_least(std::string type_key, int count) {
  return {CheckKind::AtLeast, "", "", 0.0, 0.0, std::move(type_key), count};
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

// 电灯1 across the source, and beside it a part of `type_key` (its first)
// in series with 电灯2.
Experiment lamp_beside(std::string_view type_key, std::string_view part) {
  Experiment e;
  e.add("电源");
  e.add("电灯");
  e.add(type_key);
  e.add("电灯");
  e.wire("电源1∧", "电灯1∧");
  e.wire("电灯1∨", "电源1∨");
  e.wire("电源1∧", std::string(part) + "∧");
  e.wire(std::string(part) + "∨", "电灯2∧");
  e.wire("电灯2∨", "电源1∨");
  return e;
}

// 电源1 → 开关1 (closed) → 电阻1 → 电阻2 → back, 理想电压表1 across 电阻2:
// it reads 0 or half the source's voltage.
Experiment divider() {
  Experiment e;
  e.add("电源");
  e.add("开关");
  e.add("电阻");
  e.add("电阻");
  e.add("压表双");
  e.named("开关1").word4 = 1;
  e.wire("电源1∧", "开关1∧");
  e.wire("开关1∨", "电阻1∧");
  e.wire("电阻1∨", "电阻2∧");
  e.wire("电阻2∨", "电源1∨");
  e.wire("理想电压表1∧", "电阻2∧");
  e.wire("理想电压表1∨", "电阻2∨");
  return e;
}

// 电源1 across the coil of 变阻器1, 理想电压表1 from the coil's left end to
// the slider: it reads the share of the source's voltage the slider sets.
Experiment potentiometer() {
  Experiment e;
  e.add("电源");
  e.add("变阻器");
  e.add("压表双");
  e.named("变阻器1").word4 = 50;
  e.wire("电源1∧", "变阻器1左∧");
  e.wire("变阻器1右∨", "电源1∨");
  e.wire("理想电压表1∧", "变阻器1左∧");
  e.wire("理想电压表1∨", "变阻器1左∨");
  return e;
}

// A bridge: 电阻1 + 电阻2 in one arm, `arm` (a part of `type_key`) + 电阻3
// in the other, 理想电流计1 between their middles; the arm part at 100 Ω
// unbalances it.
Experiment bridge(std::string_view type_key, std::string_view arm) {
  Experiment e;
  e.add("电源");
  e.add("电阻");
  e.add("电阻");
  e.add(type_key);
  e.add("电阻");
  e.add("流计单");
  e.named(arm).resistance = 100.0;
  const std::string a(arm);
  e.wire("电源1∧", "电阻1∧");
  e.wire("电阻1∨", "电阻2∧");
  e.wire("电阻2∨", "电源1∨");
  e.wire("电源1∧", a + "∧");
  e.wire(a + "∨", "电阻3∧");
  e.wire("电阻3∨", "电源1∨");
  e.wire("理想电流计1∧", "电阻1∨");
  e.wire("理想电流计1∨", a + "∨");
  return e;
}

// The galvanometer's reading on the other side of zero from where it stands now.
LessonCheck galvanometer_turned_round(const Experiment& bridge_board) {
  GlobalState board = bridge_board.state;
  compute_unseen(board);
  const double now = *needle_value(board, "理想电流计1");
  const ReadingSpan span = *reading_span(board, "理想电流计1", MultimeterKind::None);
  return now > 0 ? reading("理想电流计1", span.low, -span.high / 100)
                 : reading("理想电流计1", span.high / 100, span.high);
}

// 电源1 → 电灯1 → back, 理想电压表1 across 电灯1.
Experiment voltmeter_across_lamp() {
  Experiment e;
  e.add("电源");
  e.add("电灯");
  e.add("压表双");
  e.wire("电源1∧", "电灯1∧");
  e.wire("电灯1∨", "电源1∨");
  e.wire("理想电压表1∧", "电灯1∧");
  e.wire("理想电压表1∨", "电灯1∨");
  return e;
}

Experiment multimeter_apart() {
  Experiment e = lamp_and_switch(true);
  e.add("多用表");
  return e;
}

// The multimeter's probes on 电阻1 (150 Ω), on its ×10 range with the
// ohm-adjust knob 3 degrees short of its mark: it reads about 180 Ω.
Experiment ohmmeter_off_its_mark() {
  Experiment e;
  e.add("电阻");
  e.named("电阻1").resistance = 150.0;
  ComponentRecord& m = e.at(e.add("多用表"));
  m.word4 = 5;
  m.word8 = kMultimeterRest;
  m.resistance = kOhmKnobAdjusted - 3.0;
  e.wire(kProbe1Terminal, "电阻1∧");
  e.wire(kProbe2Terminal, "电阻1∨");
  return e;
}

Experiment lamp_unwired() {
  Experiment e = lamp_and_switch(true);
  e.add("电灯");
  return e;
}

// An ammeter wired as no ideal one: a part with a resistance of its own.
Experiment lamp_beside_real_ammeter() {
  Experiment e = lamp_beside("流表双", "理想电流表1");
  e.named("理想电流表1").ideal = Ideal::No;
  return e;
}

TEST(LessonReach, WarnsOnlyWhereNoBoardTheLocksLeaveMeetsTheTask) {
  const LessonCheck l1_with_l2 = pair(CheckKind::InParallel, "电灯1", "电灯2");
  const struct {
    const char* lesson;
    Experiment (*board)();
    LessonLocks locks;
    LessonCheck check;
    bool out_of_reach;
  } cases[] = {
      // The panel's short of R1 joins its posts: only the values lock guards it.
      {"L1 ∥ (R1 + L2), parts and wires locked", [] { return lamp_beside("电阻", "电阻1"); },
       locked(true, true, false), l1_with_l2, false},
      {"L1 ∥ (R1 + L2), all locked", [] { return lamp_beside("电阻", "电阻1"); }, kAllLocked, l1_with_l2,
       true},
      // A resistance box's knobs go to 0 Ω under no lock.
      {"L1 ∥ (RB + L2), all locked", [] { return lamp_beside("电阻箱", "电阻箱1"); }, kAllLocked, l1_with_l2,
       false},
      // An ammeter made ideal is a link.
      {"L1 ∥ (A1 + L2), parts and wires locked", lamp_beside_real_ammeter, locked(true, true, false),
       l1_with_l2, false},
      {"L1 ∥ (A1 + L2), all locked", lamp_beside_real_ammeter, kAllLocked, l1_with_l2, true},
      // The multimeter's probes join it under no lock.
      {"a multimeter apart, wires locked, at least 1 in the circuit", multimeter_apart,
       locked(false, true, false), at_least("多用表", 1), false},
      {"no multimeter, parts and wires locked, at least 1", [] { return lamp_and_switch(true); },
       locked(true, true, false), at_least("多用表", 1), true},
      // The multimeter's knob and zero screw turn under no lock: its reading is never called out of reach.
      {"the multimeter reading 140-160 ohm, its knob off its mark, all locked", ohmmeter_off_its_mark,
       kAllLocked,
       [] {
         LessonCheck ohms = reading("多用表1", 140.0, 160.0);
         ohms.dial = MultimeterKind::Resistance;
         return ohms;
       }(),
       false},
      // Lamp, motor and bell tasks: an unwired lamp never lights.
      {"L2 lying unwired lights up, all locked", lamp_unwired, kAllLocked, one(CheckKind::LampLit, "电灯2"),
       true},
      {"L1 lights up, all locked", lamp_unwired, kAllLocked, one(CheckKind::LampLit, "电灯1"), false},
      {"L1 goes dark, all locked", lamp_unwired, kAllLocked, one(CheckKind::LampDark, "电灯1"), false},
      // A reading's range, not only its side of zero.
      {"V1 between 5 V and 6 V where it reads 0 or 3 V", divider, kAllLocked,
       reading("理想电压表1", 5.0, 6.0), true},
      {"V1 between 2.5 V and 3.5 V", divider, kAllLocked, reading("理想电压表1", 2.5, 3.5), false},
      // Every place of the slider, not only its ends and middle.
      {"V1 between 1.7 V and 1.9 V off a potentiometer", potentiometer, kAllLocked,
       reading("理想电压表1", 1.7, 1.9), false},
      // Deleting parts cannot make a meter across a lamp its series.
      {"V1 across L1 in series with it, wires and values locked", voltmeter_across_lamp,
       locked(false, true, true), pair(CheckKind::InSeries, "理想电压表1", "电灯1"), true},
      {"V1 across L1 in parallel with it, wires and values locked", voltmeter_across_lamp,
       locked(false, true, true), pair(CheckKind::InParallel, "理想电压表1", "电灯1"), false},
  };
  for (const auto& c : cases) {
    const Experiment e = c.board();
    EXPECT_EQ(task_out_of_reach(e.state, c.locks, c.check), c.out_of_reach) << c.lesson;
  }
}

TEST(LessonReach, AResistanceBoxsKnobsTurnAGalvanometerRound) {
  // In the bridge's arm a resistance box under no lock, a resistor under the values lock.
  const Experiment with_box = bridge("电阻箱", "电阻箱1");
  EXPECT_FALSE(task_out_of_reach(with_box.state, kAllLocked, galvanometer_turned_round(with_box)));
  const Experiment with_resistor = bridge("电阻", "电阻3");
  EXPECT_TRUE(task_out_of_reach(with_resistor.state, kAllLocked, galvanometer_turned_round(with_resistor)));
}

TEST(LessonReach, ACountPastThePartsThePupilCanJoin) {
  const struct {
    const char* lesson;
    bool spare;
    LessonLocks locks;
    LessonCheck check;
    bool out_of_reach;
  } cases[] = {
      {"2 lamps, adding locked", false, locked(true, false, false), at_least("电灯", 3), true},
      {"2 lamps and one apart, adding locked: it can be wired in", true, locked(true, false, false),
       at_least("电灯", 3), false},
      {"2 lamps and one apart, parts and wires locked", true, locked(true, true, false), at_least("电灯", 3),
       true},
      {"2 lamps, nothing locked", false, {}, at_least("电灯", 3), false},
      {"2 lamps asked, all locked", false, kAllLocked, at_least("电灯", 2), false},
  };
  for (const auto& c : cases) {
    const Experiment e = two_lamps(c.spare);
    EXPECT_EQ(task_out_of_reach(e.state, c.locks, c.check), c.out_of_reach) << c.lesson;
  }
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
  const LessonCheck ammeter = reading("理想电流表1", 0.1, 3.0);
  const LessonCheck galvanometer_forward = reading("理想电流计1", 0.001, 0.003);
  const struct {
    const char* lesson;
    bool reversed;
    LessonLocks locks;
    LessonCheck check;
    bool out_of_reach;
  } cases[] = {
      {"wired backwards, all locked", true, kAllLocked, ammeter, true},
      {"wired forwards", false, kAllLocked, ammeter, false},
      // The source can still be turned round.
      {"wired backwards, parameters free", true, locked(true, true, false), ammeter, false},
      {"wired backwards, wires free", true, locked(true, false, true), ammeter, false},
      // An open switch leaves the meter outside the solved circuit: it shows no reading.
      {"wired backwards, a range from zero", true, kAllLocked, reading("理想电流表1", 0.0, 3.0), true},
      {"a galvanometer wired backwards, read forwards", true, kAllLocked, galvanometer_forward, true},
      // The lamp's current presses the needle far past the galvanometer's scale.
      {"a galvanometer wired backwards, read backwards", true, kAllLocked,
       reading("理想电流计1", -0.003, -0.001), true},
  };
  for (const auto& c : cases) {
    const Experiment e = meters_in_series(c.reversed);
    EXPECT_EQ(task_out_of_reach(e.state, c.locks, c.check), c.out_of_reach) << c.lesson;
  }
}

// One call tries no more boards than one task may: the editor's gestures
// stay quick on a board of many switches, and a task left untried is taken
// as within reach.
TEST(LessonReach, TriesNoMoreBoardsForAllTasksThanForOne) {
  Experiment e = potentiometer();
  e.add("开关");
  e.add("开关");  // lying apart: 404 settings with the slider's 101
  const LessonCheck too_high = reading("理想电压表1", 6.5, 7.0);
  EXPECT_TRUE(task_out_of_reach(e.state, kAllLocked, too_high));
  const std::vector<LessonTask> tasks{{"first", too_high}, {"second", too_high}};
  EXPECT_EQ(tasks_out_of_reach(e.state, kAllLocked, tasks), std::vector<std::string>{"first"});
}

TEST(LessonReach, NamesTheTasksOutOfReachInOrder) {
  const Experiment e = two_lamps(false);
  const std::vector<LessonTask> tasks{
      {"三盏灯", at_least("电灯", 3)},
      {"两盏灯", at_least("电灯", 2)},
      {"L1与L2并联", pair(CheckKind::InParallel, "电灯1", "电灯2")},
      {"L1与S1串联", pair(CheckKind::InSeries, "电灯1", "开关1")},
  };
  EXPECT_EQ(tasks_out_of_reach(e.state, locked(true, true, false), tasks),
            (std::vector<std::string>{"三盏灯", "L1与S1串联"}));
  EXPECT_TRUE(tasks_out_of_reach(e.state, {}, tasks).empty());
}

}  // namespace
}  // namespace amp::test
