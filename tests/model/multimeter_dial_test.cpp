// What a pupil reads off the multimeter's dial, from the needle's angle as
// it is drawn: the figure on the chosen range's scale, or past an end of it.

#include "model/multimeter_dial.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/numbers.h"

namespace amp {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// One row sets the selector, the needle's rest angle, the knob's full sweep and the measured
// quantity, and states where the needle then reads. The value counts as 0 where no figure can be
// read.
struct DialCase {
  const char* what;
  int selector;
  double rest, knob, measured;  // words 8 and 10; the resistance, voltage or current measured
  DialPlace place;
  double value;
};

// The rows fit a scale that runs 90 degrees from 225. On x1, whose centre figure is 20, resistance
// R turns the needle by knob * 20 / (20 + R), and a turn t reads 20 * (90 / t - 1). With the knob
// at 72 and joined probes the turn is 72, which reads 5; with 84 and 190 ohm it is 8, which reads
// 205, past the last figure. On the 10 V range 5 V turns 45 degrees, and a rest 1.8 too far right
// makes that 46.8, or 5.2 V.
TEST(MultimeterDial, ReadsWhereTheNeedleStands) {
  const DialCase cases[] = {
      {"x10: the centre figure", 5, 225.0, 90.0, 200.0, DialPlace::OnScale, 200.0},
      {"x1: the same 5 ohm", 6, 225.0, 90.0, 5.0, DialPlace::OnScale, 5.0},
      {"x1k: 5 ohm crowds the 0 mark", 3, 225.0, 90.0, 5.0, DialPlace::OnScale, 5.0},
      {"knob short of its mark reads high", 6, 225.0, 72.0, 0.0, DialPlace::OnScale, 5.0},
      {"knob past its mark: joined probes past 0 ohm", 6, 225.0, 91.8, 0.0, DialPlace::PastRight, 0.0},
      {"open probes on the infinity mark", 6, 225.0, 90.0, kInfiniteValue, DialPlace::OnScale, kInf},
      // Between the highest figure (200 on the x1 scale) and the infinity mark nothing can be read.
      {"x1: 200 ohm, the highest figure", 6, 225.0, 90.0, 200.0, DialPlace::OnScale, 200.0},
      {"x1: 250 ohm, past the figures", 6, 225.0, 90.0, 250.0, DialPlace::PastFigures, 0.0},
      {"x1: 100 kilohm, a hair from infinity", 6, 225.0, 90.0, 1e5, DialPlace::PastFigures, 0.0},
      {"x10k: the same 100 kilohm", 2, 225.0, 90.0, 1e5, DialPlace::OnScale, 1e5},
      {"knob short: 190 ohm shows past 200", 6, 225.0, 84.0, 190.0, DialPlace::PastFigures, 0.0},
      {"open probes, rest left of the scale", 6, 223.8, 90.0, kInfiniteValue, DialPlace::PastLeft, 0.0},
      {"rest right of zero, knob short", 6, 226.8, 84.0, 20.0, DialPlace::OnScale,
       20.0 * (90.0 / 43.8 - 1.0)},
      {"10 V range, half scale", 15, 225.0, 90.0, 5.0, DialPlace::OnScale, 5.0},
      {"2.5 V range, over full scale", 16, 225.0, 90.0, 3.0, DialPlace::PastRight, 0.0},
      {"10 V range, the rest error adds", 15, 226.8, 90.0, 5.0, DialPlace::OnScale, 5.2},
      {"50 V range, wrong way round", 14, 225.0, 90.0, -1.0, DialPlace::PastLeft, 0.0},
      {"100 mA range", 19, 225.0, 90.0, 0.025, DialPlace::OnScale, 0.025},
      {"1 mA range, nothing through", 17, 225.0, 90.0, 0.0, DialPlace::OnScale, 0.0},
  };
  for (const DialCase& c : cases) {
    SCOPED_TRACE(c.what);
    ComponentRecord m;
    m.word4 = c.selector;
    m.word8 = c.rest;
    // In a multimeter's record this field holds the knob's sweep; the measured resistance goes
    // into the reading below.
    m.resistance = c.knob;
    // All three quantities get the same number, so the selector alone decides which one the dial
    // shows.
    m.multimeter_reading = c.measured;
    m.voltage = c.measured;
    m.current = c.measured;
    const DialReading reading = multimeter_dial_reading(m);
    EXPECT_EQ(reading.kind, multimeter_selector(c.selector).kind);
    EXPECT_EQ(reading.place, c.place);
    // Infinity less infinity is not a number, so an infinite figure is checked by itself and not
    // by its distance.
    if (std::isinf(c.value))
      EXPECT_TRUE(std::isinf(reading.value));
    else
      EXPECT_NEAR(reading.value, c.value, 1e-9 * std::max(1.0, c.value));
  }
}

TEST(MultimeterDial, OffAndAlternatingRangesReadNothing) {
  // A good rest angle and 5 V are set, so the answer None can come only from the selector.
  for (const int selector : {1, 9, 0, 21}) {
    ComponentRecord m;
    m.word4 = selector;
    m.word8 = 225.0;
    m.voltage = 5.0;
    EXPECT_EQ(multimeter_dial_reading(m).kind, MultimeterKind::None) << selector;
  }
}

TEST(MultimeterDial, ZeroedByTheScrewAndByTheKnob) {
  ComponentRecord m;
  m.word8 = 219.0 + 10 * 0.6;  // the screw's steps from its low end
  m.resistance = 84.0 + 10 * 0.6;
  EXPECT_TRUE(multimeter_rest_zeroed(m));
  EXPECT_TRUE(multimeter_ohms_zeroed(m));
  // The marks are 225 and 90. One step of 0.6 away, at 225.6 and 89.4, must already count as not
  // zeroed.
  m.word8 += 0.6;
  m.resistance -= 0.6;
  EXPECT_FALSE(multimeter_rest_zeroed(m));
  EXPECT_FALSE(multimeter_ohms_zeroed(m));
}

}  // namespace
}  // namespace amp
