// Tasks the lesson's own locks keep a pupil from meeting, and those they
// leave within reach.

#include "lesson/lesson_reach.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "lesson/lesson_checks.h"
#include "lesson/meter_scales.h"
#include "model/terminals.h"
#include "reach_boards.h"
#include "reach_reference.h"

namespace amp {
void PrintTo(const UndecidedTask& task, std::ostream* out) {
  *out << task.task << " (why " << static_cast<int>(task.why) << ")";
}
namespace test {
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
// The multimeter reading between `low` and `high` ohms on a resistance range.
LessonCheck ohms(double low, double high) {
  LessonCheck check = reading("多用表1", low, high);
  check.dial = MultimeterKind::Resistance;
  return check;
}
LessonCheck at_least(std::string type_key, int count) {
  return {CheckKind::AtLeast, "", "", 0.0, 0.0, std::move(type_key), count};
}

// The lamp and switch with a second lamp beside the first, and a third lamp
// lying unwired when `spare`.
Experiment two_lamps(bool spare) {
  Experiment e = lamp_and_switch_and_lamp(2);
  if (spare) e.add("电灯");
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

// A bridge: 电阻1 + 电阻2 in one arm, a part of `type_key` + another
// resistor in the other, 理想电流计1 between their middles; the resistors of
// `ohms` each, the part of `type_key` at 100 Ω, which unbalances it.
Experiment bridge(std::string_view type_key, double ohms) {
  Experiment e;
  e.add("电源");
  e.add("电阻");
  e.add("电阻");
  const std::string arm = e.at(e.add(type_key)).name;
  const std::string low = e.at(e.add("电阻")).name;
  e.add("流计单");
  for (const std::string& r : {std::string("电阻1"), std::string("电阻2"), low}) e.named(r).resistance = ohms;
  e.named(arm).resistance = 100.0;
  e.wire("电源1∧", "电阻1∧");
  e.wire("电阻1∨", "电阻2∧");
  e.wire("电阻2∨", "电源1∨");
  e.wire("电源1∧", arm + "∧");
  e.wire(arm + "∨", low + "∧");
  e.wire(low + "∨", "电源1∨");
  e.wire("理想电流计1∧", "电阻1∨");
  e.wire("理想电流计1∨", arm + "∨");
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

// The multimeter's probes on 电阻1 (150 Ω), on its ×10 range with the
// ohm-adjust knob 3 degrees short of its mark: it reads about 180 Ω.
Experiment ohmmeter_off_its_mark() {
  Experiment e = multimeter_on(5, false, kOhmKnobAdjusted - 3.0);
  e.named("电阻1").resistance = 150.0;
  return e;
}

Experiment lamp_unwired() { return lamp_and_switch_and_lamp(0); }

// An ammeter wired as no ideal one: a part with a resistance of its own.
Experiment lamp_beside_real_ammeter() {
  Experiment e = lamp_beside("流表双", "理想电流表1");
  e.named("理想电流表1").ideal = Ideal::No;
  e.named("理想电流表1").resistance = 0.1;  // one of no resistance reads as ideal
  return e;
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

// `n` switches, each closing a lamp (10 Ω, 6 V) across the 6 V source with
// `internal` ohms inside.
Experiment switched_lamps(int n, double internal = 0.0) {
  Experiment e;
  e.add("电源");
  e.named("电源1").resistance = internal;
  for (int i = 1; i <= n; ++i) {
    e.add("开关");
    e.add("电灯");
    const std::string s = "开关" + std::to_string(i), l = "电灯" + std::to_string(i);
    e.wire("电源1∧", s + "∧");
    e.wire(s + "∨", l + "∧");
    e.wire(l + "∨", "电源1∨");
  }
  return e;
}

// 电源1 → 电灯2 → n → 电灯1 (a 3 V lamp) → back, 电灯3 from n through
// 理想电流表1 back, 开关1 across 电灯2: closing it puts 6 V on 电灯1, which
// burns; opened again, 电灯2 and 电灯3 share the 6 V alone (0.3 A), which
// they never do while 电灯1 holds (0.2 A).
Experiment lamp_burnt_by_a_switch() {
  Experiment e;
  e.add("电源");
  e.add("电灯");
  e.add("电灯");
  e.add("电灯");
  e.add("开关");
  e.add("流表双");
  e.named("电灯1").word14 = 3.0;
  e.wire("电源1∧", "电灯2∧");
  e.wire("电灯2∨", "电灯1∧");
  e.wire("电灯1∨", "电源1∨");
  e.wire("电灯2∨", "电灯3∧");
  e.wire("电灯3∨", "理想电流表1∧");
  e.wire("理想电流表1∨", "电源1∨");
  e.wire("开关1∧", "电灯2∧");
  e.wire("开关1∨", "电灯2∨");
  return e;
}

// 电源1 → 电灯1 → 电灯2 → back, 电灯3 beside 电灯2: 电灯1 is in series
// with 电灯2 once 电灯3 is deleted.
Experiment lamp_beside_the_second() {
  Experiment e;
  e.add("电源");
  e.add("电灯");
  e.add("电灯");
  e.add("电灯");
  e.wire("电源1∧", "电灯1∧");
  e.wire("电灯1∨", "电灯2∧");
  e.wire("电灯2∨", "电源1∨");
  e.wire("电灯3∧", "电灯2∧");
  e.wire("电灯3∨", "电灯2∨");
  return e;
}

// 电源1 (6 V) → 理想电流表1 → 电阻箱1 → 电灯1 (10 Ω, 3 V) ∥ 电阻1 (60 Ω)
// → back: A1 reads 0.3 A to 0.4 A with the box at 6.4 Ω to 11.4 Ω, but the
// lamp burns as the box nears 0 Ω, and then A1 reads 0.1 A.
Experiment box_and_lamp() {
  Experiment e;
  e.add("电源");
  e.add("流表双");
  e.add("电阻箱");
  e.add("电灯");
  e.add("电阻");
  e.named("电灯1").word14 = 3.0;
  e.named("电阻1").resistance = 60.0;
  e.wire("电源1∧", "理想电流表1∧");
  e.wire("理想电流表1∨", "电阻箱1∧");
  e.wire("电阻箱1∨", "电灯1∧");
  e.wire("电灯1∨", "电源1∨");
  e.wire("电阻箱1∨", "电阻1∧");
  e.wire("电阻1∨", "电源1∨");
  return e;
}

// 电源1 (6 V) with 电阻箱1 on its "∧" post alone, and a multimeter lying
// apart: on its 10 mA range from the box's free post to the source's "∨",
// at 1090.9 Ω, it reads 5.5 mA.
Experiment box_on_the_source_and_multimeter() {
  Experiment e;
  e.add("电源");
  e.add("电阻箱");
  e.add("多用表");
  e.wire("电源1∧", "电阻箱1∧");
  return e;
}

// A part of `type_key` (its first, `part`) and a multimeter, no source: only
// the multimeter's battery on a resistance range drives a current through it.
Experiment multimeter_beside(std::string_view type_key) {
  Experiment e;
  e.add(type_key);
  e.add("多用表");
  return e;
}
Experiment lamp_of_volts_and_multimeter(double volts) {
  Experiment e = multimeter_beside("电灯");
  e.named("电灯1").word14 = volts;
  return e;
}

// 电源1 (6 V) → a part of `value_key` (a box or a bench) → 电阻1 (`ohms`) →
// a part of `type_key` (`part`, by its "∧") → back.
Experiment behind_a_value(std::string_view value_key, std::string_view type_key, std::string_view part,
                          double ohms) {
  Experiment e;
  e.add("电源");
  const std::string value = e.at(e.add(value_key)).name;
  e.add("电阻");
  e.add(type_key);
  e.named("电阻1").resistance = ohms;
  e.wire("电源1∧", value + "∧");
  e.wire(value + "∨", "电阻1∧");
  e.wire("电阻1∨", std::string(part) + "∧");
  e.wire(std::string(part) + "∨", "电源1∨");
  return e;
}

// A bridge of 10 Ω arms, 电阻箱1 in one, 电灯1 between their middles: lit
// either way round at the box's ends, dark about 10 Ω, where its voltage
// turns round.
Experiment lamp_across_a_bridge() {
  Experiment e = bridge("电阻箱", 10);
  e.state.experiment_components.erase(position_named(e.state.experiment_components, "理想电流计1"));
  e.state.experiment_wires.erase(e.state.experiment_wires.size());
  e.state.experiment_wires.erase(e.state.experiment_wires.size());
  e.add("电灯");
  e.wire("电灯1∧", "电阻1∨");
  e.wire("电灯1∨", "电阻箱1∨");
  return e;
}

// The two boxes, 理想电压表1 across 电阻箱1 and 理想电压表2 across 电阻箱2.
Experiment two_boxes_and_voltmeters() {
  Experiment e = two_boxes();
  e.add("压表双");
  e.add("压表双");
  e.named("理想电压表1").word4 = 2;
  e.named("理想电压表2").word4 = 2;
  e.wire("理想电压表1∧", "电阻箱1∧");
  e.wire("理想电压表1∨", "电阻箱1∨");
  e.wire("理想电压表2∧", "电阻箱2∧");
  e.wire("理想电压表2∨", "电阻箱2∨");
  return e;
}

// 12 switches in series before 电灯1, 电灯2 from between 开关5 and 开关6
// to the source: the switches before it and those after are two rows.
Experiment switches_in_series_tapped() {
  Experiment e = switches_in_series(12);
  e.add("电灯");
  e.wire("开关5∨", "电灯2∧");
  e.wire("电灯2∨", "电源1∨");
  return e;
}

// 电源1 (6 V) → 电阻1 (10 Ω), its "∨" on no wire, and a multimeter lying
// apart: on a current range from 电源1∨ to 电阻1∨ it reads 0.6 A, from
// 电阻1∨ to 电源1∨ past its left end.
Experiment resistor_on_the_source_and_multimeter() {
  Experiment e;
  e.add("电源");
  e.add("电阻");
  e.add("多用表");
  e.named("电阻1").resistance = 10.0;
  e.wire("电源1∧", "电阻1∧");
  return e;
}

// 电阻1 (150 Ω) and the multimeter, a probe on each of its posts and on
// each other: the probes' own wires join no posts for the search.
Experiment probes_on_each_other_across_a_resistor() {
  Experiment e;
  e.add("电阻");
  e.add("多用表");
  e.named("电阻1").resistance = 150.0;
  for (const auto& [probe, at] : {std::pair{kProbe1Terminal, std::string_view("电阻1∧")},
                                  std::pair{kProbe2Terminal, std::string_view("电阻1∨")},
                                  std::pair{kProbe2Terminal, kProbe1Terminal}}) {
    WireRecord w;
    w.end_a = std::string(probe);
    w.end_b = std::string(at);
    e.state.experiment_wires.push_back(w);
  }
  return e;
}

// 6 V → 电阻箱1 → 理想电流表1 → 理想电流表2 → 10 Ω → back.
Experiment box_and_two_ammeters() {
  Experiment e = in_series_with_resistor("电阻箱", "电阻箱1", 10);
  e.add("流表双");
  e.state.experiment_wires.erase(e.state.experiment_wires.size());
  e.wire("理想电流表1∨", "理想电流表2∧");
  e.wire("理想电流表2∨", "电源1∨");
  return e;
}

Experiment with_multimeter(Experiment e) {
  e.add("多用表");
  return e;
}

LessonCheck milliamperes(double low, double high) {
  LessonCheck check = reading("多用表1", low / 1000, high / 1000);
  check.dial = MultimeterKind::Current;
  return check;
}

TEST(LessonReach, WarnsOnlyWhereNoBoardTheLocksLeaveMeetsTheTask) {
  const LessonCheck l1_with_l2 = pair(CheckKind::InParallel, "电灯1", "电灯2");
  const LessonCheck ammeter_forward = reading("理想电流表1", 0.1, 3.0);
  const LessonLocks parts_free = locked(false, true, true);
  const Experiment with_box = bridge("电阻箱", 1000);
  const Experiment with_resistor = bridge("电阻", 1000);
  // Balanced at 5 Ω, the needle runs from past its end to zero within one
  // tenth of an ohm, the least step of the box's knobs.
  const Experiment sensitive = bridge("电阻箱", 5);
  const struct {
    const char* lesson;
    std::function<Experiment()> board;
    LessonLocks locks;
    std::vector<LessonCheck> tasks;
    std::vector<std::size_t> out_of_reach;         // the tasks warned as out of reach
    std::vector<std::size_t> never_together = {};  // the tasks warned as never met all at once
    std::vector<std::pair<std::size_t, ReachUndecided>> undecided = {};  // the tasks left unchecked, with why
  } cases[] = {
      // The panel's short of R1 joins its posts: only the values lock guards it.
      {"L1 ∥ (R1 + L2), parts and wires locked",
       [] { return lamp_beside("电阻", "电阻1"); },
       locked(true, true, false),
       {l1_with_l2},
       {}},
      {"L1 ∥ (R1 + L2), all locked",
       [] { return lamp_beside("电阻", "电阻1"); },
       kAllLocked,
       {l1_with_l2},
       {0}},
      // A resistance box's knobs go to 0 Ω under no lock.
      {"L1 ∥ (RB + L2), all locked",
       [] { return lamp_beside("电阻箱", "电阻箱1"); },
       kAllLocked,
       {l1_with_l2},
       {}},
      // An ammeter made ideal is a link.
      {"L1 ∥ (A1 + L2), parts and wires locked",
       lamp_beside_real_ammeter,
       locked(true, true, false),
       {l1_with_l2},
       {}},
      {"L1 ∥ (A1 + L2), all locked", lamp_beside_real_ammeter, kAllLocked, {l1_with_l2}, {0}},
      // The multimeter's probes join it under no lock.
      {"a multimeter apart, wires locked, at least 1 in the circuit",
       multimeter_apart,
       locked(false, true, false),
       {at_least("多用表", 1)},
       {}},
      {"no multimeter, parts and wires locked, at least 1",
       [] { return lamp_and_switch(true); },
       locked(true, true, false),
       {at_least("多用表", 1)},
       {0}},
      // The multimeter's knob and zero screw turn under no lock: its reading is never called out of reach.
      {"the multimeter reading 140-160 ohm, its knob off its mark, all locked",
       ohmmeter_off_its_mark,
       kAllLocked,
       {ohms(140.0, 160.0)},
       {}},
      // A binding post added lies apart, and the probes join it to the source.
      {"no binding post, wires locked, at least 1",
       [] { return lamp_and_switch(true); },
       parts_free,
       {at_least("接线柱", 1)},
       {}},
      // Counts past the parts the pupil can join.
      {"2 lamps, adding locked",
       [] { return two_lamps(false); },
       locked(true, false, false),
       {at_least("电灯", 3)},
       {0}},
      {"2 lamps and one apart, adding locked: it can be wired in",
       [] { return two_lamps(true); },
       locked(true, false, false),
       {at_least("电灯", 3)},
       {}},
      {"2 lamps and one apart, parts and wires locked",
       [] { return two_lamps(true); },
       locked(true, true, false),
       {at_least("电灯", 3)},
       {0}},
      {"2 lamps, nothing locked", [] { return two_lamps(false); }, {}, {at_least("电灯", 3)}, {}},
      {"2 lamps asked, all locked", [] { return two_lamps(false); }, kAllLocked, {at_least("电灯", 2)}, {}},
      // Lamp, motor and bell tasks: an unwired lamp never lights.
      {"L2 lying unwired lights up, all locked",
       lamp_unwired,
       kAllLocked,
       {one(CheckKind::LampLit, "电灯2")},
       {0}},
      {"L1 lights up, all locked", lamp_unwired, kAllLocked, {one(CheckKind::LampLit, "电灯1")}, {}},
      {"L1 goes dark, all locked", lamp_unwired, kAllLocked, {one(CheckKind::LampDark, "电灯1")}, {}},
      // A reading's range, not only its side of zero.
      {"V1 between 5 V and 6 V where it reads 0 or 3 V",
       divider,
       kAllLocked,
       {reading("理想电压表1", 5.0, 6.0)},
       {0}},
      {"V1 between 2.5 V and 3.5 V", divider, kAllLocked, {reading("理想电压表1", 2.5, 3.5)}, {}},
      // Every place of the slider, not only its ends and middle.
      {"V1 between 1.7 V and 1.9 V off a potentiometer",
       potentiometer,
       kAllLocked,
       {reading("理想电压表1", 1.7, 1.9)},
       {}},
      // Every place of the slider, each task a search of its own.
      {"Ohm's law, A1 0.05 A to 0.08 A", ohms_law, kAllLocked, {reading("理想电流表1", 0.05, 0.08)}, {0}},
      {"Ohm's law, V1 4 V to 5 V: past its 3 V post",
       ohms_law,
       kAllLocked,
       {reading("理想电压表1", 4.0, 5.0)},
       {0}},
      {"Ohm's law, V1 0.5 V to 0.8 V", ohms_law, kAllLocked, {reading("理想电压表1", 0.5, 0.8)}, {0}},
      {"Ohm's law, V1 2.9 V to 3.1 V", ohms_law, kAllLocked, {reading("理想电压表1", 2.9, 3.1)}, {}},
      {"Ohm's law, A1 0.29 A to 0.31 A", ohms_law, kAllLocked, {reading("理想电流表1", 0.29, 0.31)}, {}},
      // Switches in other branches across the source change nothing L1 sees.
      {"12 switches, a 6 V lamp burnt",
       [] { return switched_lamps(12); },
       kAllLocked,
       {one(CheckKind::LampBurnt, "电灯1")},
       {0}},
      {"12 switches, L12 lit",
       [] { return switched_lamps(12); },
       kAllLocked,
       {one(CheckKind::LampLit, "电灯12")},
       {}},
      {"12 switches, S7 open",
       [] { return switched_lamps(12); },
       kAllLocked,
       {one(CheckKind::SwitchOpen, "开关7")},
       {}},
      // Past the boards tried: not checked, and said so.
      {"12 switches on a 1 ohm source, a 6 V lamp burnt",
       [] { return switched_lamps(12, 1.0); },
       kAllLocked,
       {one(CheckKind::LampBurnt, "电灯1")},
       {},
       {},
       {{0, ReachUndecided::TooManyBoards}}},
      // Several tasks searched at once: the 512 boards each would try alone.
      {"9 switches on a 1 ohm source, L1 lit and L2 lit",
       [] { return switched_lamps(9, 1.0); },
       kAllLocked,
       {one(CheckKind::LampLit, "电灯1"), one(CheckKind::LampLit, "电灯2")},
       {}},
      {"9 switches on a 1 ohm source, L1 burnt, L2 burnt and V1 ... never",
       [] { return switched_lamps(9, 1.0); },
       kAllLocked,
       {one(CheckKind::LampBurnt, "电灯1"), one(CheckKind::LampBurnt, "电灯2"),
        one(CheckKind::LampLit, "电灯3"), one(CheckKind::LampDark, "电灯3")},
       {0, 1},
       {2, 3}},
      // A lamp burnt by one setting stays burnt in the others.
      {"A1 0.25 A to 0.35 A once L1 has burnt",
       lamp_burnt_by_a_switch,
       kAllLocked,
       {reading("理想电流表1", 0.25, 0.35)},
       {}},
      {"A1 0.1 A to 0.15 A", lamp_burnt_by_a_switch, kAllLocked, {reading("理想电流表1", 0.1, 0.15)}, {0}},
      // Deleting a part the task does not name.
      {"L1 in series with L2 once L3 beside L2 is deleted",
       lamp_beside_the_second,
       parts_free,
       {pair(CheckKind::InSeries, "电灯1", "电灯2")},
       {}},
      {"L1 in series with L2, L3 beside L2, all locked",
       lamp_beside_the_second,
       kAllLocked,
       {pair(CheckKind::InSeries, "电灯1", "电灯2")},
       {0}},
      // Deleting parts cannot make a meter across a lamp its series.
      {"V1 across L1 in series with it, wires and values locked",
       voltmeter_across_lamp,
       parts_free,
       {pair(CheckKind::InSeries, "理想电压表1", "电灯1")},
       {0}},
      {"V1 across L1 in parallel with it, wires and values locked",
       voltmeter_across_lamp,
       parts_free,
       {pair(CheckKind::InParallel, "理想电压表1", "电灯1")},
       {}},
      // In the bridge's arm a resistance box under no lock, a resistor under the values lock.
      {"a bridge's galvanometer turned round by a box",
       [&] { return with_box; },
       kAllLocked,
       {galvanometer_turned_round(with_box)},
       {}},
      {"a bridge's galvanometer turned round by a locked resistor",
       [&] { return with_resistor; },
       kAllLocked,
       {galvanometer_turned_round(with_resistor)},
       {0}},
      {"a bridge's galvanometer turned round between two steps of a box",
       [&] { return sensitive; },
       kAllLocked,
       {galvanometer_turned_round(sensitive)},
       {0}},
      // A meter wired the wrong way round shows no reading.
      {"A1 wired backwards, all locked",
       [] { return meters_in_series(true); },
       kAllLocked,
       {ammeter_forward},
       {0}},
      {"A1 wired forwards", [] { return meters_in_series(false); }, kAllLocked, {ammeter_forward}, {}},
      // The source can still be turned round.
      // With the parameters free, the values as they stand: a board met is one
      // the pupil makes.
      {"S1 open and L1, parameters free, L1 lit",
       [] { return lamp_and_switch(false); },
       locked(true, true, false),
       {one(CheckKind::LampLit, "电灯1")},
       {}},
      // The panel sets any value: met on no board with the values as they
      // stand, not checked, and said so.
      {"A1 wired backwards, parameters free",
       [] { return meters_in_series(true); },
       locked(true, true, false),
       {ammeter_forward},
       {},
       {},
       {{0, ReachUndecided::ParametersFree}}},
      {"A1 wired backwards, wires free",
       [] { return meters_in_series(true); },
       locked(true, false, true),
       {ammeter_forward},
       {}},
      // An open switch leaves the meter outside the solved circuit: its needle stands on zero.
      {"A1 wired backwards, a range from zero",
       [] { return meters_in_series(true); },
       kAllLocked,
       {reading("理想电流表1", 0.0, 3.0)},
       {}},
      {"a galvanometer wired backwards, read forwards",
       [] { return meters_in_series(true); },
       kAllLocked,
       {reading("理想电流计1", 0.001, 0.003)},
       {0}},
      // The lamp's current presses the needle far past the galvanometer's scale.
      {"a galvanometer wired backwards, read backwards",
       [] { return meters_in_series(true); },
       kAllLocked,
       {reading("理想电流计1", -0.003, -0.001)},
       {0}},
      // A resistance box's value searched: 6 V across 100 Ω and 0 to 9999.9 Ω.
      {"6 V, a box and 100 Ω, A1 0.29 A to 0.31 A",
       [] { return in_series_with_resistor("电阻箱", "电阻箱1", 100); },
       kAllLocked,
       {reading("理想电流表1", 0.29, 0.31)},
       {0}},
      // The box may be deleted, leaving nothing to set; a multimeter the
      // pupil adds joins the 100 Ω's posts on a current range, or drives
      // its own current on five resistance ranges, each way round: more
      // boards than are tried.
      {"6 V, a box and 100 Ω, parts free, A1 0.29 A to 0.31 A",
       [] { return in_series_with_resistor("电阻箱", "电阻箱1", 100); },
       parts_free,
       {reading("理想电流表1", 0.29, 0.31)},
       {},
       {},
       {{0, ReachUndecided::TooManyBoards}}},
      {"6 V, a box and 100 Ω, A1 0.0401 A to 0.0402 A",
       [] { return in_series_with_resistor("电阻箱", "电阻箱1", 100); },
       kAllLocked,
       {reading("理想电流表1", 0.0401, 0.0402)},
       {}},
      {"6 V, a box and 100 Ω, A1 0.1 mA to 0.5 mA: past 9999.9 Ω",
       [] { return in_series_with_resistor("电阻箱", "电阻箱1", 100); },
       kAllLocked,
       {reading("理想电流表1", 0.0001, 0.0005)},
       {0}},
      // A lamp burnt at one end of the box's values leaves no order to search.
      {"6 V, a box and a 3 V lamp, A1 0.3 A to 0.4 A",
       box_and_lamp,
       kAllLocked,
       {reading("理想电流表1", 0.3, 0.4)},
       {},
       {},
       {{0, ReachUndecided::LampBurnsAlongValue}}},
      // A test bench's clips slide under every lock: together they hold no wire.
      {"6 V, a bench and 10 Ω, A1 0.59 A to 0.6 A",
       [] { return in_series_with_resistor("电阻测试", "电阻测试1", 10); },
       kAllLocked,
       {reading("理想电流表1", 0.59, 0.6)},
       {}},
      {"6 V, a bench and 10 Ω, A1 0.01 A to 0.02 A",
       [] { return in_series_with_resistor("电阻测试", "电阻测试1", 10); },
       kAllLocked,
       {reading("理想电流表1", 0.01, 0.02)},
       {0}},
      // The multimeter's probes go over every pair of posts, on every range of its dial.
      {"the multimeter reading 1000-1100 ohm, 150 ohm and 300 ohm on the board, all locked",
       two_resistors_and_multimeter,
       kAllLocked,
       {ohms(1000.0, 1100.0)},
       {0}},
      {"the multimeter reading 140-160 ohm and 290-310 ohm, on one needle",
       two_resistors_and_multimeter,
       kAllLocked,
       {ohms(140.0, 160.0), ohms(290.0, 310.0)},
       {},
       {0, 1}},
      {"L1 burnt, a multimeter lying apart",
       multimeter_apart,
       kAllLocked,
       {one(CheckKind::LampBurnt, "电灯1")},
       {0}},
      {"L1 dark, a multimeter lying apart: its probes short the switch or the source",
       multimeter_apart,
       kAllLocked,
       {one(CheckKind::LampDark, "电灯1")},
       {}},
      // A current range the box's value carries past the lower ranges' ends:
      // read on the range that shows it.
      {"a box on the source's post, a multimeter apart, 5-6 mA",
       box_on_the_source_and_multimeter,
       kAllLocked,
       {milliamperes(5.0, 6.0)},
       {}},
      {"a box on the source's post, a multimeter apart, 0.1-0.5 mA: past 9999.9 ohm",
       box_on_the_source_and_multimeter,
       kAllLocked,
       {milliamperes(0.1, 0.5)},
       {0}},
      // A resistance range's battery drives a current through what the
      // probes touch: 1.5 V on the x1 range lights a 1.5 V lamp.
      {"a 1.5 V lamp and a multimeter, no source, L1 lit",
       [] { return lamp_of_volts_and_multimeter(1.5); },
       kAllLocked,
       {one(CheckKind::LampLit, "电灯1")},
       {}},
      {"a 6 V lamp and a multimeter, no source, L1 lit",
       [] { return lamp_of_volts_and_multimeter(6.0); },
       kAllLocked,
       {one(CheckKind::LampLit, "电灯1")},
       {0}},
      {"a 0.3 V lamp and a multimeter, no source, L1 burnt",
       [] { return lamp_of_volts_and_multimeter(0.3); },
       kAllLocked,
       {one(CheckKind::LampBurnt, "电灯1")},
       {}},
      {"a 6 V lamp and a multimeter, no source, L1 burnt",
       [] { return lamp_of_volts_and_multimeter(6.0); },
       kAllLocked,
       {one(CheckKind::LampBurnt, "电灯1")},
       {0}},
      // The battery has a side: the probes go both ways round.
      {"a motor and a multimeter, no source, M1 clockwise",
       [] { return multimeter_beside("电动机"); },
       kAllLocked,
       {one(CheckKind::MotorClockwise, "电动机1")},
       {}},
      {"a motor and a multimeter, no source, M1 anticlockwise",
       [] { return multimeter_beside("电动机"); },
       kAllLocked,
       {one(CheckKind::MotorAnticlockwise, "电动机1")},
       {}},
      // No battery of the multimeter drives enough through a bell to ring it.
      {"a bell and a multimeter, no source, HA1 ringing",
       [] { return multimeter_beside("电铃"); },
       kAllLocked,
       {one(CheckKind::BellRinging, "电铃1")},
       {0}},
      // A lamp, bell or motor along a value, searched by the voltage across it.
      {"6 V, a box, 100 ohm and L1, L1 lit",
       [] { return behind_a_value("电阻箱", "电灯", "电灯1", 100); },
       kAllLocked,
       {one(CheckKind::LampLit, "电灯1")},
       {0}},
      {"6 V, a box, 1 ohm and L1, L1 lit",
       [] { return behind_a_value("电阻箱", "电灯", "电灯1", 1); },
       kAllLocked,
       {one(CheckKind::LampLit, "电灯1")},
       {}},
      {"6 V, a box, 1 ohm and L1, L1 dark",
       [] { return behind_a_value("电阻箱", "电灯", "电灯1", 1); },
       kAllLocked,
       {one(CheckKind::LampDark, "电灯1")},
       {}},
      {"6 V, a box, 1 ohm and a 3 V L1, L1 burnt",
       [] {
         Experiment e = behind_a_value("电阻箱", "电灯", "电灯1", 1);
         e.named("电灯1").word14 = 3.0;
         return e;
       },
       kAllLocked,
       {one(CheckKind::LampBurnt, "电灯1")},
       {}},
      {"6 V, a bench, 100 ohm and L1, L1 lit",
       [] { return behind_a_value("电阻测试", "电灯", "电灯1", 100); },
       kAllLocked,
       {one(CheckKind::LampLit, "电灯1")},
       {0}},
      {"6 V, a bench, 100 ohm and HA1, HA1 ringing",
       [] { return behind_a_value("电阻测试", "电铃", "电铃1", 100); },
       kAllLocked,
       {one(CheckKind::BellRinging, "电铃1")},
       {0}},
      {"6 V, a box, 1 ohm and HA1, HA1 ringing",
       [] { return behind_a_value("电阻箱", "电铃", "电铃1", 1); },
       kAllLocked,
       {one(CheckKind::BellRinging, "电铃1")},
       {}},
      {"6 V, a box, 1 ohm and M1 by its up post, M1 clockwise",
       [] { return behind_a_value("电阻箱", "电动机", "电动机1", 1); },
       kAllLocked,
       {one(CheckKind::MotorClockwise, "电动机1")},
       {}},
      {"6 V, a box, 1 ohm and M1 by its up post, M1 anticlockwise",
       [] { return behind_a_value("电阻箱", "电动机", "电动机1", 1); },
       kAllLocked,
       {one(CheckKind::MotorAnticlockwise, "电动机1")},
       {0}},
      // Dark only where the voltage turns round, between the box's ends: not
      // searched by its size.
      {"a lamp across a bridge of a box, L1 dark",
       lamp_across_a_bridge,
       kAllLocked,
       {one(CheckKind::LampDark, "电灯1")},
       {},
       {},
       {{0, ReachUndecided::AlongValue}}},
      // Two boxes, each searched by its ends and halving within the other's.
      {"6 V, two boxes and 100 Ω, A1 0.29 A to 0.31 A",
       two_boxes,
       kAllLocked,
       {reading("理想电流表1", 0.29, 0.31)},
       {0}},
      {"6 V, two boxes and 100 Ω, A1 0.0401 A to 0.0402 A",
       two_boxes,
       kAllLocked,
       {reading("理想电流表1", 0.0401, 0.0402)},
       {}},
      // A slider with one half in the circuit, searched as a box is.
      {"Ohm's law and two switches more, A1 0.05 A to 0.08 A",
       [] { return ohms_law_with_switches(true); },
       kAllLocked,
       {reading("理想电流表1", 0.05, 0.08)},
       {0}},
      {"Ohm's law and two switches more, A1 0.29 A to 0.31 A",
       [] { return ohms_law_with_switches(true); },
       kAllLocked,
       {reading("理想电流表1", 0.29, 0.31)},
       {}},
      {"Ohm's law and a switch more, V1 at 3 V and A1 at 0.1 A",
       [] { return ohms_law_with_switches(false); },
       kAllLocked,
       {reading("理想电压表1", 2.9, 3.1), reading("理想电流表1", 0.1, 0.15)},
       {},
       {0, 1}},
      {"Ohm's law and a switch more, V1 at 3 V and A1 at 0.3 A",
       [] { return ohms_law_with_switches(false); },
       kAllLocked,
       {reading("理想电压表1", 2.9, 3.1), reading("理想电流表1", 0.29, 0.31)},
       {}},
      // A switch a task names is thrown alone, out of its row.
      {"12 switches in series, S5 open and S6 closed",
       [] { return switches_in_series(12); },
       kAllLocked,
       {one(CheckKind::SwitchOpen, "开关5"), one(CheckKind::SwitchClosed, "开关6")},
       {}},
      // A lamp joined between two switches parts their rows.
      {"12 switches in series, L2 tapped after S5, L2 lit and L1 dark",
       switches_in_series_tapped,
       kAllLocked,
       {one(CheckKind::LampLit, "电灯2"), one(CheckKind::LampDark, "电灯1")},
       {}},
      // The probes both ways round on a current range a task reads.
      {"a resistor on the source's post, a multimeter apart, 0.5-0.7 A",
       resistor_on_the_source_and_multimeter,
       kAllLocked,
       {milliamperes(500.0, 700.0)},
       {}},
      {"the probes on each other and across 150 ohm, 140-160 ohm",
       probes_on_each_other_across_a_resistor,
       kAllLocked,
       {ohms(140.0, 160.0)},
       {}},
      // A reading of two meters at once need not follow a value in order.
      {"a box and two ammeters in a row, A1 and A2 0.29-0.31 A",
       box_and_two_ammeters,
       kAllLocked,
       {[] {
         LessonCheck both = reading("理想电流表1", 0.29, 0.31);
         both.more_parts = {"理想电流表2"};
         return both;
       }()},
       {},
       {},
       {{0, ReachUndecided::AlongValue}}},
      // Switches in a row with nothing joined between them act as one.
      {"10 switches in series, L1 burnt",
       [] { return switches_in_series(10); },
       kAllLocked,
       {one(CheckKind::LampBurnt, "电灯1")},
       {0}},
      {"12 switches in series, L1 burnt",
       [] { return switches_in_series(12); },
       kAllLocked,
       {one(CheckKind::LampBurnt, "电灯1")},
       {0}},
      {"12 switches in series, L1 lit and S5 open never together",
       [] { return switches_in_series(12); },
       kAllLocked,
       {one(CheckKind::LampLit, "电灯1"), one(CheckKind::SwitchOpen, "开关5")},
       {},
       {0, 1}},
      // A source with resistance inside shares its voltage among the sections;
      // a switch across an ideal source leaves it none.
      {"a 1 ohm source, a second lamp switched across it, A1 0.45 A to 0.53 A",
       [] { return second_lamp_switched_across(1.0); },
       kAllLocked,
       {reading("理想电流表1", 0.45, 0.53)},
       {}},
      {"an ideal source, a second lamp switched across it, A1 0.45 A to 0.53 A",
       [] { return second_lamp_switched_across(0.0); },
       kAllLocked,
       {reading("理想电流表1", 0.45, 0.53)},
       {0}},
      {"a switch that shorts an ideal source, L1 dark",
       switch_across_source,
       kAllLocked,
       {one(CheckKind::LampDark, "电灯1")},
       {}},
      // Tasks that all-done needs at once.
      {"S1 closed and S1 open, all locked",
       [] { return lamp_and_switch(true); },
       kAllLocked,
       {one(CheckKind::SwitchClosed, "开关1"), one(CheckKind::LampLit, "电灯1"),
        one(CheckKind::SwitchOpen, "开关1")},
       {},
       {0, 2}},
      {"S1 closed and S1 open, nothing locked",
       [] { return lamp_and_switch(true); },
       {},
       {one(CheckKind::SwitchClosed, "开关1"), one(CheckKind::SwitchOpen, "开关1")},
       {},
       {0, 1}},
      {"S1 closed and L1 lit, all locked",
       [] { return lamp_and_switch(true); },
       kAllLocked,
       {one(CheckKind::SwitchClosed, "开关1"), one(CheckKind::LampLit, "电灯1")},
       {}},
      {"Ohm's law, V1 at 3 V and A1 at 0.1 A",
       ohms_law,
       kAllLocked,
       {reading("理想电压表1", 2.9, 3.1), reading("理想电流表1", 0.1, 0.15)},
       {},
       {0, 1}},
      {"Ohm's law, V1 at 3 V and A1 at 0.3 A",
       ohms_law,
       kAllLocked,
       {reading("理想电压表1", 2.9, 3.1), reading("理想电流表1", 0.29, 0.31)},
       {}},
      // A multimeter beside it: its probes on any two of seven nets, each
      // way round on five resistance ranges, with S1 and every step of the
      // slider (whose free end the probes may join), make more boards than
      // are tried: the first few are tried for a board that meets the task
      // (A1 0.5-0.6 A is), and a task met on none of them is not checked,
      // and said so. (Trying every setting, V1 7-8 V
      // and A1 0.61-0.62 A stay out of reach; A1 0.05-0.09 A is met on a
      // resistance range across S1 open, and A1 0.5 A with V1 1-2 V on a
      // current range past R1.)
      {"Ohm's law and a multimeter, V1 7-8 V",
       [] { return with_multimeter(ohms_law()); },
       kAllLocked,
       {reading("理想电压表1", 7.0, 8.0)},
       {},
       {},
       {{0, ReachUndecided::TooManyBoards}}},
      {"Ohm's law and a multimeter, A1 0.05-0.09 A",
       [] { return with_multimeter(ohms_law()); },
       kAllLocked,
       {reading("理想电流表1", 0.05, 0.09)},
       {},
       {},
       {{0, ReachUndecided::TooManyBoards}}},
      {"Ohm's law and a multimeter, A1 0.5-0.6 A with V1 1-2 V",
       [] { return with_multimeter(ohms_law()); },
       kAllLocked,
       {reading("理想电流表1", 0.5, 0.6), reading("理想电压表1", 1.0, 2.0)},
       {},
       {},
       {{1, ReachUndecided::TooManyBoards}}},
      {"Ohm's law, A1 0.61-0.62 A", ohms_law, kAllLocked, {reading("理想电流表1", 0.61, 0.62)}, {0}},
      {"Ohm's law, V1 7-8 V", ohms_law, kAllLocked, {reading("理想电压表1", 7.0, 8.0)}, {0}},
      {"Ohm's law, A1 0.5-0.6 A with V1 1-2 V",
       ohms_law,
       kAllLocked,
       {reading("理想电流表1", 0.5, 0.6), reading("理想电压表1", 1.0, 2.0)},
       {},
       {0, 1}},
      // Two boxes each with its own task: each searched within the other's
      // alone, but two tasks along two values are not: not checked together.
      {"6 V, two boxes and 100 ohm, V1 over RB1 and V2 over RB2 at least 5 V",
       two_boxes_and_voltmeters,
       kAllLocked,
       {reading("理想电压表1", 5.0, 6.0), reading("理想电压表2", 5.0, 6.0)},
       {},
       {},
       {{0, ReachUndecided::Together}, {1, ReachUndecided::Together}}},
      {"Ohm's law, V1 at 3 V, A1 0.05 A to 0.08 A out of reach",
       ohms_law,
       kAllLocked,
       {reading("理想电压表1", 2.9, 3.1), reading("理想电流表1", 0.05, 0.08)},
       {1}},
  };
  for (const auto& c : cases) {
    const Experiment e = c.board();
    std::vector<LessonTask> tasks;
    for (const LessonCheck& check : c.tasks) tasks.push_back({std::to_string(tasks.size()), check});
    const auto texts = [](const std::vector<std::size_t>& numbers) {
      std::vector<std::string> texts;
      for (const std::size_t n : numbers) texts.push_back(std::to_string(n));
      return texts;
    };
    const TasksReach reach = tasks_reach(e.state, c.locks, tasks);
    EXPECT_EQ(reach.out_of_reach, texts(c.out_of_reach)) << c.lesson;
    EXPECT_EQ(reach.never_together, texts(c.never_together)) << c.lesson;
    std::vector<UndecidedTask> undecided;
    for (const auto& [n, why] : c.undecided) undecided.push_back({std::to_string(n), why});
    EXPECT_EQ(reach.undecided, undecided) << c.lesson;
  }
}

// Each task is searched on its own: what is said of one never follows from
// the tasks before it.
TEST(LessonReach, NamesTheTasksOutOfReachInOrderWhateverTheirOrder) {
  const Experiment e = ohms_law();
  std::vector<LessonTask> tasks{
      {"A1 0.05-0.08", reading("理想电流表1", 0.05, 0.08)},
      {"V1 3", reading("理想电压表1", 2.9, 3.1)},
      {"V1 4-5", reading("理想电压表1", 4.0, 5.0)},
      {"V1 0.5-0.8", reading("理想电压表1", 0.5, 0.8)},
  };
  EXPECT_EQ(tasks_reach(e.state, kAllLocked, tasks).out_of_reach,
            (std::vector<std::string>{"A1 0.05-0.08", "V1 4-5", "V1 0.5-0.8"}));
  std::ranges::reverse(tasks);
  EXPECT_EQ(tasks_reach(e.state, kAllLocked, tasks).out_of_reach,
            (std::vector<std::string>{"V1 0.5-0.8", "V1 4-5", "A1 0.05-0.08"}));
  const Experiment lamps = two_lamps(false);
  EXPECT_TRUE(tasks_reach(lamps.state, {}, {{"三盏灯", at_least("电灯", 3)}}).out_of_reach.empty());
}

// Following the circuit says what trying every setting says, on boards
// small enough to try every setting of: switches in a row, a slider with one
// half in the circuit, the multimeter's ranges; each task alone, and all of
// them within reach together.
TEST(LessonReach, FollowingTheCircuitSaysWhatEverySettingSays) {
  Experiment ohmmeter;
  ohmmeter.add("电阻");
  ohmmeter.add("多用表");
  ohmmeter.named("电阻1").resistance = 150.0;
  LessonCheck volts = reading("多用表1", 1.0, 2.0);
  volts.dial = MultimeterKind::Voltage;
  const struct {
    const char* lesson;
    Experiment board;
    std::vector<LessonCheck> tasks;
  } cases[] = {
      {"8 switches in a row",
       switches_in_series(8),
       {one(CheckKind::LampLit, "电灯1"), one(CheckKind::LampBurnt, "电灯1"),
        one(CheckKind::LampDark, "电灯1"), one(CheckKind::SwitchOpen, "开关5")}},
      {"Ohm's law",
       ohms_law(),
       {reading("理想电压表1", 2.9, 3.1), reading("理想电流表1", 0.1, 0.15),
        reading("理想电流表1", 0.05, 0.08), reading("理想电压表1", 0.5, 0.8)}},
      {"Ohm's law and a switch more, each alone",
       ohms_law_with_switches(false),
       {reading("理想电流表1", 0.05, 0.08)}},
      {"a multimeter and 150 ohm",
       ohmmeter,
       {ohms(140.0, 160.0), ohms(1000.0, 1100.0), ohms(0.0, 1.0), volts}},
  };
  constexpr std::size_t kEvery = 100000;
  for (const auto& c : cases) {
    std::vector<LessonTask> tasks;
    std::vector<std::string> out_of_reach;
    std::vector<LessonCheck> within;
    for (const LessonCheck& check : c.tasks) {
      tasks.push_back({std::to_string(tasks.size()), check});
      if (met_on_some_setting(c.board.state, std::span(&check, 1), kEvery) == true)
        within.push_back(check);
      else
        out_of_reach.push_back(tasks.back().text);
    }
    const TasksReach reach = tasks_reach(c.board.state, kAllLocked, tasks);
    EXPECT_EQ(reach.out_of_reach, out_of_reach) << c.lesson;
    EXPECT_EQ(reach.never_together.empty(),
              within.size() < 2 || met_on_some_setting(c.board.state, within, kEvery) == true)
        << c.lesson;
    EXPECT_TRUE(reach.undecided.empty()) << c.lesson;
    EXPECT_FALSE(reach.out_of_reach.empty() && reach.never_together.empty()) << c.lesson;
  }
}

}  // namespace
}  // namespace test
}  // namespace amp
