#include "app/diagram_commands.h"

#include <QSize>
#include <algorithm>
#include <string>

#include "app/diagram_drawing.h"
#include "app/diagram_window_names.h"
#include "app/picture_export.h"
#include "app/print_commands.h"
#include "diagram/render/diagram_symbols.h"
#include "model/board_edits.h"
#include "model/ui_text.h"
#include "platform/image_canvas.h"

namespace amp {
namespace {

// The window's size in its template.
constexpr int kDesignWidth = 447;
constexpr int kDesignHeight = 381;

// The bottom row: the combo box ends at 144, the zoom box's tool bar keeps
// 8 px from it; "打印", the leftmost button, is placed 261 from the window's
// right edge and keeps 8 px from the tool bar.
constexpr int kZoomBarX = 144 + 8;
constexpr int kZoomBarWidth = 96;
constexpr int kMinimumWindowWidth = kZoomBarX + kZoomBarWidth + 8 + 261;

// Marks a build as running for as long as it lives.
class BuildRunning {
 public:
  explicit BuildRunning(bool& flag) : flag_(flag) { flag_ = true; }
  ~BuildRunning() { flag_ = false; }
  BuildRunning(const BuildRunning&) = delete;
  BuildRunning& operator=(const BuildRunning&) = delete;

 private:
  bool& flag_;
};

void set_caption(DiagramContext& context) {
  context.window.set_caption(context.app.state.diagram_source == Board::Experiment
                                 ? ui_text("Diagram", "实物图生成简化电路图")
                                 : ui_text("Diagram", "手绘图生成简化电路图"));
}

// Builds from the current source and records whether the window stays open.
void rebuild(DiagramContext& context) {
  AppState& state = context.app.state;
  if (state.diagram_build_running) return;
  state.diagram_window_open = build_simplified_diagram(context, state.diagram_source) == 0;
}

// Where the window goes for the diagram just drawn: where it opens for the
// first, where it is for the others.
enum class Placing { Opening, Kept };

int build_and_place(DiagramContext& context, Board source, Placing placing) {
  AppState& state = context.app.state;
  if (state.diagram_build_running) return 0;
  const BuildRunning running(state.diagram_build_running);
  std::optional<CanvasDrawing> drawing = simplified_diagram_drawing(state, context.app.services, source);
  if (!drawing) {
    state.diagram_image = {};
    state.diagram_drawing = {};
    context.window.close_after_handler();
    return 1;
  }
  // A diagram too large for a bitmap is kept as its drawing only: saved as
  // SVG or PDF and printed, not shown.
  state.diagram_image = {};
  if (within_bitmap_budget(drawing->width, drawing->height)) {
    ImageCanvas canvas(drawing->width, drawing->height);
    drawing->draw(canvas);
    state.diagram_image = canvas.image();
  }
  state.diagram_drawing = std::move(*drawing);
  state.diagram_circuit = edit_text(state, source);
  // The window fits the diagram, but is never too narrow for its bottom row;
  // a diagram wider or taller than the screen scrolls.
  WindowBox box = context.window.window_box();
  box.width = std::max(state.diagram_drawing.width + 15, kMinimumWindowWidth);
  box.height = state.diagram_drawing.height + state.frame_height_delta + 77;
  const WindowBox area = context.window.screen_area();
  context.window.place_window(
      placing == Placing::Opening
          ? opening_diagram_box(area, context.window.opening_right(), box.width, box.height)
          : fit_window_box(box, area));
  if (state.diagram_image.isNull())
    context.window.show_note(diagram_too_large_note(state, kDefaultZoom));
  else
    context.window.show_diagram(state.diagram_image);
  context.window.show_window();
  return 0;
}

// The diagram's size in pixels drawn at `zoom`.
QSize zoomed_size(const AppState& state, int zoom) {
  const BoardView view{zoom, 0, 0};
  return {static_cast<int>(view.zoomed(state.diagram_drawing.width)),
          static_cast<int>(view.zoomed(state.diagram_drawing.height))};
}

}  // namespace

int build_simplified_diagram(DiagramContext& context, Board source) {
  return build_and_place(context, source, Placing::Kept);
}

void init_diagram_window(DiagramContext& context) {
  AppState& state = context.app.state;
  state.power_direction = 0;
  state.diagram_symbol_pictures = paint_diagram_symbols();
  context.window.select_direction_item(0);
  const int refused = build_and_place(context, state.diagram_source, Placing::Opening);
  state.diagram_window_open = !refused;
  if (!refused) set_caption(context);
}

void rebuild_open_diagram(DiagramContext& context) {
  AppState& state = context.app.state;
  if (state.diagram_build_running) return;
  context.window.restore_and_raise();
  if (build_simplified_diagram(context, state.diagram_source) == 0) set_caption(context);
}

void change_power_direction(DiagramContext& context, int item) {
  AppState& state = context.app.state;
  if (state.diagram_build_running) return;
  if (item == 0 || item == 1) state.power_direction = item;
  rebuild(context);
}

void refresh_diagram(DiagramContext& context) { rebuild(context); }

void follow_board_edits(DiagramContext& context) {
  const AppState& state = context.app.state;
  if (state.diagram_window_open && edit_text(state, state.diagram_source) != state.diagram_circuit)
    rebuild(context);
}

void save_diagram_picture(DiagramContext& context) {
  save_canvas_picture(context.app, PictureSource::Diagram);
}

void print_diagram_picture(DiagramContext& context) {
  print_canvas_picture(context.app, PictureSource::Diagram);
}

Picture diagram_picture_at(const AppState& state, int zoom) {
  if (zoom == kDefaultZoom || state.diagram_drawing.empty()) return state.diagram_image;
  const QSize size = zoomed_size(state, zoom);
  if (!within_bitmap_budget(size.width(), size.height())) return {};
  ImageCanvas canvas(size.width(), size.height());
  canvas.set_view(BoardView{zoom, 0, 0});
  state.diagram_drawing.draw(canvas);
  return canvas.image();
}

std::string diagram_too_large_note(const AppState& state, int zoom) {
  const QSize size = zoomed_size(state, zoom);
  return with_args(
      ui_text("Diagram", "电路图太大（%1 × %2 像素），窗口中不显示。可以用“保存”存为 SVG 或 PDF 文件，或打印。"),
      {std::to_string(size.width()), std::to_string(size.height())});
}

void close_diagram_window(AppState& state) {
  state.diagram_window_open = false;
  state.diagram_image = {};
  state.diagram_drawing = {};
  state.diagram_circuit.clear();
  state.three_terminal_cases.clear();
  state.diagram_symbol_pictures.clear();
}

WindowBox diagram_window_area(WindowBox screen, int below, FrameMargins frame) {
  return area_below(screen, below, frame, kDesignHeight);
}

int diagram_opening_right(WindowBox area, int settings_left, FrameMargins frame) {
  return right_end_before(area, settings_left, frame, kDesignWidth);
}

WindowBox opening_diagram_box(WindowBox area, int right, int width, int height) {
  return fit_window_box({right - width, area.y, width, height}, area);
}

DiagramWindowGeometry layout_diagram_window(int window_width, int window_height) {
  const int row = window_height - 65;
  return {{{control_names::kDiagramView, 4, 4, window_width - 15, window_height - 77},
           {control_names::kSourceSideLabel, 8, row + 2, 80, 24},
           {control_names::kSourceSideBox, 88, row + 4, 56, 20},
           {control_names::kDiagramRefresh, window_width - 179, row, 64, 27},
           {control_names::kDiagramSave, window_width - 97, row, 64, 27},
           {control_names::kDiagramPrint, window_width - 261, row, 64, 27},
           {control_names::kDiagramZoomBar, kZoomBarX, row + 1, kZoomBarWidth, 26}}};
}

}  // namespace amp
