#include "drawboard/drawboard_picture.h"

#include <algorithm>
#include <utility>

#include "drawboard/drawboard_render.h"
#include "platform/app_state.h"
#include "platform/drawn_extent.h"
#include "platform/image_canvas.h"

namespace amp {
namespace {

// A probe canvas this large holds any drawing made in a board window.
constexpr int kProbeSide = 2048;
constexpr int kBoardBackground = 0xFFFFFF;

// The least canvas side of at least `side` pixels whose inside, between the
// margins, holds a whole number of pairs of cells. The grid then starts right
// at the margin on every such canvas, so the probe and the picture put each
// item on the same pixels.
int grid_side(int side, int margin, int cell) {
  const int pair = 2 * std::max(cell, 1);
  const int inside = std::max(side - 2 * margin, 1);
  return 2 * margin + (inside + pair - 1) / pair * pair;
}

}  // namespace

void paint_drawboard_items(AppState& state, Canvas& canvas) {
  const int grid_visible = std::exchange(state.grid_visible, 0);
  paint_drawboard(state, canvas);
  state.grid_visible = grid_visible;
}

CanvasDrawing drawboard_drawing(AppState& state) {
  ensure_drawboard_symbols(state);
  ImageCanvas probe(grid_side(kProbeSide, state.grid_margin, state.grid_cell_width),
                    grid_side(kProbeSide, state.grid_margin, state.grid_cell_height));
  paint_drawboard_items(state, probe);
  // The board's drawing keeps its place from the canvas origin, where its grid
  // starts: the picture ends one margin past what is drawn.
  const QRect drawn = drawn_bounds(probe.image(), kBoardBackground);
  const int right = drawn.isEmpty() ? 0 : drawn.right() + 1 + kDrawnMargin;
  const int bottom = drawn.isEmpty() ? 0 : drawn.bottom() + 1 + kDrawnMargin;
  return {grid_side(right, state.grid_margin, state.grid_cell_width),
          grid_side(bottom, state.grid_margin, state.grid_cell_height),
          [&state](Canvas& canvas) { paint_drawboard(state, canvas); }};
}

}  // namespace amp
