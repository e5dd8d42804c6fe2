#pragma once
// Where the controls sit on the instrument windows' faces: the multimeter's
// selector, ohm-adjust knob and zero screw, and the resistance box's five
// knobs. The face pictures are painted from these numbers and the windows'
// hit tests use the same ones, so a mark and its hot spot never drift apart.

#include <array>
#include <string_view>

#include "model/multimeter_dial.h"
#include "model/records.h"

namespace amp {

inline constexpr int kMultimeterFaceWidth = 420;
inline constexpr int kMultimeterFaceHeight = 612;
inline constexpr int kSelectorPositions = 20;
inline constexpr int kMultimeterScrewFrames = 10;
inline constexpr Point kMultimeterWindowScrewPlace{182, 262};
inline constexpr Point kMultimeterWindowKnobPlace{117, 384};
inline constexpr int kMultimeterWindowKnobSize = 186;

enum class MultimeterControl { None, Selector, OhmKnob, ZeroScrew };

struct ControlSpot {
  MultimeterControl control;
  int cx, cy, radius;
  int upper_below;  // the upper half is y < upper_below
};

// Tested in this order; the first disc that holds the point decides.
inline constexpr std::array<ControlSpot, 3> kMultimeterControls{{
    {MultimeterControl::Selector, 210, 476, 93, 477},
    {MultimeterControl::OhmKnob, 335, 371, 35, 371},
    {MultimeterControl::ZeroScrew, 207, 287, 23, 287},
}};

inline constexpr int kResistanceFaceWidth = 500;
inline constexpr int kResistanceFaceHeight = 330;
inline constexpr int kResistanceKnobSize = 100;
// The ring of digits around a knob: between these distances from its centre.
inline constexpr int kKnobRingInner = 33;
inline constexpr int kKnobRingOuter = 56;

struct ResistanceKnob {
  std::string_view name;
  double step;  // ohms per digit
  Point centre;
  Point place;  // top-left of the knob picture
};

// In the order of resistance_knob_digits: tenths, units, tens, hundreds, thousands.
inline constexpr std::array<ResistanceKnob, 5> kResistanceKnobs{{
    {"小数钮", 0.1, {165, 238}, {116, 186}},
    {"个位钮", 1.0, {331, 238}, {282, 186}},
    {"十位钮", 10.0, {82, 74}, {33, 23}},
    {"百位钮", 100.0, {248, 74}, {199, 23}},
    {"千位钮", 1000.0, {416, 74}, {367, 23}},
}};

}  // namespace amp
