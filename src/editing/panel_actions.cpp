/*
 * Finds what a press on a settings panel field does by searching a table for the first row that
 * fits the field, the kind and word 4. It works from the view that fill_settings_panel has made,
 * so the view must belong to the same component and be up to date: its enabled flags and icon can
 * stop a press before or after the search. Nothing is changed here; the caller receives a
 * PanelAction to carry out.
 */
#include "editing/panel_actions.h"

#include <climits>

#include "model/type_keys.h"

namespace amp {
namespace {

using K = PanelActionKind;
using D = DialogKind;

// One candidate answer. Rows for Kind::None accept any kind, so within a PanelRow they have to
// stand after the rows for particular kinds, or they would answer for them.
struct PanelActionRow {
  PanelRow row;
  Kind kind;      // Kind::None: any kind
  int state_min;  // word 4 range
  int state_max;
  bool needs_tick;  // only while the hidden parameters are shown
  PanelAction action;
};

// The range test includes both bounds, so kLow to kHigh takes every value of word 4.
constexpr int kLow = INT_MIN;
constexpr int kHigh = INT_MAX;

// Searched in order; the first row that fits decides.
constexpr PanelActionRow kPanelActions[] = {
    {PanelRow::Voltage, Kind::PowerSource, kLow, 0, true, {K::OpenDialog, D::SourceVoltage}},
    {PanelRow::Voltage, Kind::PowerSource, 1, 4, false, {K::OpenDialog, D::DryCells}},
    {PanelRow::Voltage, Kind::PowerSource, 5, kHigh, false, {K::OpenDialog, D::StorageCells}},
    {PanelRow::Voltage, Kind::Diode, kLow, kHigh, false, {K::OpenDialog, D::DiodeColour}},
    {PanelRow::Voltage, Kind::TestBench, kLow, kHigh, false, {K::OpenDialog, D::WireMetal}},
    {PanelRow::Resistance, Kind::ResistanceBox, kLow, kHigh, true, {K::ResistanceBoxWindow}},
    {PanelRow::Resistance, Kind::Galvanometer, kLow, kHigh, true, {K::OpenDialog, D::GalvanometerResistance}},
    {PanelRow::Resistance, Kind::Ammeter, kLow, kHigh, true, {K::OpenDialog, D::AmmeterResistance}},
    {PanelRow::Resistance, Kind::TwoRangeAmmeter, kLow, kHigh, true, {K::OpenDialog, D::AmmeterResistance}},
    {PanelRow::Resistance, Kind::Voltmeter, kLow, kHigh, true, {K::OpenDialog, D::VoltmeterResistance}},
    {PanelRow::Resistance,
     Kind::TwoRangeVoltmeter,
     kLow,
     kHigh,
     true,
     {K::OpenDialog, D::VoltmeterResistance}},
    {PanelRow::Resistance, Kind::PowerSource, kLow, kHigh, true, {K::OpenDialog, D::SourceResistance}},
    {PanelRow::Resistance, Kind::TemperatureLamp, kLow, kHigh, true, {K::OpenDialog, D::LampBaseResistance}},
    {PanelRow::Resistance, Kind::None, kLow, kHigh, true, {K::OpenDialog, D::Resistance}},
    {PanelRow::Contact, Kind::PowerSource, kLow, kHigh, false, {K::FlipPolarity}},
    {PanelRow::Contact, Kind::Diode, kLow, kHigh, false, {K::FlipPolarity}},
    {PanelRow::Contact, Kind::Lamp, kLow, kHigh, false, {K::OpenDialog, D::State}},
    {PanelRow::Contact, Kind::TemperatureLamp, kLow, kHigh, false, {K::OpenDialog, D::State}},
    {PanelRow::Contact, Kind::Resistor, kLow, kHigh, false, {K::OpenDialog, D::State}},
    // The test bench's and the motor's rows are captioned by what they hold.
    {PanelRow::RatedVoltage, Kind::TestBench, kLow, kHigh, false, {K::OpenDialog, D::WireLength}},
    {PanelRow::RatedVoltage, Kind::None, kLow, kHigh, false, {K::OpenDialog, D::RatedVoltage}},
    {PanelRow::RatedCurrent, Kind::TestBench, kLow, kHigh, false, {K::OpenDialog, D::WireDiameter}},
    {PanelRow::RatedCurrent, Kind::Motor, kLow, kHigh, false, {K::OpenDialog, D::RatedPower}},
    {PanelRow::RatedCurrent, Kind::None, kLow, kHigh, false, {K::OpenDialog, D::RatedCurrent}},
};
// The kinds that every row serves with the rows for any kind (or none).
static_assert(rows_name_every_kind(kPanelActions,
                                   {Kind::Switch, Kind::Rheostat, Kind::Multimeter, Kind::DoubleThrowSwitch,
                                    Kind::Bell, Kind::BindingPost, Kind::Flask}));

}  // namespace

PanelAction panel_row_action(const ComponentRecord& c, const SettingsPanelView& view, PanelRow row) {
  // The panel's own rules come first: the polarity field of a wired power source is disabled, for
  // example, so the press never reaches the FlipPolarity row.
  if (!view.field(row).enabled) return {};
  const Kind kind = c.kind;
  for (const PanelActionRow& entry : kPanelActions) {
    if (entry.row != row) continue;
    // On the Resistance row a Galvanometer stops at its own entry and gets GalvanometerResistance,
    // while a Lamp passes all the named kinds and ends at the Kind::None entry with D::Resistance.
    if (entry.kind != Kind::None && entry.kind != kind) continue;
    // A power source with word 4 at 3 fails the first Voltage row (3 > 0) and takes the second, 1
    // to 4, which opens DryCells; with 5 it goes on to StorageCells.
    if (c.word4 < entry.state_min || c.word4 > entry.state_max) continue;
    // Returning here, not continuing, ends the search at the row that fits, so a later row for any
    // kind cannot answer in its place.
    if (entry.needs_tick && view.icon != PanelIcon::Tick) return {};
    return entry.action;
  }
  // Reached when the field has no row for this kind, such as Contact on a Rheostat.
  return {};
}

}  // namespace amp
