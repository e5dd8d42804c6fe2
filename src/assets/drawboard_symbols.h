#pragma once
// The hand-drawing board's 64 symbol pictures, one per orientation code,
// painted from one table: each row names the symbol's shape, how the shape is
// turned or mirrored, which of its leads are shown and which pole marks it
// carries.

#include <array>

#include "model/one_based.h"
#include "platform/picture.h"

namespace amp {

inline constexpr int kSymbolPictureCount = 64;
inline constexpr int kSymbolPictureSize = 58;  // drawn 1 px inside the symbol's 60 x 60 square

// One stroke of a plus or minus mark, in pixels of the symbol's square.
struct PoleMarkLine {
  int x1, y1, x2, y2;
};
using PoleMarks = std::array<PoleMarkLine, 3>;

// The marks of meter symbols: plus on the left, right, top, bottom; the
// minus is a level stroke whichever way the meter stands. The pictures show
// them and the board paints them out in white to hide them.
inline constexpr std::array<PoleMarks, 4> kPoleMarks{{
    {{{7, 23, 12, 23}, {47, 23, 53, 23}, {9, 21, 9, 26}}},
    {{{7, 23, 12, 23}, {47, 23, 53, 23}, {50, 21, 50, 26}}},
    {{{36, 7, 36, 12}, {34, 50, 39, 50}, {34, 9, 39, 9}}},
    {{{34, 9, 39, 9}, {36, 48, 36, 53}, {34, 50, 39, 50}}},
}};

// The row of kPoleMarks that picture `code` shows; -1 when it shows none.
int symbol_pole_marks(int code);

// Picture `code` (1 to 64), 58 x 58 on a white ground.
Picture paint_drawboard_symbol(int code);
// All 64 pictures, entry n for code n.
OneBased<Picture> paint_drawboard_symbols();

}  // namespace amp
