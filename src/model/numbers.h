#pragma once
// The one place where numbers become text and text becomes numbers, plus the
// tolerant comparisons and rounding rules every computation shares.

#include <optional>
#include <string>
#include <string_view>

namespace amp {

// Stands for an infinite value: an unmeasurable current or resistance.
inline constexpr double kInfiniteValue = 91929394959.0;
// Two reals closer than this are equal.
inline constexpr double kTolerance = 1e-7;

inline bool approx_eq(double a, double b) { return a - b <= kTolerance && b - a <= kTolerance; }
inline bool approx_gt(double a, double b) { return a - b > kTolerance; }
inline bool approx_ge(double a, double b) { return a - b >= -kTolerance; }
inline bool approx_lt(double a, double b) { return approx_gt(b, a); }
inline bool approx_le(double a, double b) { return approx_ge(b, a); }
inline bool approx_zero(double a) { return approx_eq(a, 0.0); }

// "%.13g" with an exponent of at least three digits: 1e-5 -> "1e-005".
std::string format_real(double value);
// A reading as a pupil reads it. With `figures` 0, every digit, as format_real
// writes them; otherwise the value rounded to that many significant figures
// (round_rule's halves).
std::string format_reading(double value, int figures);
// Decimal integer.
std::string format_int(long long value);
// "真" / "假".
std::string format_bool(bool value);

// Full-width characters first become half-width; then leading blanks, a sign,
// digits with a decimal point and an exponent form the value. Nothing when the
// text does not start with a number.
std::optional<double> read_number(std::string_view text);
// The same, only for a text that is a number to its last character, as a
// writer writes one: nothing when anything follows the number.
std::optional<double> read_whole_number(std::string_view text);
// The same as read_number, 0 for a text that holds no number.
double parse_number(std::string_view text);

// Real -> integer by dropping the fraction, saturating at the int range;
// NaN gives 0. Never undefined behaviour.
int saturate_to_int(double value);
long long saturate_to_int64(double value);

// Floor, where a fraction beyond 0.999999999999 in magnitude first moves the
// value to the next integer away from zero.
double floor_rule(double value);
// Rounds to `decimals` places: 1e-12 is added to the scaled magnitude and
// halves go away from zero.
double round_rule(double value, int decimals = 0);

}  // namespace amp
