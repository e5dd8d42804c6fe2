#pragma once
// What one run of the computation does with each kind beyond solving it:
// whether its state word starts the run at 0, whether it burns out above its
// rated voltage, whether it conducts one way only (decided by a second solve).
// One row per kind, in Kind order, checked when compiled: a new kind does
// not build without its row.

#include <array>
#include <cstdint>

#include "compute/component_catalog.h"
#include "model/type_keys.h"

namespace amp {

struct KindRun {
  Kind kind;
  bool state_reset;  // word 4 is 0 until the run says otherwise (silent, stopped, blocking)
  bool burns_out;    // burnt beyond 1.2 times its rated voltage
  bool one_way;      // conducts in one direction only
};

inline constexpr std::array<KindRun, kKindCount> kKindRuns{{
    {Kind::PowerSource, false, false, false},
    {Kind::Switch, false, false, false},
    {Kind::Lamp, false, true, false},
    {Kind::Resistor, false, false, false},
    {Kind::Rheostat, false, false, false},
    {Kind::Motor, true, false, false},
    {Kind::TwoRangeAmmeter, false, false, false},
    {Kind::Ammeter, false, false, false},
    {Kind::TwoRangeVoltmeter, false, false, false},
    {Kind::Voltmeter, false, false, false},
    {Kind::Galvanometer, false, false, false},
    {Kind::ResistanceBox, false, false, false},
    {Kind::Multimeter, false, false, false},
    {Kind::DoubleThrowSwitch, false, false, false},
    {Kind::Bell, true, false, false},
    {Kind::Diode, true, false, true},
    {Kind::BindingPost, false, false, false},
    {Kind::TemperatureLamp, false, true, false},
    {Kind::TestBench, false, false, false},
    {Kind::Flask, false, false, false},
}};
static_assert(rows_in_kind_order(kKindRuns));

// The kinds (kind_bit) whose row has `column` set.
constexpr std::uint32_t kinds_where(bool KindRun::*column) {
  std::uint32_t kinds = 0;
  for (const KindRun& row : kKindRuns)
    if (row.*column) kinds |= kind_bit(row.kind);
  return kinds;
}

inline constexpr std::uint32_t kStateResetKinds = kinds_where(&KindRun::state_reset);
inline constexpr std::uint32_t kBurningKinds = kinds_where(&KindRun::burns_out);
inline constexpr std::uint32_t kOneWayKinds = kinds_where(&KindRun::one_way);

// Calls `visit` with the position of every component of the kinds in
// `kinds` (kind_bit), kind by kind, each kind's in list order.
template <typename Visit>
void for_each_of_kinds(const ComponentCatalog& catalog, std::uint32_t kinds, Visit visit) {
  for (std::size_t k = 0; k < kKindCount; ++k)
    if ((kinds & kind_bit(static_cast<Kind>(k))) != 0)
      for (const std::size_t position : catalog.positions(static_cast<Kind>(k))) visit(position);
}

}  // namespace amp
