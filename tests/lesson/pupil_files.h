#pragma once
// A class's saved experiments for the grading tests, a lesson of three
// tasks to mark them against, and the small circuits the lesson tests share.

#include <string>

#include "compute/experiment_fixture.h"
#include "lesson/lesson.h"
#include "model/circuit_file.h"
#include "model/needle_geometry.h"
#include "model/terminals.h"

namespace amp::test {

// 电源1 (6 V) → 开关1 → 电灯1 (10 Ω, 6 V) → back, the switch as given.
inline Experiment lamp_and_switch(bool closed) {
  Experiment e;
  e.add("电源");
  e.add("开关");
  e.add("电灯");
  e.named("开关1").word4 = closed ? 1 : 0;
  e.wire("电源1∧", "开关1∧");
  e.wire("开关1∨", "电灯1∧");
  e.wire("电灯1∨", "电源1∨");
  return e;
}

// The lamp and switch, closed, with a second lamp beside the first by `wires` of its two wires.
inline Experiment lamp_and_switch_and_lamp(int wires) {
  Experiment e = lamp_and_switch(true);
  e.add("电灯");
  if (wires >= 1) e.wire("开关1∨", "电灯2∧");
  if (wires >= 2) e.wire("电灯2∨", "电源1∨");
  return e;
}

// The multimeter zeroed on selector position `selector`, its ohm-adjust
// knob at `knob`: its probes on 电阻1 (5 Ω), or across it in 电源1's (6 V) loop.
inline Experiment multimeter_on(int selector, bool in_source_loop, double knob = kOhmKnobAdjusted) {
  Experiment e;
  if (in_source_loop) e.add("电源");
  e.add("电阻");
  ComponentRecord& m = e.at(e.add("多用表"));
  m.word4 = selector;
  m.word8 = kMultimeterRest;
  m.resistance = knob;
  if (in_source_loop) {
    e.wire("电源1∧", "电阻1∧");
    e.wire("电阻1∨", "电源1∨");
  }
  e.wire(kProbe1Terminal, "电阻1∧");
  e.wire(kProbe2Terminal, "电阻1∨");
  return e;
}

// The same with, for `lamps` 2, a second lamp beside the first: the file's
// bytes under the default key.
inline std::string pupil_file(bool closed, int lamps) {
  Experiment e = lamp_and_switch(closed);
  if (lamps == 2) {
    e.add("电灯");
    e.wire("开关1∨", "电灯2∧");
    e.wire("电灯2∨", "电源1∨");
  }
  return circuit_file_bytes(e.state, Board::Experiment, kDefaultFileKey);
}

// Lamp 电灯1 lit, switch 开关1 closed, at least two lamps; the second
// task's text needs quoting in a table.
inline Lesson three_task_lesson() {
  Lesson lesson;
  lesson.title = "并联电灯";
  lesson.experiment = pupil_file(false, 1);
  lesson.tasks = {{"电灯L1发光", {CheckKind::LampLit, "电灯1", "", 0, 0, "", 0}},
                  {"闭合开关,看\"灯\"", {CheckKind::SwitchClosed, "开关1", "", 0, 0, "", 0}},
                  {"至少两盏灯", {CheckKind::AtLeast, "", "", 0, 0, "电灯", 2}}};
  return lesson;
}

// The table's first line, behind its byte-order mark.
inline constexpr std::string_view kThreeTaskHeader =
    "\xEF\xBB\xBF文件,电灯L1发光,\"闭合开关,看\"\"灯\"\"\",至少两盏灯,完成数\n";

}  // namespace amp::test
