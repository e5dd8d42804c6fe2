#include "lesson/meter_scales.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "lesson/lesson_checks.h"
#include "model/meter_kinds.h"
#include "model/numbers.h"
#include "model/terminals.h"
#include "model/type_keys.h"

namespace amp {
namespace {

struct MeterScale {
  Kind kind;
  bool reads_voltage;   // voltage (word 26) against its range in word 14, else current (word 24) against word
                        // 12
  bool centre_zero;     // the galvanometer's scale runs either side of a zero in the middle
  double widest_range;  // the larger range of a two-range meter's posts; 0: its own range only
};

constexpr std::array<MeterScale, 5> kMeterScales{{
    {Kind::Galvanometer, false, true, 0.0},
    {Kind::Ammeter, false, false, 0.0},
    {Kind::TwoRangeAmmeter, false, false, 3.0},
    {Kind::Voltmeter, true, false, 0.0},
    {Kind::TwoRangeVoltmeter, true, false, 15.0},
}};
static_assert(rows_name_kinds_that(kMeterScales,
                                   [](Kind kind) { return meter_role(kind) != MeterRole::None; }));

const MeterScale* scale_of(const ComponentRecord& part) {
  const auto found = std::ranges::find(kMeterScales, part.kind, &MeterScale::kind);
  return found == kMeterScales.end() ? nullptr : &*found;
}

double range_of(const ComponentRecord& meter, const MeterScale& scale) {
  return scale.reads_voltage ? meter.word14 : meter.word12;
}

// Whether the meter's needle shows what the computation left in its words: in
// the solved circuit, or wired at both ends into a circuit that is open
// (nothing flows through it, nothing lies across it: its words are zero). A
// meter with a loose end is read by no task.
bool reads_its_words(const GlobalState& state, const ComponentRecord& meter) {
  return meter.in_circuit == 1 || both_ends_wired(state.experiment_wires, meter.name);
}

// Where the multimeter's needle stands on a range measuring `dial`, on its
// scale or past an end; nothing where it shows no reading of that kind.
std::optional<DialReading> dial_shown(const GlobalState& state, const ComponentRecord& multimeter,
                                      MultimeterKind dial) {
  if (!reads_its_words(state, multimeter) || dial == MultimeterKind::None) return std::nullopt;
  const DialReading reading = multimeter_dial_reading(multimeter);
  if (reading.kind != dial) return std::nullopt;
  return reading;
}

// The multimeter's reading on a range measuring `dial`, as its needle shows it.
std::optional<double> dial_reading(const GlobalState& state, const ComponentRecord& multimeter,
                                   MultimeterKind dial) {
  const std::optional<DialReading> reading = dial_shown(state, multimeter, dial);
  if (!reading || reading->place != DialPlace::OnScale || !std::isfinite(reading->value)) return std::nullopt;
  return reading->value;
}

}  // namespace

std::optional<double> needle_value(const GlobalState& state, std::string_view name) {
  const ComponentRecord* meter = find_part(state, name);
  const MeterScale* scale = meter != nullptr ? scale_of(*meter) : nullptr;
  if (scale == nullptr || !reads_its_words(state, *meter)) return std::nullopt;
  if (meter->in_circuit != 1) return 0.0;
  const double value = scale->reads_voltage ? meter->voltage : meter->current;
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<double> shown_reading(const GlobalState& state, std::string_view name, MultimeterKind dial) {
  if (const ComponentRecord* part = find_part(state, name); part != nullptr && part->kind == Kind::Multimeter)
    return dial_reading(state, *part, dial);
  const std::optional<double> value = needle_value(state, name);
  if (!value) return std::nullopt;
  const ComponentRecord& meter = *find_part(state, name);
  const MeterScale& scale = *scale_of(meter);
  const double range = range_of(meter, scale);
  if (approx_gt(*value, range)) return std::nullopt;
  if (approx_lt(*value, scale.centre_zero ? -range : 0.0)) return std::nullopt;
  return value;
}

std::optional<double> reading_in_order(const GlobalState& state, std::string_view name, MultimeterKind dial) {
  const ComponentRecord* meter = find_part(state, name);
  if (meter == nullptr || meter->kind != Kind::Multimeter) return needle_value(state, name);
  const std::optional<DialReading> reading = dial_shown(state, *meter, dial);
  if (!reading) return std::nullopt;
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  const double past = reading->kind == MultimeterKind::Resistance ? -kInfinity : kInfinity;
  switch (reading->place) {
    case DialPlace::PastLeft:
    case DialPlace::PastFigures:  // beyond the highest figure, towards the left end
      return -past;
    case DialPlace::PastRight:
      return past;
    case DialPlace::OnScale:
      break;
  }
  return reading->value;
}

std::optional<double> full_scale(const GlobalState& state, std::string_view name) {
  const ComponentRecord* meter = find_part(state, name);
  const MeterScale* scale = meter != nullptr ? scale_of(*meter) : nullptr;
  if (scale == nullptr) return std::nullopt;
  return range_of(*meter, *scale);
}

std::optional<ReadingSpan> reading_span(const GlobalState& state, std::string_view name,
                                        MultimeterKind dial) {
  const ComponentRecord* meter = find_part(state, name);
  if (meter != nullptr && meter->kind == Kind::Multimeter) {
    // Up to the highest figure of the widest range.
    ReadingSpan span;
    for (const SelectorPosition& position : kMultimeterSelector)
      if (position.kind == dial) span.high = std::max(span.high, highest_figure(position));
    return span;
  }
  const MeterScale* scale = meter != nullptr ? scale_of(*meter) : nullptr;
  if (scale == nullptr) return std::nullopt;
  const double widest = std::max(range_of(*meter, *scale), scale->widest_range);
  return ReadingSpan{scale->centre_zero ? -widest : 0.0, widest};
}

MultimeterKind board_dial(const GlobalState& state, std::string_view name) {
  const ComponentRecord* part = find_part(state, name);
  return part != nullptr && part->kind == Kind::Multimeter ? multimeter_selector(part->word4).kind
                                                           : MultimeterKind::None;
}

}  // namespace amp
