#pragma once
// The record factory: a new component of either board with its name, label
// and the defaults of its kind; and the formulas of the resistance-wire bench.

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

#include "model/component_words.h"
#include "model/global_state.h"
#include "model/needle_geometry.h"
#include "model/numbers.h"
#include "model/one_based.h"
#include "model/part_values.h"
#include "model/random_source.h"
#include "model/records.h"
#include "model/type_keys.h"

namespace amp {

// 1 when no byte of the text has its high bit set (the empty text included).
int is_ascii_text(std::string_view text);

// Resistance in ohms of a test wire: metal 1 nickel-chromium, 2 copper-nickel,
// 3 iron, 4 aluminium, 5 copper (any other code gives 0); length in cm,
// diameter in mm.
constexpr double wire_resistance(int metal, double length, double diameter) {
  constexpr std::array<double, 5> resistivity{1e-6, 5e-7, 9.78e-8, 2.83e-8, 1.75e-8};  // ohm metres
  if (metal < 1 || metal > 5) return 0.0;
  const double area = 3.1415926535 * (diameter / 1000) * (diameter / 1000) / 4;
  return length * resistivity[static_cast<std::size_t>(metal - 1)] / 100 / area;
}

// Pixels that a wire of `length` whole centimetres spans on the bench: the
// integer nearest to length × 5.8625, halves away from zero. 5.8625 is
// 469/80, so the product is computed exactly in integers.
constexpr int scale_wire_length(int length) {
  const long long eightieths = static_cast<long long>(length) * 469;
  const long long magnitude = ((eightieths < 0 ? -eightieths : eightieths) + 40) / 80;
  const long long pixels = eightieths < 0 ? -magnitude : magnitude;
  constexpr long long lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  return static_cast<int>(pixels < lo ? lo : pixels > hi ? hi : pixels);
}

// The right clip's offset that matches a wire of `length` whole centimetres
// when the left clip is at offset `left`.
constexpr int test_bench_right_clip(int length, int left) {
  const long long offset = static_cast<long long>(left) + scale_wire_length(length) + 29;
  constexpr long long lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  return static_cast<int>(offset < lo ? lo : offset > hi ? hi : offset);
}

// The test wire's length in cm between the clip offsets (words 4 and 5).
double test_bench_wire_length(int left, int right);

// Where a new needle meter's rest angle comes from.
enum class ZeroError {
  None,        // not a needle meter
  Meter,       // 230.8, plus a random error when zeroing is manual
  Multimeter,  // always a random error
};

struct WordDefault {
  Word word = Word::none;
  double value = 0.0;
};

// Defaults of a new component of one kind. Words 20 to 23 (the multimeter's
// probe tips) count from the component's corner: 20 and 22 from x, 21 and
// 23 from y.
struct FactoryRow {
  Kind kind;
  std::array<WordDefault, 9> defaults;  // unused entries are Word::none
  int picture_experiment;               // word 19 on the experiment area
  int picture_drawing;                  // word 19 (orientation code) on the hand-drawing board
  ZeroError zero_error;
};

inline constexpr std::array<double, 8> kMeterZeroErrors{-4.2, -2.4, -3.0, 2.4, -1.2, 1.8, 3.0, 3.6};
inline constexpr std::array<double, 5> kMultimeterZeroErrors{-2.4, -3.0, 2.4, -1.2, 1.8};

// One of the errors, the k-th for k drawn from 1 to their count.
template <std::size_t N>
double drawn_zero_error(const std::array<double, N>& errors, RandomSource& random) {
  const int k = std::clamp(random.uniform(1, static_cast<int>(N)), 1, static_cast<int>(N));
  return errors[static_cast<std::size_t>(k - 1)];
}
// A resistance box's knobs set its value in tenths of an ohm, up to 9999.9 Ω.
inline constexpr int kResistanceBoxTenths = 99999;
inline constexpr double kResistanceBoxMaximum = kResistanceBoxTenths / 10.0;

inline constexpr int kBenchLeftClip = 106;
inline constexpr double kBenchLength = 50.0;
inline constexpr double kBenchDiameter = 0.1;

// Where a new multimeter's probe tips rest, from its corner: the red, the black.
inline constexpr Point kRedProbeRest{-1, 348};
inline constexpr Point kBlackProbeRest{77, 348};

inline constexpr std::array<FactoryRow, kKindCount> kFactoryRows{{
    {Kind::PowerSource, {{{Word::w4, 4}, {Word::w8, 6.0}}}, 26, 1, ZeroError::None},
    {Kind::Switch, {}, 3, 5, ZeroError::None},
    {Kind::Lamp, {{{Word::w10, 10.0}, {Word::w14, 6.0}}}, 5, 21, ZeroError::None},
    {Kind::Resistor, {{{Word::w10, 5.0}}}, 11, 25, ZeroError::None},
    {Kind::Rheostat, {{{Word::w4, 50}, {Word::w10, 50.0}}}, 12, 29, ZeroError::None},
    {Kind::Motor, {{{Word::w10, 18.0}, {Word::w14, 6.0}, {Word::w16, 2.0}}}, 14, 33, ZeroError::None},
    {Kind::TwoRangeAmmeter, {{{Word::w12, 3.0}, {Word::w5, 1}}}, 21, 39, ZeroError::Meter},
    // A general meter is only ever converted from an ideal one, whose words it keeps.
    {Kind::Ammeter, {}, 0, 1, ZeroError::None},
    {Kind::TwoRangeVoltmeter, {{{Word::w14, 15.0}, {Word::w5, 1}}}, 22, 43, ZeroError::Meter},
    // A general meter is only ever converted from an ideal one, whose words it keeps.
    {Kind::Voltmeter, {}, 0, 1, ZeroError::None},
    {Kind::Galvanometer, {{{Word::w12, 0.003}, {Word::w5, 1}}}, 18, 35, ZeroError::Meter},
    {Kind::ResistanceBox, {{{Word::w10, 10.0}}}, 31, 27, ZeroError::None},
    {Kind::Multimeter,
     {{{Word::w4, 1},
       {Word::w5, 1},
       {Word::w8, kMultimeterRest},
       {Word::w10, 90.0},
       {Word::w20, kRedProbeRest.x},
       {Word::w21, kRedProbeRest.y},
       {Word::w22, kBlackProbeRest.x},
       {Word::w23, kBlackProbeRest.y},
       {Word::w28, kInfiniteValue}}},
     0,
     0,
     ZeroError::Multimeter},
    {Kind::DoubleThrowSwitch, {}, 33, 9, ZeroError::None},
    {Kind::Bell, {{{Word::w10, 5.0}, {Word::w14, 3.0}}}, 37, 23, ZeroError::None},
    {Kind::Diode, {}, 38, 47, ZeroError::None},
    {Kind::BindingPost, {}, 0, 0, ZeroError::None},
    {Kind::TemperatureLamp,
     {{{Word::w16, 10.0}, {Word::w10, 10.0}, {Word::w14, 6.0}}},
     57,
     21,
     ZeroError::None},
    {Kind::TestBench,
     {{{Word::w8, 1.0},
       {Word::w10, wire_resistance(1, kBenchLength, kBenchDiameter)},
       {Word::w14, kBenchLength},
       {Word::w12, kBenchDiameter},
       {Word::w4, kBenchLeftClip},
       {Word::w5, test_bench_right_clip(static_cast<int>(kBenchLength), kBenchLeftClip)},
       {Word::w18, 1}}},
     63,
     0,
     ZeroError::None},
    {Kind::Flask, {{{Word::w10, 5.0}, {Word::w16, kRoomTemperature}}}, 66, 0, ZeroError::None},
}};

static_assert(rows_in_kind_order(kFactoryRows));

// The factory row of a kind (not Kind::None).
constexpr const FactoryRow& factory_row(Kind kind) { return kFactoryRows[kind_index(kind)]; }

// A new component of kind `type_key` at (x, y) on `board`. `components` is the board that will receive it
// (read for the label numbering); `serial` is the kind's counter, already
// incremented by the caller, who also appends the record. Needle meters get
// a random zero error from `random` when `manual_zeroing` is 1, the
// multimeter always. A temperature-dependent lamp sets
// `temperature_lamp_present` to 1.
ComponentRecord create_component_record(std::string_view type_key,
                                        const OneBased<ComponentRecord>& components, Board board, int serial,
                                        int x, int y, int manual_zeroing, RandomSource& random,
                                        int& temperature_lamp_present);

// The same for a board of `state`.
ComponentRecord create_component_record(GlobalState& state, RandomSource& random, std::string_view type_key,
                                        Board board, int serial, int x, int y);

}  // namespace amp
