/*
 * Converts between a resistance value, the digits on the box's knobs and the pointer's place on a
 * knob's ring. A press stores the knob and sector it hit; a release on another sector of the same
 * knob turns that digit and returns the new resistance, leaving the state for the caller to
 * update. Digits are stored lowest first, with tenths at index 0, in the same order as
 * kResistanceKnobs. Releases start from the digits last passed to show_resistance_digits, so those
 * must be current.
 */
#include "view/instruments/resistance_box_logic.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "model/numbers.h"
#include "model/ui_text.h"

namespace amp {
namespace {

// Slopes of the sector edges: tan 72 is the edge 18 degrees from the vertical, tan 36 the one 54
// degrees from it.
constexpr double kTan36 = 0.7265425279779;
constexpr double kTan72 = 3.077683536799;
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();  // no bound on that side

enum class Sign { Any, Positive, Negative };
enum class DySign { Positive, NonNegative, Negative };

// One digit sector of a knob's ring: the signs of dx and dy and the band of
// the slope dy / dx (dy / |dx| where `absolute_dx`) that it covers.
struct SectorRule {
  int sector;
  Sign dx;
  DySign dy;
  // Sectors 0 and 5 straddle the vertical, where dy / dx changes sign; dividing by |dx| lets one
  // band cover both sides.
  bool absolute_dx;
  double low;  // NaN: unbounded
  bool low_inclusive;
  double high;  // NaN: unbounded
  bool high_inclusive;
};

// Sector s covers the 36 degrees centred 36 * s degrees anticlockwise (on
// screen) from straight down; the first rule that holds decides.
constexpr std::array<SectorRule, 10> kSectorRules{{
    {0, Sign::Any, DySign::Positive, true, kTan72, true, kNone, false},
    {1, Sign::Positive, DySign::Positive, false, kTan36, true, kTan72, false},
    {2, Sign::Positive, DySign::NonNegative, false, kNone, false, kTan36, false},
    {3, Sign::Positive, DySign::Negative, false, -kTan36, true, kNone, false},
    {4, Sign::Positive, DySign::Negative, false, -kTan72, true, -kTan36, false},
    {5, Sign::Any, DySign::Negative, true, kNone, false, -kTan72, false},
    {6, Sign::Negative, DySign::Negative, false, kTan36, false, kNone, false},
    {7, Sign::Negative, DySign::Negative, false, kNone, false, kTan36, true},
    {8, Sign::Negative, DySign::NonNegative, false, -kTan36, false, kNone, false},
    {9, Sign::Negative, DySign::Positive, false, kNone, false, -kTan36, true},
}};

// A quotient whose divisor is 0 is an infinity of the numerator's sign.
double slope(double dy, double dx) {
  // Straight down gives plus infinity, which passes sector 0's lower bound, and straight up gives
  // minus infinity, which passes sector 5's upper bound.
  if (dx == 0.0)
    return dy > 0 ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
  return dy / dx;
}

// Screen y grows downward, so a positive dy lies below the centre. For dx = 10, dy = 10 the slope
// is 1: too flat for sector 0, but between 0.727 and 3.078, so sector 1.
bool holds(const SectorRule& rule, int dx, int dy) {
  if (rule.dx == Sign::Positive && dx <= 0) return false;
  if (rule.dx == Sign::Negative && dx >= 0) return false;
  if (rule.dy == DySign::Positive && dy <= 0) return false;
  if (rule.dy == DySign::NonNegative && dy < 0) return false;
  if (rule.dy == DySign::Negative && dy >= 0) return false;
  const double q = slope(dy, rule.absolute_dx ? std::abs(dx) : dx);
  if (!std::isnan(rule.low) && !(rule.low_inclusive ? approx_ge(q, rule.low) : approx_gt(q, rule.low)))
    return false;
  if (!std::isnan(rule.high) && !(rule.high_inclusive ? approx_le(q, rule.high) : approx_lt(q, rule.high)))
    return false;
  return true;
}

int knob_index(std::string_view name) {
  for (std::size_t i = 0; i < kResistanceKnobs.size(); ++i) {
    if (kResistanceKnobs[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

double resistance_box_value(double value) {
  // NaN needs its own test, since it fails both comparisons and would pass through to the
  // rounding.
  if (std::isnan(value) || value < 0.0) return 0.0;
  if (value > kResistanceBoxMaximum) return kResistanceBoxMaximum;
  return std::round(value * 10.0) / 10.0;
}

KnobDigits resistance_box_digits(double value) {
  // Working in whole tenths keeps the digits exact: 305.2 becomes 3052 and yields 2, 5, 0, 3 from
  // the lowest knob up, then zeros.
  long long tenths = std::llround(resistance_box_value(value) * 10.0);
  KnobDigits digits{};
  for (int& digit : digits) {
    digit = static_cast<int>(tenths % 10);
    tenths /= 10;
  }
  return digits;
}

double resistance_from_digits(const KnobDigits& digits) {
  double value = 0.0;
  // Tenths are divided, not multiplied by 0.1, so that 0.3 stays the double 0.3.
  for (std::size_t i = digits.size(); i-- > 1;) value += digits[i] * kResistanceKnobs[i].step;
  // The loop stops at index 1, leaving the tenths digit for this line.
  return value + digits[0] / 10.0;
}

std::string resistance_status_text(double value) {
  return with_args(ui_text("Meter", "当前阻值为：%1Ω， 把旋钮数字拖转到另一位置可改变电阻值。"),
                   {format_real(resistance_box_value(value))});
}

KnobSector drag_resistance_box_knob(int x, int y) {
  for (const ResistanceKnob& knob : kResistanceKnobs) {
    const int dx = x - knob.centre.x;
    const int dy = y - knob.centre.y;
    const int d2 = dx * dx + dy * dy;
    // Squared distances avoid a square root; both edges of the ring belong to it.
    if (d2 < kKnobRingInner * kKnobRingInner || d2 > kKnobRingOuter * kKnobRingOuter) continue;
    for (const SectorRule& rule : kSectorRules) {
      if (holds(rule, dx, dy)) return {std::string(knob.name), rule.sector};
    }
    // On a ring but in no sector: the knob is named with sector -1, which a release treats as a
    // miss.
    return {std::string(knob.name), -1};
  }
  return {};
}

int turn_knob_digit(int digit, int press_sector, int release_sector) {
  // Digit 3 dragged from sector 4 to sector 6 becomes 1. With digit 0 from 2 to 5 the sum is -3,
  // whose remainder in C++ stays negative, so 10 is added to give 7.
  return ((digit + press_sector - release_sector) % 10 + 10) % 10;
}

double step_resistance_box(double value, std::size_t knob, int steps) {
  // The result is limited again, so stepping down from 0 stays at 0 and stepping up stops at the
  // maximum.
  return resistance_box_value(resistance_box_value(value) + steps * kResistanceKnobs.at(knob).step);
}

// Returns the knobs to repaint: all of them, highest first, on the first call, and later just
// those whose digit changed. The new digits are stored after the comparison, which needs the old
// ones.
std::vector<int> show_resistance_digits(GlobalState& state, const KnobDigits& digits) {
  std::vector<int> knobs;
  if (!state.resistance_face_drawn) {
    for (int i = static_cast<int>(digits.size()) - 1; i >= 0; --i) knobs.push_back(i);
    state.resistance_face_drawn = true;
  } else {
    for (std::size_t i = 0; i < digits.size(); ++i) {
      if (digits[i] != state.resistance_knob_digits[i]) knobs.push_back(static_cast<int>(i));
    }
  }
  state.resistance_knob_digits = digits;
  return knobs;
}

void press_resistance_box(GlobalState& state, int x, int y) {
  const KnobSector hit = drag_resistance_box_knob(x, y);
  // A press that misses is stored as well, so it replaces an earlier hit and the next release does
  // nothing.
  state.resistance_press_knob = hit.knob;
  state.resistance_press_sector = hit.sector;
}

std::optional<double> release_resistance_box(const GlobalState& state, int x, int y) {
  if (state.resistance_press_knob.empty() || state.resistance_press_sector == -1) return std::nullopt;
  const KnobSector hit = drag_resistance_box_knob(x, y);
  // Releasing on the pressed sector would leave the digit as it was, so it counts as no change.
  if (hit.knob.empty() || hit.sector == -1 || hit.sector == state.resistance_press_sector ||
      hit.knob != state.resistance_press_knob)
    return std::nullopt;
  const int knob = knob_index(hit.knob);
  if (knob < 0) return std::nullopt;
  KnobDigits digits = state.resistance_knob_digits;
  int& digit = digits[static_cast<std::size_t>(knob)];
  digit = turn_knob_digit(digit, state.resistance_press_sector, hit.sector);
  return resistance_from_digits(digits);
}

std::size_t resistance_box_shown(const GlobalState& state) {
  return state.resistance_box_name.empty()
             ? 0
             : position_named(state.experiment_components, state.resistance_box_name);
}

}  // namespace amp
