#pragma once
// Numbers read from a file are outside input: they are made finite and kept
// within bounds that no arithmetic of the program can overflow, and the
// words of a component that pick pictures, scales or states are brought back
// into the ranges its kind uses.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/component_words.h"
#include "model/records.h"
#include "model/type_keys.h"

namespace amp {

// Ints (coordinates, offsets, sizes, wire numbers) stay within ±30000 pixels:
// beyond any screen, and a squared distance of two such points fits an int.
inline constexpr int kFileIntLimit = 30000;
// Reals stay within ±1e15, far beyond any resistance, range or voltage in use.
inline constexpr double kFileRealLimit = 1e15;
// Colours are blue × 65536 + green × 256 + red.
inline constexpr int kMaxColour = 0xFFFFFF;

// A place worked out from the mouse, kept within what a file holds however
// far the mouse goes.
inline int clamp_file_int(long long value) {
  return static_cast<int>(value < -kFileIntLimit  ? -kFileIntLimit
                          : value > kFileIntLimit ? kFileIntLimit
                                                  : value);
}

// Reads the fields of one record of a file. A field that no writer could
// have written (a number field that is not wholly a number, as "1悛!$" is a
// damaged "150"; a text holding a control character; a truth value other
// than "真" or "假"; a colour out of range) still reads as the rules read it,
// and marks the record damaged.
class FileFields {
 public:
  int integer(std::string_view field);
  double real(std::string_view field);
  // A colour outside 0..kMaxColour is clamped, and marks the record damaged.
  int colour(std::string_view field);
  // 1 for "真", 0 for "假"; any other text reads as 0 and marks the record damaged.
  int truth(std::string_view field);
  // The text as the writer would write it (file_safe_text); a control
  // character that no file holds marks the record damaged.
  std::string text(std::string_view field);
  // Notes a field that no writer could have written.
  void note_damage(bool damaged) { damaged_ = damaged_ || damaged; }
  bool damaged() const { return damaged_; }

 private:
  double number(std::string_view field);
  bool damaged_ = false;
};

// A word of a kind that must lie in lo..hi; a value outside becomes
// `repair`. It is damage unless `old_writers` wrote such values (a motor
// saved before it had a picture, a meter before its zero screw had frames).
struct WordRange {
  Kind kind;
  Word word;
  double lo;
  double hi;
  double repair;
  bool experiment_only;
  bool old_writers = false;
};

inline constexpr std::array<WordRange, 18> kWordRanges{{
    {Kind::PowerSource, Word::w4, 0, 7, 4, false},  // battery kind and number of cells
    {Kind::Switch, Word::w4, 0, 1, 0, false},
    {Kind::DoubleThrowSwitch, Word::w4, 0, 3, 0, false},
    {Kind::Lamp, Word::w4, -1, 5, 0, false},
    {Kind::TemperatureLamp, Word::w4, -1, 5, 0, false},
    {Kind::Resistor, Word::w4, -1, 1, 0, false},
    {Kind::Rheostat, Word::w4, 0, 100, 50, false},         // slider in percent
    {Kind::Motor, Word::w19, 14, 17, 14, true, true},      // animation frame
    {Kind::Galvanometer, Word::w5, 1, 10, 1, true, true},  // zero-screw frame
    {Kind::TwoRangeAmmeter, Word::w5, 1, 10, 1, true, true},
    {Kind::TwoRangeVoltmeter, Word::w5, 1, 10, 1, true, true},
    {Kind::TwoRangeAmmeter, Word::w4, 0, 2, 0, false},  // positive post in use
    {Kind::TwoRangeVoltmeter, Word::w4, 0, 2, 0, false},
    {Kind::Multimeter, Word::w4, 1, 20, 1, false},  // selector
    {Kind::Multimeter, Word::w5, 1, 10, 1, true, true},
    {Kind::Diode, Word::w5, 0, 1, 1, false},      // polarity: 0 or the other
    {Kind::Diode, Word::w8, 0, 2, 0, false},      // colour
    {Kind::TestBench, Word::w8, 1, 5, 1, false},  // metal
}};
// The kinds whose words select nothing a file could put out of range.
static_assert(rows_name_every_kind(kWordRanges, {Kind::Ammeter, Kind::Voltmeter, Kind::ResistanceBox,
                                                 Kind::Bell, Kind::BindingPost, Kind::Flask}));

// The range that `word` of `kind` must lie in; nothing when the table has none.
constexpr std::optional<WordRange> word_range(Kind kind, Word word) {
  for (const WordRange& range : kWordRanges)
    if (range.kind == kind && range.word == word) return range;
  return std::nullopt;
}

// Brings the words of `record` into the ranges of its kind on `board` (on the
// hand drawing the symbol's orientation code must be 1 to 64 and otherwise
// becomes the kind's first code). Returns false when a word held what no
// writer writes: a value outside a range that old writers did not write,
// or, on the experiment, one that no part of its kind holds (kValueRanges).
bool repair_component_words(ComponentRecord& record, Board board);

}  // namespace amp
