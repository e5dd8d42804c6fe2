// The tasks' checks over small computed experiments, each kind met and not met.

#include "lesson/lesson_checks.h"

#include <gtest/gtest.h>

#include <functional>

#include "compute/loads.h"
#include "pupil_files.h"

namespace amp::test {
namespace {

// 电源1 → 开关1 (closed or not) → the motor and the bell (3 V) side by side;
// the current enters the motor by its "∧", or by its "∨" when it is reversed.
Experiment motor_and_bell(bool closed, bool reversed = false) {
  Experiment e;
  e.add("电源");
  e.add("开关");
  e.add("电动机");
  e.add("电铃");
  // A plain switch is closed at 1 and open at 0; everything else in the circuit is the same in
  // both cases.
  e.named("开关1").word4 = closed ? 1 : 0;
  e.wire("电源1∧", "开关1∧");
  // Both motor ends have to swap together. With only this one swapped, "电动机1∨" would join the
  // switch straight to the source's return and short it.
  e.wire("开关1∨", reversed ? "电动机1∨" : "电动机1∧");
  e.wire("开关1∨", "电铃1∧");
  e.wire(reversed ? "电动机1∧" : "电动机1∨", "电源1∨");
  e.wire("电铃1∨", "电源1∨");
  return e;
}

// 电源1 (6 V) → 理想电流表1 → 电阻1 (5 Ω) → back, 理想电压表1 across the resistor:
// 1.2 A and 6 V.
Experiment meters() {
  Experiment e;
  e.add("电源");
  // Parts are added by type key but wired by the name they are given: the first 流表双 is called
  // 理想电流表1, the first 压表双 理想电压表1.
  e.add("流表双");
  e.add("电阻");
  e.add("压表双");
  e.wire("电源1∧", "理想电流表1∧");
  e.wire("理想电流表1∨", "电阻1∧");
  e.wire("电阻1∨", "电源1∨");
  // The voltmeter hangs on the resistor's own terminals, beside the loop and not in it, so the
  // current stays 6 V / 5 Ω = 1.2 A.
  e.wire("理想电压表1∧", "电阻1∧");
  e.wire("理想电压表1∨", "电阻1∨");
  return e;
}

// 电源1 → two ammeters → 电阻1 → back, the second switched to its single range
// as a pupil may: both are the tool box's 电流表.
Experiment ammeter_and_switched_ammeter() {
  Experiment e;
  e.add("电源");
  e.add("流表双");
  e.add("流表双");
  e.add("电阻");
  // Changes the kind in place. The part keeps its name, so the wires below still find it as
  // 理想电流表2.
  set_part_kind(e.named("理想电流表2"), Kind::Ammeter);
  e.wire("电源1∧", "理想电流表1∧");
  e.wire("理想电流表1∨", "理想电流表2∧");
  e.wire("理想电流表2∨", "电阻1∧");
  e.wire("电阻1∨", "电源1∨");
  return e;
}

// The meters with the voltmeter on its 3 V range, 6 V across it: the needle
// pegged past the end of its scale.
Experiment voltmeter_past_its_range() {
  Experiment e = meters();
  // Only the meter's range changes; the circuit still puts 6 V across it, twice what the scale can
  // show.
  e.named("理想电压表1").word14 = 3.0;
  return e;
}

// The meters with the ammeter wired the wrong way round: its needle pressed
// against the stop below zero.
Experiment ammeter_reversed() {
  Experiment e;
  e.add("电源");
  e.add("流表双");
  e.add("电阻");
  // Both ends are swapped, so the 1.2 A has the same size as in `meters` and only its direction
  // through the meter differs.
  e.wire("电源1∧", "理想电流表1∨");
  e.wire("理想电流表1∧", "电阻1∧");
  e.wire("电阻1∨", "电源1∨");
  return e;
}

// 电源1 (6 V) → 理想电流计1 (3 mA) → 电阻1 (3 kΩ) → back, entering by the
// galvanometer's "∨": -2 mA, which its centre-zero scale shows.
Experiment galvanometer_reversed() {
  Experiment e = ammeter_reversed();
  e.add("流计单");
  // 6 V over 3000 Ω is 2 mA, which stays within the 3 mA scale; with the resistor's usual 5 Ω the
  // needle would be far past it.
  e.named("电阻1").resistance = 3000.0;
  // The old wires have to go, or the reversed ammeter's loop would still feed the resistor. The
  // ammeter itself stays in the list, unwired.
  e.state.experiment_wires.clear();
  e.wire("电源1∧", "理想电流计1∨");
  e.wire("理想电流计1∧", "电阻1∧");
  e.wire("电阻1∨", "电源1∨");
  return e;
}

// The lamp and its switch, open, with 理想电流表1 in the loop and 理想电压表1
// across the lamp: no current and no voltage, the needles on zero.
Experiment meters_in_an_open_loop() {
  Experiment e;
  e.add("电源");
  // The switch's state is not set, so this circuit relies on a newly added switch being open.
  e.add("开关");
  e.add("流表双");
  e.add("电灯");
  e.add("压表双");
  e.wire("电源1∧", "开关1∧");
  e.wire("开关1∨", "理想电流表1∧");
  e.wire("理想电流表1∨", "电灯1∧");
  e.wire("电灯1∨", "电源1∨");
  e.wire("理想电压表1∧", "电灯1∧");
  // Keep this the last wire: one row below erases the last wire to leave the voltmeter hanging by
  // a single terminal.
  e.wire("理想电压表1∨", "电灯1∨");
  return e;
}

// The multimeter on its 10 V range, its probes on 电阻1 alone: nothing across it.
Experiment multimeter_on_a_dead_resistor() { return multimeter_on(15, false); }

// 电源1 → 双掷开关1 thrown to `state` (1 or 3: closed on its left or right
// side, 0 or 2: open with its blade to that side) → 电灯1 → back.
Experiment double_throw(int state) {
  Experiment e;
  e.add("电源");
  e.add("双掷");
  e.add("电灯");
  // Odd states are closed and even ones open. A check that compared with 1 alone, as would do for
  // a plain switch, would miss the right-hand side.
  e.named("双掷开关1").word4 = state;
  e.wire("电源1∧", "双掷开关1左∧");
  e.wire("双掷开关1右∨", "电灯1∧");
  e.wire("电灯1∨", "电源1∨");
  return e;
}

// The braces fill `LessonCheck` by position: kind, part, a string left empty by these helpers,
// lower bound, upper bound, type key, count. A member inserted among these would shift the values,
// so `dial` and `more_parts` are set by name in the helpers that need them.
LessonCheck on(CheckKind kind, std::string part) { return {kind, std::move(part), "", 0.0, 0.0, "", 0}; }
LessonCheck reading(std::string part, double low, double high) {
  return {CheckKind::Reading, std::move(part), "", low, high, "", 0};
}
// A multimeter reading needs the quantity as well as the bounds. The same part asked for through
// plain `reading` is not met, even with 0 to 500 allowed, because the task does not say whether
// volts or ohms are meant.
LessonCheck dial_reading(MultimeterKind dial, double low, double high) {
  LessonCheck check = reading("多用表1", low, high);
  check.dial = dial;
  return check;
}
// The check is met only if the named lamp and each lamp in `more_parts` are lit; a name in
// `more_parts` that no part has makes it fail.
LessonCheck both_lit(std::string part, std::string more) {
  LessonCheck check = on(CheckKind::LampLit, std::move(part));
  check.more_parts = {std::move(more)};
  return check;
}
// Names no part: it asks how many parts of a type are wired into the source's circuit, so the part
// name stays empty and the count carries the condition.
LessonCheck at_least(std::string type_key, int count) {
  return {CheckKind::AtLeast, "", "", 0.0, 0.0, std::move(type_key), count};
}

// The experiment is kept as a function and built when its test runs, so no row sees a circuit that
// another has computed. The description becomes the test's name, so it has to be unique and made
// of letters, digits and underscores.
struct CheckCase {
  const char* description;
  std::function<Experiment()> experiment;
  LessonCheck check;
  bool met;
};

class Checks : public ::testing::TestWithParam<CheckCase> {};

TEST_P(Checks, AreMetAsTheComputedCircuitSays) {
  Experiment e = GetParam().experiment();
  RecordingObserver view;
  // The order matters: the checks read lamp states, currents and needles that `compute_circuit`
  // leaves in the state, so asking before it would judge a circuit that has not been solved.
  compute_circuit(e.state, view);
  EXPECT_EQ(check_met(e.state, GetParam().check), GetParam().met);
}

Experiment burning_lamp() {
  Experiment e = lamp_and_switch(true);
  // The lamp is not marked as burnt here. The source is raised to 30.0 and the computation itself
  // has to burn the lamp, which the rows then find burnt and no longer lit.
  e.named("电源1").word8 = 30.0;
  return e;
}

// Most kinds have a row that is met and a near miss. A part of the wrong type, or a name that no
// part has, gives false and no error. Bounds are inclusive: 1.2 A passes 1.2 to 1.2. The reversed
// ammeter's bounds, -1.3 to 1.3, would admit -1.2, so that row fails because the needle is on its
// stop and not because of the number. The knob rows use one circuit twice: off its mark, the 5 Ω
// resistor is not read as 5 but passes at 6.7 to 6.9, so the needle is judged and not the true
// resistance.
INSTANTIATE_TEST_SUITE_P(
    EachKind, Checks,
    ::testing::Values(
        CheckCase{"lit", [] { return lamp_and_switch(true); }, on(CheckKind::LampLit, "电灯1"), true},
        CheckCase{"lit_switch_open", [] { return lamp_and_switch(false); }, on(CheckKind::LampLit, "电灯1"),
                  false},
        CheckCase{"dark", [] { return lamp_and_switch(false); }, on(CheckKind::LampDark, "电灯1"), true},
        CheckCase{"dark_while_lit", [] { return lamp_and_switch(true); }, on(CheckKind::LampDark, "电灯1"),
                  false},
        CheckCase{"burnt", burning_lamp, on(CheckKind::LampBurnt, "电灯1"), true},
        CheckCase{"burnt_is_not_lit", burning_lamp, on(CheckKind::LampLit, "电灯1"), false},
        CheckCase{"burnt_while_lit", [] { return lamp_and_switch(true); }, on(CheckKind::LampBurnt, "电灯1"),
                  false},
        CheckCase{"lit_of_no_lamp", [] { return lamp_and_switch(true); }, on(CheckKind::LampLit, "开关1"),
                  false},
        CheckCase{"lit_of_no_part", [] { return lamp_and_switch(true); }, on(CheckKind::LampLit, "电灯9"),
                  false},
        CheckCase{"closed", [] { return lamp_and_switch(true); }, on(CheckKind::SwitchClosed, "开关1"), true},
        CheckCase{"closed_while_open", [] { return lamp_and_switch(false); },
                  on(CheckKind::SwitchClosed, "开关1"), false},
        CheckCase{"open", [] { return lamp_and_switch(false); }, on(CheckKind::SwitchOpen, "开关1"), true},
        CheckCase{"open_while_closed", [] { return lamp_and_switch(true); },
                  on(CheckKind::SwitchOpen, "开关1"), false},
        // A double-throw switch is closed on either side, open with its blade between.
        CheckCase{"double_throw_closed_left", [] { return double_throw(1); },
                  on(CheckKind::SwitchClosed, "双掷开关1"), true},
        CheckCase{"double_throw_closed_right", [] { return double_throw(3); },
                  on(CheckKind::SwitchClosed, "双掷开关1"), true},
        CheckCase{"double_throw_open_left", [] { return double_throw(0); },
                  on(CheckKind::SwitchClosed, "双掷开关1"), false},
        CheckCase{"double_throw_open_right", [] { return double_throw(2); }, on(CheckKind::SwitchOpen, "双掷开关1"),
                  true},
        CheckCase{"double_throw_open_while_closed", [] { return double_throw(3); },
                  on(CheckKind::SwitchOpen, "双掷开关1"), false},
        CheckCase{"closed_of_no_switch", [] { return lamp_and_switch(true); }, on(CheckKind::SwitchOpen, "电灯1"),
                  false},
        CheckCase{"turning", [] { return motor_and_bell(true); }, on(CheckKind::MotorTurning, "电动机1"),
                  true},
        CheckCase{"standing", [] { return motor_and_bell(false); }, on(CheckKind::MotorTurning, "电动机1"),
                  false},
        CheckCase{"clockwise", [] { return motor_and_bell(true); }, on(CheckKind::MotorClockwise, "电动机1"),
                  true},
        CheckCase{"clockwise_while_reversed", [] { return motor_and_bell(true, true); },
                  on(CheckKind::MotorClockwise, "电动机1"), false},
        CheckCase{"anticlockwise", [] { return motor_and_bell(true, true); },
                  on(CheckKind::MotorAnticlockwise, "电动机1"), true},
        CheckCase{"anticlockwise_while_clockwise", [] { return motor_and_bell(true); },
                  on(CheckKind::MotorAnticlockwise, "电动机1"), false},
        CheckCase{"anticlockwise_while_standing", [] { return motor_and_bell(false, true); },
                  on(CheckKind::MotorAnticlockwise, "电动机1"), false},
        CheckCase{"ringing", [] { return motor_and_bell(true); }, on(CheckKind::BellRinging, "电铃1"), true},
        CheckCase{"silent", [] { return motor_and_bell(false); }, on(CheckKind::BellRinging, "电铃1"), false},
        CheckCase{"current_in_range", meters, reading("理想电流表1", 1.1, 1.3), true},
        CheckCase{"current_at_the_edge", meters, reading("理想电流表1", 1.2, 1.2), true},
        CheckCase{"current_out_of_range", meters, reading("理想电流表1", 0.0, 1.0), false},
        CheckCase{"voltage_in_range", meters, reading("理想电压表1", 5.9, 6.1), true},
        CheckCase{"voltage_out_of_range", meters, reading("理想电压表1", 0.0, 5.0), false},
        // The reading as the meter shows it: within its range, wired the right way round.
        CheckCase{"voltage_past_the_range", voltmeter_past_its_range, reading("理想电压表1", 2.9, 6.1), false},
        CheckCase{"voltage_at_the_full_scale", voltmeter_past_its_range, reading("理想电压表1", 2.9, 3.0),
                  false},
        CheckCase{"current_reversed", ammeter_reversed, reading("理想电流表1", -1.3, 1.3), false},
        CheckCase{"galvanometer_left_of_its_zero", galvanometer_reversed,
                  reading("理想电流计1", -0.0021, -0.0019), true},
        // The multimeter as its needle shows it, on a range of the task's quantity.
        CheckCase{"ohms_on_the_dial", [] { return multimeter_on(6, false); },
                  dial_reading(MultimeterKind::Resistance, 4.9, 5.1), true},
        CheckCase{"ohms_with_the_knob_off_its_mark", [] { return multimeter_on(6, false, 84.0); },
                  dial_reading(MultimeterKind::Resistance, 4.9, 5.1), false},
        CheckCase{"ohms_as_the_unzeroed_needle_shows_them", [] { return multimeter_on(6, false, 84.0); },
                  dial_reading(MultimeterKind::Resistance, 6.7, 6.9), true},
        CheckCase{"ohms_past_the_figures_of_the_x1_range",
                  [] {
                    Experiment e = multimeter_on(6, false);
                    // The true resistance lies inside the row's bounds, 0.9e5 to 1.1e5, so the row
                    // can only fail because the needle on this range is past its last figure.
                    e.named("电阻1").resistance = 1e5;
                    return e;
                  },
                  dial_reading(MultimeterKind::Resistance, 0.9e5, 1.1e5), false},
        CheckCase{"ohms_on_the_x10k_range",
                  [] {
                    Experiment e = multimeter_on(2, false);
                    // The same resistance as in the row above, on the ×10k range: the needle
                    // stands at 10, since 10 * 10000 = 1e5, and the reading counts.
                    e.named("电阻1").resistance = 1e5;
                    return e;
                  },
                  dial_reading(MultimeterKind::Resistance, 0.9e5, 1.1e5), true},
        CheckCase{"ohms_on_a_voltage_range", [] { return multimeter_on(15, false); },
                  dial_reading(MultimeterKind::Resistance, 0.0, 1e6), false},
        CheckCase{"volts_on_the_10_volt_range", [] { return multimeter_on(15, true); },
                  dial_reading(MultimeterKind::Voltage, 5.9, 6.1), true},
        CheckCase{"volts_past_the_2_5_volt_range", [] { return multimeter_on(16, true); },
                  dial_reading(MultimeterKind::Voltage, 0.0, 500.0), false},
        CheckCase{"the_multimeter_read_without_a_range", [] { return multimeter_on(15, true); },
                  reading("多用表1", 0.0, 500.0), false},
        // A meter in a circuit that is open reads zero, as its needle stands.
        CheckCase{"no_current_in_an_open_loop", meters_in_an_open_loop, reading("理想电流表1", 0.0, 0.1), true},
        CheckCase{"no_voltage_in_an_open_loop", meters_in_an_open_loop, reading("理想电压表1", 0.0, 0.5), true},
        CheckCase{"zero_is_not_more", meters_in_an_open_loop, reading("理想电流表1", 0.1, 0.2), false},
        CheckCase{"no_volts_on_the_multimeter", multimeter_on_a_dead_resistor,
                  dial_reading(MultimeterKind::Voltage, 0.0, 0.1), true},
        CheckCase{"reading_of_no_meter", meters, reading("电阻1", -100.0, 100.0), false},
        CheckCase{"reading_of_an_unwired_meter",
                  [] {
                    Experiment e = meters();
                    // This second ammeter gets no wire. The row's bounds include zero, so its
                    // false means that the meter has no reading at all, which is different from
                    // reading zero in an open loop.
                    e.add("流表双");
                    return e;
                  },
                  reading("理想电流表2", -1.0, 1.0), false},
        CheckCase{"reading_of_a_meter_hanging_by_one_wire",
                  [] {
                    Experiment e = meters_in_an_open_loop();
                    // The list counts from 1, so erasing at `size()` removes the last wire, the
                    // one from the voltmeter's "∨" to the lamp. Zero is inside the bounds, so the
                    // missing connection alone makes the row fail.
                    e.state.experiment_wires.erase(e.state.experiment_wires.size());
                    return e;
                  },
                  reading("理想电压表1", -1.0, 1.0), false},
        CheckCase{"reading_of_a_meter_on_two_loose_wires",
                  [] {
                    Experiment e = meters();
                    e.add("流表双");
                    // Each terminal of the meter has a wire, but the far ends are joined to
                    // nothing. Counting the wires on a meter is therefore not enough to say that
                    // it is in a circuit.
                    e.wire("理想电流表2∧", "");
                    e.wire("", "理想电流表2∨");
                    return e;
                  },
                  reading("理想电流表2", 0.0, 0.1), false},
        CheckCase{"one_lamp", [] { return lamp_and_switch(true); }, at_least("电灯", 1), true},
        CheckCase{"two_lamps", [] { return lamp_and_switch(true); }, at_least("电灯", 2), false},
        CheckCase{"two_meters_by_the_old_key", meters, at_least("双流表", 1), true},
        CheckCase{"ammeters_of_either_range", ammeter_and_switched_ammeter, at_least("流表双", 2), true},
        CheckCase{"ammeters_kept_by_the_single_range_key", ammeter_and_switched_ammeter,
                  at_least("流表单", 2), true},
        CheckCase{"no_third_ammeter", ammeter_and_switched_ammeter, at_least("流表双", 3), false},
        CheckCase{"voltmeter_by_the_single_range_key", meters, at_least("压表单", 1), true},
        CheckCase{"an_ammeter_is_no_galvanometer", meters, at_least("流计单", 1), false},
        CheckCase{"both_lamps_lit", [] { return lamp_and_switch_and_lamp(2); }, both_lit("电灯1", "电灯2"),
                  true},
        CheckCase{"the_first_of_both_lamps_shorted",
                  [] {
                    Experiment e = lamp_and_switch_and_lamp(2);
                    // Set while the experiment is being built, before the test computes it, so the
                    // solver already finds the lamp shorted. The check names 电灯2 first and 电灯1 as
                    // the further part, the reverse of the row where both are lit.
                    e.named("电灯1").word4 = kLampShorted;
                    return e;
                  },
                  both_lit("电灯2", "电灯1"), false},
        CheckCase{"the_more_part_missing", [] { return lamp_and_switch_and_lamp(2); },
                  both_lit("电灯1", "电灯9"), false},
        CheckCase{"a_lamp_behind_an_open_switch", [] { return lamp_and_switch(false); }, at_least("电灯", 1),
                  true},
        CheckCase{"a_second_lamp_wired_beside", [] { return lamp_and_switch_and_lamp(2); },
                  at_least("电灯", 2), true},
        CheckCase{"a_second_lamp_lying_unwired", [] { return lamp_and_switch_and_lamp(0); },
                  at_least("电灯", 2), false},
        CheckCase{"a_second_lamp_hanging_by_one_wire", [] { return lamp_and_switch_and_lamp(1); },
                  at_least("电灯", 2), false},
        CheckCase{"lamps_wired_apart_from_the_source",
                  [] {
                    // Starts with 电灯2 lying unwired and joins it to a third lamp in a loop of
                    // their own. Both terminals of each are connected, yet neither lamp reaches
                    // the source, so only 电灯1 counts and two are not found.
                    Experiment e = lamp_and_switch_and_lamp(0);
                    e.add("电灯");
                    e.wire("电灯2∧", "电灯3∧");
                    e.wire("电灯2∨", "电灯3∨");
                    return e;
                  },
                  at_least("电灯", 2), false}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.description); });

TEST(Checks, TasksAreMarkedInOrder) {
  Experiment e = lamp_and_switch(true);
  RecordingObserver view;
  // One computation serves the three tasks, since marking them only reads the solved state.
  compute_circuit(e.state, view);
  const std::vector<LessonTask> tasks{{"亮", on(CheckKind::LampLit, "电灯1")},
                                      {"断", on(CheckKind::SwitchOpen, "开关1")},
                                      {"合", on(CheckKind::SwitchClosed, "开关1")}};
  // One result for each task, in the order of the list. The unmet second task does not stop the
  // marking: the switch is closed, so the third is still met.
  EXPECT_EQ(tasks_met(e.state, tasks), (std::vector<bool>{true, false, true}));
}

}  // namespace
}  // namespace amp::test
