/*
 * Checks how numbers become text, how text becomes numbers, and the rules for rounding, conversion
 * and comparison. Most tests run a table of values with the result each must give. The expected
 * texts are exact to the character, while parsed values are compared as doubles. Several rows sit
 * just inside or just outside a tolerance, so a changed margin shows up as a failure.
 */
#include "model/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace amp {
namespace {

// At most 13 significant digits are written, without trailing zeros, and an exponent has a sign
// and at least three digits: 1e20 gives "1e+020".
TEST(Numbers, FormatReal) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {1e-5, "1e-005"},
      {1e20, "1e+020"},
      {91929394959.0, "91929394959"},
      {1.0 / 3.0, "0.3333333333333"},
      {0.0, "0"},
      {6.0, "6"},
      {-0.6, "-0.6"},
      {230.8, "230.8"},
      {1.5e-300, "1.5e-300"},
      {63.66197723858, "63.66197723858"},
      {1e100, "1e+100"},
  };
  for (const Case& c : cases) EXPECT_EQ(format_real(c.value), c.text) << c.value;
}

// Rounding comes before the zeros are dropped: 9.99951 to four figures is 10.00, written "10".
// Whole digits beyond the figures become zeros, so 123456 gives "123500".
TEST(Numbers, FormatReadingToSignificantFigures) {
  struct Case {
    double value;
    int figures;
    const char* text;
  };
  const Case cases[] = {
      // No figures asked: every digit, as format_real writes them.
      {0.01739130434783, 0, "0.01739130434783"},
      {2.775557561563e-17, 0, "2.775557561563e-017"},
      // Rounded to four figures; halves go away from zero, nothing pads with zeros.
      {0.01739130434783, 4, "0.01739"},
      {1.2345, 4, "1.235"},
      {-1.2345, 4, "-1.235"},
      {0.0123449, 4, "0.01234"},
      {9.99951, 4, "10"},
      {0.5, 4, "0.5"},
      {6.0, 4, "6"},
      {123456.0, 4, "123500"},
      {-0.002, 4, "-0.002"},
      {0.0, 4, "0"},
      // Exponents keep their three digits.
      {1.23456e-5, 4, "1.235e-005"},
      {3.14159e20, 4, "3.142e+020"},
      {2.5e-300, 4, "2.5e-300"},
      {1.2345678e-310, 4, "1.235e-310"},
      {2.775557561563e-17, 4, "2.776e-017"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(format_reading(c.value, c.figures), c.text) << c.value << " " << c.figures;
}

TEST(Numbers, FormatIntAndBool) {
  EXPECT_EQ(format_int(-12), "-12");
  EXPECT_EQ(format_int(0), "0");
  EXPECT_EQ(format_bool(true), "真");
  EXPECT_EQ(format_bool(false), "假");
}

// Three readers share each row. parse_number takes the number at the front and gives 0 if there is
// none; read_number tells that case from a real 0; read_whole_number also refuses anything left
// over. Blanks may lead but not follow, and full-width digits, signs, points and exponent letters
// count like plain ones. In "1e" the exponent has no digits, so only the 1 is read.
TEST(Numbers, ParseNumber) {
  struct Case {
    const char* text;
    double value;
    bool whole;  // a number to its last character, as a writer writes one
  };
  // The text with \x10 is split in two literals because a hex escape takes in every hex digit
  // after it, and would swallow the 50.
  const Case cases[] = {
      {"12", 12, true},
      {"  -3.5", -3.5, true},
      {"+7", 7, true},
      {"1e-005", 1e-5, true},
      {"2.5E3x", 2500, false},
      {"１２", 12, true},
      {"－１．５", -1.5, true},
      {"abc", 0, false},
      {"", 0, false},
      {"12abc", 12, false},
      {".5", 0.5, true},
      {"5.", 5, true},
      {"1e", 1, false},
      {"-", 0, false},
      {"91929394959", 91929394959.0, true},
      {"0 ", 0, false},
      {"1\x10"
       "50",
       1, false},
      // Digits before a mark or a full-width continuation of the number.
      {"12∧", 12, false},
      {"007∨", 7, false},
      {"3．5", 3.5, true},
      {"2ｅ2", 200, true},
      {"4１", 41, true},
      {"1234567890123456", 1234567890123456.0, true},
      {"12345678901234567890", 12345678901234567890.0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_DOUBLE_EQ(parse_number(c.text), c.value);
    // Only the texts without a number read as none; "0" is a number.
    const bool none = std::string_view(c.text) == "abc" || std::string_view(c.text).empty() ||
                      std::string_view(c.text) == "-";
    EXPECT_EQ(read_number(c.text).has_value(), !none);
    EXPECT_EQ(read_whole_number(c.text).has_value(), c.whole);
    if (c.whole) {
      EXPECT_DOUBLE_EQ(*read_whole_number(c.text), c.value);
    }
  }
  // An empty optional does not equal 0.0, so this also proves that a number was found.
  EXPECT_EQ(read_number("0"), 0.0);
  // After its letter prefix, a label reads as its number.
  EXPECT_DOUBLE_EQ(parse_number(std::string("R１２").substr(1)), 12);
  // A number too large for a double still reads as a number, namely infinity, so a caller that
  // needs a finite value must check for it.
  EXPECT_TRUE(std::isinf(parse_number("1e999")));
  EXPECT_TRUE(std::isinf(*read_whole_number("1e999")));
}

// A plain cast of a double outside the integer's range is undefined in C++. These functions stop
// at the nearest limit, turn NaN into 0 and cut fractions toward zero, so -2.9 gives -2, where a
// floor would give -3.
TEST(Numbers, SaturatingConversion) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(saturate_to_int(1e99), std::numeric_limits<int>::max());
  EXPECT_EQ(saturate_to_int(-1e99), std::numeric_limits<int>::min());
  EXPECT_EQ(saturate_to_int(inf), std::numeric_limits<int>::max());
  EXPECT_EQ(saturate_to_int(-inf), std::numeric_limits<int>::min());
  EXPECT_EQ(saturate_to_int(std::nan("")), 0);
  EXPECT_EQ(saturate_to_int(-2.9), -2);
  EXPECT_EQ(saturate_to_int(2147483647.9), 2147483647);
  EXPECT_EQ(saturate_to_int64(1e300), std::numeric_limits<long long>::max());
  EXPECT_EQ(saturate_to_int64(-12.5), -12);
}

TEST(Numbers, FloorAndRoundRules) {
  struct Case {
    double value;
    double floored;
  };
  const Case floors[] = {
      {2.5, 2}, {-2.5, -3}, {2.9999999999995, 3}, {-2.9999999999995, -3}, {2.99999999999, 2}, {3, 3},
  };
  // A value a hair below a whole number counts as that number: 2.9999999999995 is 5e-13 short and
  // gives 3, while 2.99999999999 is 1e-11 short and gives 2.
  for (const Case& c : floors) EXPECT_EQ(floor_rule(c.value), c.floored) << c.value;

  EXPECT_EQ(round_rule(2.5), 3);
  // Halves go away from zero on both sides, not always upward.
  EXPECT_EQ(round_rule(-2.5), -3);
  EXPECT_EQ(round_rule(2.4999999999999), 3);  // the 1e-12 nudge
  EXPECT_EQ(round_rule(293.1, 0), 293);
  // As a double, 1.005 lies slightly below the half, so without the nudge this would give 1.00.
  EXPECT_DOUBLE_EQ(round_rule(1.005, 2), 1.01);
  EXPECT_DOUBLE_EQ(round_rule(-0.125, 2), -0.13);
}

// The margin lies between 0.9e-7 and 2e-7. Greater-than must clear it, while greater-or-equal
// forgives a shortfall within it, so rounding noise does not change a comparison.
TEST(Numbers, TolerantComparisons) {
  EXPECT_TRUE(approx_eq(1.0, 1.0 + 0.9e-7));
  EXPECT_FALSE(approx_eq(1.0, 1.0 + 2e-7));
  EXPECT_TRUE(approx_gt(1.0 + 2e-7, 1.0));
  EXPECT_FALSE(approx_gt(1.0 + 0.5e-7, 1.0));
  EXPECT_TRUE(approx_ge(1.0 - 0.5e-7, 1.0));
  EXPECT_FALSE(approx_ge(1.0 - 2e-7, 1.0));
  EXPECT_TRUE(approx_zero(-1e-8));
}

}  // namespace
}  // namespace amp
