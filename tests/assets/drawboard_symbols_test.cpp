#include "assets/drawboard_symbols.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "drawboard/symbol_codes.h"
#include "platform/image_canvas.h"

namespace amp {
namespace {

bool dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

// Whether the picture has a lead at the middle of a side (around pixel 29, where the grid line runs).
bool lead_at(const QImage& image, TerminalSide side) {
  constexpr int kLast = kSymbolPictureSize - 1;
  for (int m = 28; m <= 30; ++m) {
    const bool hit = side == TerminalSide::left    ? dark(image, 0, m)
                     : side == TerminalSide::right ? dark(image, kLast, m)
                     : side == TerminalSide::top   ? dark(image, m, 0)
                                                   : dark(image, m, kLast);
    if (hit) return true;
  }
  return false;
}

TEST(DrawboardSymbols, LeadsReachTheSidesWhereTheCodeHasTerminalsAndNowhereElse) {
  const OneBased<Picture> pictures = paint_drawboard_symbols();
  ASSERT_EQ(pictures.size(), 64u);
  for (int code = 1; code <= 58; ++code) {
    const QImage& image = pictures.at(code);
    ASSERT_EQ(image.size(), QSize(58, 58));
    EXPECT_TRUE(image.pixel(57, 57) == qRgb(255, 255, 255)) << code << ": white ground";
    for (int side = 0; side < 4; ++side)
      EXPECT_EQ(lead_at(image, static_cast<TerminalSide>(side)),
                code_has_terminal(code, static_cast<TerminalSide>(side)))
          << "code " << code << " side " << side;
  }
  // The blank circles keep the leads of the motors and meters they stand in for.
  for (int code = 59; code <= 64; ++code) {
    const bool vertical = code == 60 || code >= 63;
    EXPECT_EQ(lead_at(pictures.at(code), TerminalSide::left), !vertical) << code;
    EXPECT_EQ(lead_at(pictures.at(code), TerminalSide::top), vertical) << code;
  }
}

// Painting the pole marks out as the board does leaves exactly the blank
// circle without marks: the marks lie on the pixels the white lines cover.
TEST(DrawboardSymbols, TheWhiteLinesOfHiddenPolesCoverTheMarksExactly) {
  const OneBased<Picture> pictures = paint_drawboard_symbols();
  auto on_board = [&](int code, bool hide) {
    ImageCanvas canvas(60, 60);
    canvas.picture(1, 1, pictures.at(code));
    if (hide) {
      canvas.set_pen_type(kPenSolid);
      canvas.set_pen_width(1);
      canvas.set_pen_colour(rgb_colour(255, 255, 255));
      for (const PoleMarkLine& l : kPoleMarks[static_cast<std::size_t>(symbol_pole_marks(code))])
        canvas.line(l.x1, l.y1, l.x2, l.y2);
    }
    return canvas.image();
  };
  for (int code = 61; code <= 64; ++code) {
    const int plain = code <= 62 ? 59 : 60;
    EXPECT_NE(on_board(code, false), on_board(plain, false)) << code << " shows its marks";
    EXPECT_EQ(on_board(code, true), on_board(plain, false)) << code;
  }
  EXPECT_EQ(symbol_pole_marks(39), 0);
  EXPECT_EQ(symbol_pole_marks(46), 3);
  EXPECT_EQ(symbol_pole_marks(33), -1);
  EXPECT_EQ(symbol_pole_marks(0), -1);
  EXPECT_EQ(symbol_pole_marks(65), -1);
}

// Each meter shows a plus (a level and an upright stroke crossing) beside
// one lead and a minus beside the other, and a minus is level whichever way
// the meter stands: upright, a "|" would read as a 1 or an l.
TEST(DrawboardSymbols, EveryMeterShowsAPlusAndALevelMinus) {
  for (std::size_t row = 0; row < kPoleMarks.size(); ++row) {
    SCOPED_TRACE(row);
    const auto level = [](const PoleMarkLine& l) { return l.y1 == l.y2; };
    const auto crosses = [](const PoleMarkLine& flat, const PoleMarkLine& upright) {
      return std::min(flat.x1, flat.x2) < upright.x1 && upright.x1 < std::max(flat.x1, flat.x2) &&
             std::min(upright.y1, upright.y2) < flat.y1 && flat.y1 < std::max(upright.y1, upright.y2);
    };
    int minus = 0;
    for (const PoleMarkLine& l : kPoleMarks[row]) {
      if (!level(l)) continue;
      const bool in_plus = std::any_of(kPoleMarks[row].begin(), kPoleMarks[row].end(),
                                       [&](const PoleMarkLine& u) { return !level(u) && crosses(l, u); });
      minus += in_plus ? 0 : 1;
    }
    EXPECT_EQ(minus, 1);
    EXPECT_EQ(std::count_if(kPoleMarks[row].begin(), kPoleMarks[row].end(), level), 2);
  }
}

}  // namespace
}  // namespace amp
