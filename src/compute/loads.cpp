#include "compute/loads.h"

#include <array>
#include <cmath>
#include <string_view>

#include "compute/meter_names.h"
#include "model/numbers.h"

namespace amp {
namespace {

// Upper bounds of the brightness classes: (rated / divisor) × factor, each
// inclusive within the tolerance.
struct ClassBound {
  int brightness;
  double divisor;
  double factor;
};
constexpr std::array<ClassBound, 5> kLampClasses{{
    {0, 4.0, 1.0},
    {1, 4.0, 2.0},
    {2, 4.0, 3.0},
    {3, 1.0, 1.1},
    {4, 1.0, 1.2},
}};

// Motor steps: ticks per picture up to (rated / 3) × factor volts.
struct MotorStep {
  int ticks;
  double factor;
};
constexpr std::array<MotorStep, 2> kMotorSteps{{{6, 1.0}, {3, 2.0}}};
constexpr int kMotorFastTicks = 1;

constexpr double kRoomTemperature = 20.0;

enum class LoadKind { Lamp, Bell, Motor, Flask, Ammeter, Voltmeter };
struct LoadRow {
  std::string_view type_key;
  LoadKind kind;
};
constexpr std::array<LoadRow, 10> kLoadKinds{{
    {"电灯", LoadKind::Lamp},
    {"温变电灯", LoadKind::Lamp},
    {"电铃", LoadKind::Bell},
    {"电动机", LoadKind::Motor},
    {"电热烧瓶", LoadKind::Flask},
    {"流计单", LoadKind::Ammeter},
    {"流表单", LoadKind::Ammeter},
    {"流表双", LoadKind::Ammeter},
    {"压表单", LoadKind::Voltmeter},
    {"压表双", LoadKind::Voltmeter},
}};

const LoadRow* load_row(const ComponentRecord& c) {
  for (const LoadRow& row : kLoadKinds)
    if (c.type_key == row.type_key) return &row;
  return nullptr;
}

// Sets the words of one load from the potentials and current it was given
// (all 0 for a component outside the solved circuit).
void apply_load(OneBased<ComponentRecord>& components, int index, double up, double down, double current,
                bool in_circuit) {
  ComponentRecord& c = components.at(static_cast<std::size_t>(index));
  const LoadRow* row = load_row(c);
  if (row == nullptr) return;
  switch (row->kind) {
    case LoadKind::Lamp:
      c.word4 = lamp_brightness_class(c.word14, up, down, c.word4);
      // A temperature-dependent lamp that is dark, burnt or out of the circuit cools down.
      if (c.type_key == "温变电灯" && (!in_circuit || c.word4 == 0 || c.word4 == kLampBurnt))
        c.resistance = c.word16;
      break;
    case LoadKind::Bell:
      update_bell(index, components, up, down);
      break;
    case LoadKind::Motor:
      update_motor(index, components, up, down);
      break;
    case LoadKind::Flask:
      c.current = current;
      if (approx_zero(c.current))
        switch_off_flask(c);
      else
        c.word4 = 1;
      break;
    case LoadKind::Ammeter:
      if (is_general_meter_name(c.name)) c.current = current;
      break;
    case LoadKind::Voltmeter:
      if (is_general_meter_name(c.name)) c.voltage = up - down;
      break;
  }
}

}  // namespace

int lamp_brightness_class(double rated_voltage, double up, double down, int state) {
  if (state == kLampBurnt || state == kLampShorted) return state;
  const double dv = std::fabs(up - down);
  for (const ClassBound& bound : kLampClasses)
    if (dv - rated_voltage / bound.divisor * bound.factor <= kTolerance) return bound.brightness;
  return kLampBurnt;
}

void update_bell(int index, OneBased<ComponentRecord>& components, double up, double down) {
  ComponentRecord& bell = components.at(static_cast<std::size_t>(index));
  bell.word4 = std::fabs(up - down) - bell.word14 / 3.0 * 2.0 >= -kTolerance ? 1 : 0;
}

void update_motor(int index, OneBased<ComponentRecord>& components, double up, double down) {
  ComponentRecord& motor = components.at(static_cast<std::size_t>(index));
  const double d = up - down;
  const double a = std::fabs(d);
  if (a <= kTolerance) {
    motor.word4 = 0;
    motor.word5 = 0;
    return;
  }
  motor.word4 = kMotorFastTicks;
  for (const MotorStep& step : kMotorSteps)
    if (a - motor.word14 / 3.0 * step.factor <= kTolerance) {
      motor.word4 = step.ticks;
      break;
    }
  motor.word5 = d > kTolerance ? 1 : 2;
}

void switch_off_flask(ComponentRecord& flask) {
  flask.word14 = 0.0;
  flask.word4 = 0;
  flask.word16 = kRoomTemperature;
}

void update_loads(const ElementResults& results, OneBased<ComponentRecord>& components) {
  if (results.empty()) return;
  for (const ElementResult& r : results)
    for (std::size_t i = 1; i <= components.size(); ++i) {
      if (components.at(i).name != r.name) continue;
      components.at(i).in_circuit = 1;
      apply_load(components, static_cast<int>(i), r.potential_up, r.potential_down, r.current, true);
    }
  for (std::size_t i = 1; i <= components.size(); ++i)
    if (components.at(i).in_circuit != 1) apply_load(components, static_cast<int>(i), 0.0, 0.0, 0.0, false);
}

}  // namespace amp
