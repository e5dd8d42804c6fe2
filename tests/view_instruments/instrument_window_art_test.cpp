// The pictures of the instrument windows as a pupil reads them: every digit
// of a resistance knob lies whole inside its picture, and every selector
// position keeps its mark around the multimeter's knob.

#include "assets/instruments/instrument_window_art.h"

#include <gtest/gtest.h>

#include <QColor>
#include <cmath>

#include "model/geometry.h"
#include "model/needle_geometry.h"
#include "view/instruments/multimeter_window_logic.h"
#include "view/instruments/resistance_box_logic.h"

namespace amp {
namespace {

bool bright(const QImage& image, int x, int y) { return QColor(image.pixel(x, y)).lightness() > 100; }

TEST(ResistanceKnobPicture, NoDigitIsCutByThePictureEdge) {
  for (int bottom = 0; bottom <= 9; ++bottom) {
    const QImage knob = paint_resistance_knob(bottom);
    ASSERT_EQ(knob.size(), QSize(kResistanceKnobSize, kResistanceKnobSize));
    const int last = kResistanceKnobSize - 1;
    for (int i = 0; i <= last; ++i) {
      EXPECT_FALSE(bright(knob, i, 0) || bright(knob, i, last)) << "digit " << bottom << " column " << i;
      EXPECT_FALSE(bright(knob, 0, i) || bright(knob, last, i)) << "digit " << bottom << " row " << i;
    }
  }
}

TEST(MultimeterKnobPicture, EveryPositionKeepsItsMark) {
  const double centre = kMultimeterWindowKnobSize / 2.0;
  for (const int turned_to : {1, 4, 13}) {
    const QImage knob = paint_multimeter_window_knob(turned_to);
    const QColor panel(knob.pixel(2, 2));
    for (int n = 1; n <= kSelectorPositions; ++n) {
      const double angle = (kSelectorFirstAngle + kSelectorStep * (n - 1)) * degrees_to_radians;
      const int x = static_cast<int>(std::lround(centre + 62 * std::cos(angle)));
      const int y = static_cast<int>(std::lround(centre + 62 * std::sin(angle)));
      EXPECT_NE(QColor(knob.pixel(x, y)), panel) << "position " << n << " on the knob at " << turned_to;
    }
  }
}

}  // namespace
}  // namespace amp
