#pragma once
// The multimeter's dial: what its selector measures at each position, where
// its needle stands (the rest angle its zero screw sets, turned by what the
// range measures) and what a pupil reads where it stands. The drawing, the
// screen reader and the lessons' reading tasks all go by these, so what is
// heard and checked is what the dial shows.

#include <array>

#include "model/needle_geometry.h"
#include "model/records.h"

namespace amp {

enum class MultimeterKind { None, Resistance, Voltage, Current };

struct SelectorPosition {
  MultimeterKind kind;
  // Resistance: the centre of the scale in ohms (the range's internal
  // resistance); voltage and current: the full-scale value in volts or amperes.
  double value;
};

inline constexpr std::array<SelectorPosition, 20> kMultimeterSelector{{
    {MultimeterKind::None, 0.0},           {MultimeterKind::Resistance, 200000.0},
    {MultimeterKind::Resistance, 20000.0}, {MultimeterKind::Resistance, 2000.0},
    {MultimeterKind::Resistance, 200.0},   {MultimeterKind::Resistance, 20.0},
    {MultimeterKind::None, 0.0},           {MultimeterKind::None, 0.0},
    {MultimeterKind::None, 0.0},           {MultimeterKind::None, 0.0},
    {MultimeterKind::None, 0.0},           {MultimeterKind::Voltage, 500.0},
    {MultimeterKind::Voltage, 250.0},      {MultimeterKind::Voltage, 50.0},
    {MultimeterKind::Voltage, 10.0},       {MultimeterKind::Voltage, 2.5},
    {MultimeterKind::Current, 0.001},      {MultimeterKind::Current, 0.01},
    {MultimeterKind::Current, 0.1},        {MultimeterKind::Current, 1.0},
}};

// The resistance scale as the ×1 range (centre 20 ohm) figures it: a range's
// multiplier is its centre over this. Its figures run from 0 to the highest;
// between that and the infinity mark the marks crowd too close to be read.
inline constexpr double kOhmsTimesOneCentre = 20.0;
inline constexpr double kOhmsHighestFigure = 200.0;

// The highest reading the range shows by a figure: the full scale of a
// voltage or current range, a resistance range's highest figure in ohms.
constexpr double highest_figure(const SelectorPosition& position) {
  return position.kind == MultimeterKind::Resistance
             ? position.value * kOhmsHighestFigure / kOhmsTimesOneCentre
             : position.value;
}

// The selector position `selector` (1 to 20); any other value measures nothing.
SelectorPosition multimeter_selector(int selector);

// The multimeter's deflection in degrees for its selector and reading: on a
// resistance range the ohm-adjust knob's angle (word 10) shared between the
// measured resistance and the range's centre.
double multimeter_deflection(const ComponentRecord& multimeter);
// The needle's angle in degrees: the rest (word 8) turned by the deflection,
// held between the stops.
double multimeter_needle_angle(const ComponentRecord& multimeter);

// Where the needle stands against the scale: on it, or past its left end
// (below zero; on the resistance scale, past infinity) or its right end
// (past full scale; on the resistance scale, past 0 ohms), or on the
// resistance scale between its highest figure and the infinity mark, where
// it cannot be read either.
enum class DialPlace { OnScale, PastLeft, PastRight, PastFigures };

// What a pupil reads off the dial on the chosen range.
struct DialReading {
  MultimeterKind kind = MultimeterKind::None;  // None: the selector measures nothing
  DialPlace place = DialPlace::OnScale;
  // On the scale: ohms (infinite on the infinity mark), volts or amperes,
  // the figure the needle points at taken by the range.
  double value = 0.0;
};
DialReading multimeter_dial_reading(const ComponentRecord& multimeter);

// Whether the zero screw sets the needle's rest on the scale's zero, and
// whether the ohm-adjust knob stands where joined probes read 0 ohms.
bool multimeter_rest_zeroed(const ComponentRecord& multimeter);
bool multimeter_ohms_zeroed(const ComponentRecord& multimeter);

}  // namespace amp
