#include "compute/loads.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "compute/component_links.h"
#include "compute/component_table.h"
#include "model/numbers.h"
#include "model/part_values.h"
#include "model/type_keys.h"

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
// A turning motor's direction (word 5), by where the current enters it.
constexpr int kMotorEntersUp = 1;
constexpr int kMotorEntersDown = 2;

// What the load update does with a component, by its kind.
enum class Load { None, Lamp, Bell, Motor, Flask, Ammeter, Voltmeter };
struct LoadRow {
  Kind kind;
  Load load;
};
constexpr std::array<LoadRow, kKindCount> kLoads{{
    {Kind::PowerSource, Load::None},
    {Kind::Switch, Load::None},
    {Kind::Lamp, Load::Lamp},
    {Kind::Resistor, Load::None},
    {Kind::Rheostat, Load::None},
    {Kind::Motor, Load::Motor},
    {Kind::TwoRangeAmmeter, Load::Ammeter},
    {Kind::Ammeter, Load::Ammeter},
    {Kind::TwoRangeVoltmeter, Load::Voltmeter},
    {Kind::Voltmeter, Load::Voltmeter},
    {Kind::Galvanometer, Load::Ammeter},
    {Kind::ResistanceBox, Load::None},
    {Kind::Multimeter, Load::None},
    {Kind::DoubleThrowSwitch, Load::None},
    {Kind::Bell, Load::Bell},
    {Kind::Diode, Load::None},
    {Kind::BindingPost, Load::None},
    {Kind::TemperatureLamp, Load::Lamp},
    {Kind::TestBench, Load::None},
    {Kind::Flask, Load::Flask},
}};
static_assert(rows_in_kind_order(kLoads));

// Whether the load update does anything with a component, by kind (Kind::None last).
constexpr std::array<bool, kKindCount + 1> kHasLoad = [] {
  std::array<bool, kKindCount + 1> has{};
  for (const LoadRow& row : kLoads) has[kind_index(row.kind)] = row.load != Load::None;
  return has;
}();

bool has_load(Kind kind) { return kHasLoad[kind_index(kind)]; }

// The kinds the load update does anything with, as a set (kind_bit).
constexpr std::uint32_t kLoadKinds = [] {
  std::uint32_t kinds = 0;
  for (const LoadRow& row : kLoads)
    if (row.load != Load::None) kinds |= kind_bit(row.kind);
  return kinds;
}();

// Sets the words of one load from the potentials and current it was given
// (all 0 for a component outside the solved circuit). `catalog` is the
// catalog of `components`.
void apply_load(OneBased<ComponentRecord>& components, const ComponentCatalog& catalog, int index, double up,
                double down, double current, bool in_circuit) {
  const std::size_t position = static_cast<std::size_t>(index);
  ComponentRecord& c = components.at(position);
  const Kind kind = catalog.kind(position);
  if (kind == Kind::None) return;
  switch (kLoads[kind_index(kind)].load) {
    case Load::None:
      break;
    case Load::Lamp:
      c.word4 = lamp_brightness_class(c.word14, up, down, c.word4);
      // A temperature-dependent lamp that is dark, burnt or out of the circuit cools down.
      if (kind == Kind::TemperatureLamp && (!in_circuit || c.word4 == 0 || c.word4 == kLampBurnt))
        c.resistance = c.word16;
      break;
    case Load::Bell:
      update_bell(index, components, up, down);
      break;
    case Load::Motor:
      update_motor(index, components, up, down);
      break;
    case Load::Flask:
      c.current = current;
      if (approx_zero(c.current))
        switch_off_flask(c);
      else
        c.word4 = 1;
      break;
    case Load::Ammeter:
      if (catalog.has_fact(position, kGeneralMeterPart)) c.current = current;
      break;
    case Load::Voltmeter:
      if (catalog.has_fact(position, kGeneralMeterPart)) c.voltage = up - down;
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
  motor.word5 = d > kTolerance ? kMotorEntersUp : kMotorEntersDown;
}

void switch_off_flask(ComponentRecord& flask) {
  flask.word14 = 0.0;
  flask.word4 = 0;
  flask.word16 = kRoomTemperature;
}

PartShows part_shows(const ComponentRecord& part) {
  const bool on = part.word4 == 1;
  switch (part.kind) {
    case Kind::Motor:
      if (part.word4 != 0 && part.word5 == kMotorEntersUp) return PartShows::MotorClockwise;
      if (part.word4 != 0 && part.word5 == kMotorEntersDown) return PartShows::MotorAnticlockwise;
      return PartShows::MotorStopped;
    case Kind::Bell:
      return on ? PartShows::BellRinging : PartShows::BellSilent;
    case Kind::Diode: {
      return state_link_row(Kind::Diode, part.word4) != nullptr ? PartShows::DiodeConducting
                                                                 : PartShows::DiodeBlocking;
    }
    case Kind::Flask:
      return on ? PartShows::FlaskHeating : PartShows::FlaskOff;
    case Kind::PowerSource:
    case Kind::Switch:
    case Kind::Lamp:
    case Kind::Resistor:
    case Kind::Rheostat:
    case Kind::TwoRangeAmmeter:
    case Kind::Ammeter:
    case Kind::TwoRangeVoltmeter:
    case Kind::Voltmeter:
    case Kind::Galvanometer:
    case Kind::ResistanceBox:
    case Kind::Multimeter:
    case Kind::DoubleThrowSwitch:
    case Kind::BindingPost:
    case Kind::TemperatureLamp:
    case Kind::TestBench:
    case Kind::None:
      break;
  }
  return PartShows::Nothing;
}

void update_loads(const ElementResults& results, OneBased<ComponentRecord>& components) {
  update_loads(results, {}, components, ComponentTable(components));
}

void update_loads(const ElementResults& results, const FoundComponents& found,
                  OneBased<ComponentRecord>& components, const ComponentTable& table) {
  if (results.empty()) return;
  const ComponentCatalog& catalog = table.catalog();
  // The catalog describes `components`, so its positions index them;
  // held locally, as the load calls could otherwise change what the
  // compiler sees of the lists.
  const std::span<const Kind> kinds = catalog.kinds();
  if (kinds.size() != components.size()) index_out_of_range(kinds.size(), components.size());
  ComponentRecord* const records = components.empty() ? nullptr : &components.at(1);
  // Every component of a result is in the circuit. The loads among them
  // then take their words from their results in the same order, which
  // reads no mark: a loop of its own, which most circuits, having no load,
  // skip, leaves the marking a loop without calls.
  table.for_each_result_component<kAnyKind>(
      results, found, [&](const ElementResult&, std::size_t i) { records[i - 1].in_circuit = 1; });
  if ((catalog.kinds_present() & kLoadKinds) == 0) return;
  table.for_each_result_component<kLoadKinds>(results, found, [&](const ElementResult& r, std::size_t i) {
    if (has_load(kinds[i - 1]))
      apply_load(components, catalog, static_cast<int>(i), r.potential_up, r.potential_down, r.current, true);
  });
  // The loads outside the solved circuit, kind by kind: each load's words
  // follow from its own component only.
  for (const LoadRow& row : kLoads) {
    if (row.load == Load::None) continue;
    for (const std::size_t i : catalog.positions(row.kind))
      if (components.at(i).in_circuit != 1)
        apply_load(components, catalog, static_cast<int>(i), 0.0, 0.0, 0.0, false);
  }
}

}  // namespace amp
