#pragma once
// The values a part's numeric words can hold, by kind: every word that the
// computation or the view reads, what the parameter dialog accepts when one
// is typed, and what a writer writes where none is typed (a range, or the
// values a writer sets). A value outside is refused where it is typed and
// is damage in a file.

#include <array>
#include <cstdint>
#include <limits>
#include <optional>

#include "model/component_words.h"
#include "model/type_keys.h"

namespace amp {

// A range without a largest value.
inline constexpr double kNoBound = std::numeric_limits<double>::infinity();
// A flask is made and saved at room temperature, and heats only while on.
inline constexpr double kRoomTemperature = 20.0;

// How the resistance-wire bench's clips may stand, as offsets from its
// corner: never closer than the gap, which holds no wire between them.
inline constexpr int kClipGap = 29;
inline constexpr int kLeftClipMin = 13;
inline constexpr int kRightClipMax = 525;

// Needle meters: the zero screw's turning range, 6 degrees either side of
// the zeroed rest.
inline constexpr double kMeterLowestRest = 224.8;
inline constexpr double kMeterHighestRest = 236.8;
// The multimeter's ohm-adjust knob and zero screw cycle between these angles.
inline constexpr double kOhmKnobLow = 84.0;
inline constexpr double kOhmKnobHigh = 96.0;
inline constexpr double kMultimeterRestLow = 219.0;
inline constexpr double kMultimeterRestHigh = 231.0;

// How a row's two numbers bound its word.
enum class Held : std::uint8_t {
  Above,  // above `lo`, up to `hi`
  From,   // from `lo` up to `hi`
  OneOf,  // `lo` or `hi`: the two values a writer sets
};

struct ValueRange {
  Kind kind;
  Word word;
  Held held;
  double lo;
  double hi;
};

constexpr ValueRange above(Kind kind, Word word, double hi = kNoBound) {
  return {kind, word, Held::Above, 0, hi};
}
constexpr ValueRange from(Kind kind, Word word, double lo, double hi = kNoBound) {
  return {kind, word, Held::From, lo, hi};
}
constexpr ValueRange one_of(Kind kind, Word word, double a, double b) {
  return {kind, word, Held::OneOf, a, b};
}

// One row per kind and word. Resistances, voltages, ratings and ranges are
// above 0; 0 is held where it means something (a source without internal
// resistance, an ideal meter, a box set to 0, a wire of no length).
inline constexpr std::array<ValueRange, 38> kValueRanges{{
    above(Kind::PowerSource, Word::w8),     // EMF
    from(Kind::PowerSource, Word::w10, 0),  // internal resistance
    above(Kind::Lamp, Word::w10),
    above(Kind::Lamp, Word::w14),             // rated voltage
    above(Kind::TemperatureLamp, Word::w10),  // as heated
    above(Kind::TemperatureLamp, Word::w14),
    above(Kind::TemperatureLamp, Word::w16),  // resistance when cold
    above(Kind::Bell, Word::w10),
    above(Kind::Bell, Word::w14),
    above(Kind::Resistor, Word::w10),
    above(Kind::Rheostat, Word::w10),
    from(Kind::ResistanceBox, Word::w10, 0),
    above(Kind::Motor, Word::w10),
    above(Kind::Motor, Word::w14),
    above(Kind::Motor, Word::w16),                                            // rated power
    from(Kind::Galvanometer, Word::w8, kMeterLowestRest, kMeterHighestRest),  // the needle's rest
    from(Kind::Galvanometer, Word::w10, 0),                                   // 0: ideal
    above(Kind::Galvanometer, Word::w12),                                     // range
    from(Kind::Ammeter, Word::w10, 0),
    above(Kind::Ammeter, Word::w12),
    from(Kind::TwoRangeAmmeter, Word::w8, kMeterLowestRest, kMeterHighestRest),
    from(Kind::TwoRangeAmmeter, Word::w10, 0),
    one_of(Kind::TwoRangeAmmeter, Word::w12, 0.6, 3.0),  // the range of the post in use
    from(Kind::Voltmeter, Word::w10, 0),                 // 0: ideal (infinite)
    above(Kind::Voltmeter, Word::w14),
    from(Kind::TwoRangeVoltmeter, Word::w8, kMeterLowestRest, kMeterHighestRest),
    from(Kind::TwoRangeVoltmeter, Word::w10, 0),
    one_of(Kind::TwoRangeVoltmeter, Word::w14, 3.0, 15.0),
    from(Kind::Multimeter, Word::w8, kMultimeterRestLow, kMultimeterRestHigh),
    from(Kind::Multimeter, Word::w10, kOhmKnobLow, kOhmKnobHigh),             // ohm-adjust knob
    from(Kind::BindingPost, Word::w10, 0, 0),                                 // a post joins what it holds
    from(Kind::TestBench, Word::w4, kLeftClipMin, kRightClipMax - kClipGap),  // left clip
    from(Kind::TestBench, Word::w5, kLeftClipMin + kClipGap, kRightClipMax),  // right clip
    from(Kind::TestBench, Word::w10, 0),                                      // the wire's resistance
    above(Kind::TestBench, Word::w12, 6),                                     // wire diameter, mm
    from(Kind::TestBench, Word::w14, 0, 82.4),                                // wire length, cm
    above(Kind::Flask, Word::w10),
    from(Kind::Flask, Word::w16, kRoomTemperature, kRoomTemperature),  // saved cold
}};
// The kinds whose words hold only states and selectors (kWordRanges).
static_assert(rows_name_every_kind(kValueRanges, {Kind::Switch, Kind::DoubleThrowSwitch, Kind::Diode}));

// The range of `word` of `kind`; nothing when the table has none.
constexpr std::optional<ValueRange> value_range(Kind kind, Word word) {
  for (const ValueRange& range : kValueRanges)
    if (range.kind == kind && range.word == word) return range;
  return std::nullopt;
}

// True when `word` of `kind` holds 0 (a box set to 0, a wire of no length),
// which the dialog refuses for the other kinds.
constexpr bool holds_zero(Kind kind, Word word) {
  const std::optional<ValueRange> range = value_range(kind, word);
  if (!range) return false;
  if (range->held == Held::OneOf) return range->lo == 0 || range->hi == 0;
  return range->held == Held::From && range->lo <= 0 && range->hi >= 0;
}

// True when `value` lies within `range`, within 1e-7 of its bounds but for
// the 0 that `Above` leaves out. (The dialog takes what is typed as 0 up to
// 1e-7; a file may hold such a value, a part of next to no resistance.)
bool within_range(const ValueRange& range, double value);
// True when the part's words hold only values within their ranges.
bool holds_part_values(const ComponentRecord& record);

}  // namespace amp
