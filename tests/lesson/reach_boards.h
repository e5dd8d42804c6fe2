#pragma once
// Boards the lessons' reach is tested and measured on: the circuits its
// search follows (switches in a row, values the hand sets, the multimeter's
// probes, the source's sections).

#include <string>
#include <string_view>

#include "pupil_files.h"

namespace amp::test {

// 电灯1 across the source, and beside it a part of `type_key` (its first)
// in series with 电灯2.
inline Experiment lamp_beside(std::string_view type_key, std::string_view part) {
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

inline Experiment multimeter_apart() {
  Experiment e = lamp_and_switch(true);
  e.add("多用表");
  return e;
}

// The Ohm's-law lesson as a teacher finishes it: 电源1 (6 V) → 开关1 →
// 变阻器1 (50 Ω) → 电阻1 (10 Ω) → 理想电流表1 on its 0.6 A post → back,
// 理想电压表1 across 电阻1 on its 3 V post. The current runs 0.1 A to 0.6 A
// as the slider goes, and the voltmeter shows 1 V to 3 V of 1 V to 6 V.
inline Experiment ohms_law() {
  Experiment e;
  e.add("电源");
  e.add("开关");
  e.add("变阻器");
  e.add("电阻");
  e.add("流表双");
  e.add("压表双");
  e.named("变阻器1").word4 = 100;
  e.named("电阻1").resistance = 10.0;
  e.named("理想电流表1").word4 = 1;  // the low post
  e.named("理想电流表1").word12 = 0.6;
  e.named("理想电压表1").word4 = 1;
  e.named("理想电压表1").word14 = 3.0;
  e.wire("电源1∧", "开关1∧");
  e.wire("开关1∨", "变阻器1左∨");
  e.wire("变阻器1左∧", "电阻1∧");
  e.wire("电阻1∨", "理想电流表1∧");
  e.wire("理想电流表1∨", "电源1∨");
  e.wire("理想电压表1∧", "电阻1∧");
  e.wire("理想电压表1∨", "电阻1∨");
  return e;
}

// 电源1 (6 V) → `type_key`'s first part (`part`) → 电阻1 (`ohms`) →
// 理想电流表1 → back: the part's value sets the current, at most 6 V / `ohms`.
inline Experiment in_series_with_resistor(std::string_view type_key, std::string_view part, double ohms) {
  Experiment e;
  e.add("电源");
  e.add(type_key);
  e.add("电阻");
  e.add("流表双");
  e.named("电阻1").resistance = ohms;
  e.wire("电源1∧", std::string(part) + "∧");
  e.wire(std::string(part) + "∨", "电阻1∧");
  e.wire("电阻1∨", "理想电流表1∧");
  e.wire("理想电流表1∨", "电源1∨");
  return e;
}

// 6 V → 电阻箱1 → 电阻箱2 → 100 Ω → 理想电流表1 → back: 0.3 mA to 60 mA.
inline Experiment two_boxes() {
  Experiment e = in_series_with_resistor("电阻箱", "电阻箱1", 100);
  e.add("电阻箱");
  e.state.experiment_wires = {};
  e.wire("电源1∧", "电阻箱1∧");
  e.wire("电阻箱1∨", "电阻箱2∧");
  e.wire("电阻箱2∨", "电阻1∧");
  e.wire("电阻1∨", "理想电流表1∧");
  e.wire("理想电流表1∨", "电源1∨");
  return e;
}

// The Ohm's-law lesson with 开关2 across 电阻1 and, for `both`, 开关3 beside
// 开关1: with 电阻1 in, A1 reads 0.1 A to 0.6 A and V1 ten times as many
// volts; with 电阻1 shorted, V1 reads 0 and A1 0.12 A and more.
inline Experiment ohms_law_with_switches(bool both) {
  Experiment e = ohms_law();
  e.add("开关");
  e.wire("开关2∧", "电阻1∧");
  e.wire("开关2∨", "电阻1∨");
  if (both) {
    e.add("开关");
    e.wire("开关3∧", "开关1∧");
    e.wire("开关3∨", "开关1∨");
  }
  return e;
}

// 电源1 (6 V) → 开关1 … 开关`n` in a row, nothing else joined between them →
// 电灯1 (6 V) → back: closing them all lights 电灯1, which never burns.
inline Experiment switches_in_series(int n) {
  Experiment e;
  e.add("电源");
  std::string from = "电源1∧";
  for (int i = 1; i <= n; ++i) {
    const std::string s = "开关" + std::to_string(i);
    e.add("开关");
    e.wire(from, s + "∧");
    from = s + "∨";
  }
  e.add("电灯");
  e.wire(from, "电灯1∧");
  e.wire("电灯1∨", "电源1∨");
  return e;
}

// 电阻1 (150 Ω) and 电阻2 (300 Ω) lying apart, and a multimeter whose
// probes touch nothing.
inline Experiment two_resistors_and_multimeter() {
  Experiment e;
  e.add("电阻");
  e.add("电阻");
  e.add("多用表");
  e.named("电阻1").resistance = 150.0;
  e.named("电阻2").resistance = 300.0;
  return e;
}

// 电源1 (6 V, `internal` ohms inside) → 理想电流表1 → 电灯1 → back, and
// 开关1 → 电灯2 across the source: with 1 Ω inside, A1 reads 0.55 A alone
// and 0.5 A beside 电灯2.
inline Experiment second_lamp_switched_across(double internal) {
  Experiment e = lamp_beside("开关", "开关1");
  e.named("电源1").resistance = internal;
  e.add("流表双");
  e.state.experiment_wires = {};
  e.wire("电源1∧", "理想电流表1∧");
  e.wire("理想电流表1∨", "电灯1∧");
  e.wire("电灯1∨", "电源1∨");
  e.wire("电源1∧", "开关1∧");
  e.wire("开关1∨", "电灯2∧");
  e.wire("电灯2∨", "电源1∨");
  return e;
}

// 电灯1 across an ideal 电源1, 开关1 across it too: closing it shorts the source.
inline Experiment switch_across_source() {
  Experiment e;
  e.add("电源");
  e.add("电灯");
  e.add("开关");
  e.wire("电源1∧", "电灯1∧");
  e.wire("电灯1∨", "电源1∨");
  e.wire("电源1∧", "开关1∧");
  e.wire("开关1∨", "电源1∨");
  return e;
}

}  // namespace amp::test
