#include "model/numbers.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>

#include "model/text.h"

namespace amp {
namespace {

template <typename Int>
Int saturate(double value) {
  if (std::isnan(value)) return 0;
  const double t = std::trunc(value);
  // The int range's upper end is not exactly a double for 64 bits: compare to
  // 2^(digits) which is.
  constexpr double upper = 2.0 * static_cast<double>(Int{1} << (std::numeric_limits<Int>::digits - 1));
  if (t >= upper) return std::numeric_limits<Int>::max();
  if (t < -upper) return std::numeric_limits<Int>::min();
  return static_cast<Int>(t);
}

}  // namespace

std::string format_real(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.13g", value);
  std::string text(buffer);
  // C writes at least two exponent digits; the file format wants three.
  const std::size_t e = text.find('e');
  if (e != std::string::npos) {
    const std::size_t digits_at = e + 2;  // after the sign
    const std::size_t digits = text.size() - digits_at;
    if (digits < 3) text.insert(digits_at, 3 - digits, '0');
  }
  return text;
}

namespace {

double round_significant(double value, int figures) {
  if (!std::isfinite(value) || value == 0.0) return value;
  const int decimals = figures - 1 - static_cast<int>(std::floor(std::log10(std::fabs(value))));
  // 10^decimals overflows past 308: a value that small is rounded 10^100 larger.
  if (decimals > 300) return round_significant(value * 1e100, figures) / 1e100;
  return round_rule(value, decimals);
}

}  // namespace

std::string format_reading(double value, int figures) {
  if (figures <= 0) return format_real(value);
  return format_real(round_significant(value, figures));
}

std::string format_int(long long value) { return std::to_string(value); }

std::string format_bool(bool value) { return value ? "真" : "假"; }

namespace {

bool ascii_digit(char c) { return c >= '0' && c <= '9'; }

// The length of the up to 15 ASCII digits a text starts with, when nothing
// follows them that could continue the number, even after full-width forms
// become ASCII (a pseudo-component's number before its terminal mark): exact
// as an integer, so it needs neither the conversion nor strtod.
std::optional<std::size_t> leading_digits(std::string_view text) {
  constexpr std::size_t kExactDigits = 15;
  std::size_t i = 0;
  while (i < text.size() && i <= kExactDigits && ascii_digit(text[i])) ++i;
  if (i == 0 || i > kExactDigits) return std::nullopt;
  if (i < text.size()) {
    const char next = text[i];
    constexpr char kFullWidthLead = '\xEF';  // U+FF01..FF5E: full-width digits, '.', 'e'
    if (next == '.' || next == 'e' || next == 'E' || next == kFullWidthLead) return std::nullopt;
  }
  return i;
}

double digits_value(std::string_view digits) {
  std::uint64_t value = 0;
  for (const char c : digits) value = value * 10 + static_cast<std::uint64_t>(c - '0');
  return static_cast<double>(value);
}

// A number read from the start of a text, and whether it ran to the text's end.
struct ReadNumber {
  double value;
  bool whole;
};

std::optional<ReadNumber> read_leading_number(std::string_view text) {
  if (const std::optional<std::size_t> digits = leading_digits(text))
    return ReadNumber{digits_value(text.substr(0, *digits)), *digits == text.size()};
  const std::string s = to_half_width(text);
  std::size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  const auto digit = [&](std::size_t k) { return k < s.size() && s[k] >= '0' && s[k] <= '9'; };
  const std::size_t begin = i;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  bool any = false;
  while (digit(i)) ++i, any = true;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (digit(i)) ++i, any = true;
  }
  if (!any) return std::nullopt;
  std::size_t end = i;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t k = i + 1;
    if (k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
    if (digit(k)) {
      while (digit(k)) ++k;
      end = k;
    }
  }
  const std::string number = s.substr(begin, end - begin);
  // strtod of a plain decimal form; overflow gives ±inf, which callers saturate.
  return ReadNumber{std::strtod(number.c_str(), nullptr), end == s.size()};
}

}  // namespace

std::optional<double> read_number(std::string_view text) {
  const std::optional<ReadNumber> number = read_leading_number(text);
  if (!number) return std::nullopt;
  return number->value;
}

std::optional<double> read_whole_number(std::string_view text) {
  const std::optional<ReadNumber> number = read_leading_number(text);
  if (!number || !number->whole) return std::nullopt;
  return number->value;
}

double parse_number(std::string_view text) { return read_number(text).value_or(0.0); }

int saturate_to_int(double value) { return saturate<int>(value); }
long long saturate_to_int64(double value) { return saturate<long long>(value); }

double floor_rule(double value) {
  if (!std::isfinite(value)) return value;
  const double whole = std::trunc(value);
  const double fraction = std::fabs(value - whole);
  if (fraction > 0.999999999999) return value >= 0 ? whole + 1.0 : whole - 1.0;
  return std::floor(value);
}

double round_rule(double value, int decimals) {
  if (!std::isfinite(value)) return value;
  const double scale = std::pow(10.0, decimals);
  const double magnitude = std::floor(std::fabs(value) * scale + 1e-12 + 0.5);
  return std::copysign(magnitude / scale, value);
}

}  // namespace amp
