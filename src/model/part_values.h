#pragma once
// The values a part's numeric words can hold, by kind: what the parameter
// dialog accepts when they are typed, and what a file may hold. A value
// outside is refused where it is typed and is damage in a file.

#include <array>
#include <optional>

#include "model/component_words.h"
#include "model/type_keys.h"

namespace amp {

struct ValueRange {
  Kind kind;
  Word word;
  bool zero_held;  // 0 is a value the word holds (an ideal meter's, a box's, a wire of no length)
  double most;     // the largest value it holds; 0 for no bound
};

// Each word holds 0 (where zero_held) or more than 0, up to `most`.
inline constexpr std::array<ValueRange, 23> kValueRanges{{
    {Kind::PowerSource, Word::w8, false, 0},  // EMF
    {Kind::PowerSource, Word::w10, true, 0},  // internal resistance
    {Kind::Lamp, Word::w10, false, 0},
    {Kind::Lamp, Word::w14, false, 0},  // rated voltage
    {Kind::TemperatureLamp, Word::w14, false, 0},
    {Kind::TemperatureLamp, Word::w16, false, 0},  // resistance when cold
    {Kind::Bell, Word::w10, false, 0},
    {Kind::Bell, Word::w14, false, 0},
    {Kind::Resistor, Word::w10, false, 0},
    {Kind::Rheostat, Word::w10, false, 0},
    {Kind::ResistanceBox, Word::w10, true, 0},
    {Kind::Motor, Word::w14, false, 0},
    {Kind::Motor, Word::w16, false, 0},         // rated power
    {Kind::Galvanometer, Word::w10, true, 0},   // 0: ideal
    {Kind::Galvanometer, Word::w12, false, 0},  // range
    {Kind::Ammeter, Word::w10, true, 0},
    {Kind::Ammeter, Word::w12, false, 0},
    {Kind::TwoRangeAmmeter, Word::w10, true, 0},
    {Kind::Voltmeter, Word::w10, true, 0},  // 0: ideal (infinite)
    {Kind::Voltmeter, Word::w14, false, 0},
    {Kind::TwoRangeVoltmeter, Word::w10, true, 0},
    {Kind::TestBench, Word::w12, false, 6},    // wire diameter, mm
    {Kind::TestBench, Word::w14, true, 82.4},  // wire length, cm
}};
// The kinds whose words hold no value a pupil types.
static_assert(rows_name_every_kind(kValueRanges, {Kind::Switch, Kind::Multimeter, Kind::DoubleThrowSwitch,
                                                  Kind::Diode, Kind::BindingPost, Kind::Flask}));

// The range of `word` of `kind`; nothing when the table has none.
constexpr std::optional<ValueRange> value_range(Kind kind, Word word) {
  for (const ValueRange& range : kValueRanges)
    if (range.kind == kind && range.word == word) return range;
  return std::nullopt;
}

// True when `value` lies within `range`: above 0 (or exactly 0 where
// zero_held), and up to `most` within 1e-7. (The dialog takes what is typed
// as 0 up to 1e-7; a file may hold such a value, a branch of next to no
// resistance.)
bool within_range(const ValueRange& range, double value);
// True when the part's words hold only values within their ranges.
bool holds_part_values(const ComponentRecord& record);

}  // namespace amp
