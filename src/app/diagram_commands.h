#pragma once
// The handlers of the simplified-diagram window "简化电路图": building and
// drawing the diagram of the experiment (source 1) or the hand drawing
// (source 2), the power direction, refresh, save, and what the window keeps
// between builds. The Qt window only forwards its events here.

#include <string>
#include <vector>

#include "platform/app_context.h"
#include "platform/window_places.h"

namespace amp {

// Where the diagram window's client area may go: the screen's free area
// `screen` less the frame, and below the main window's tool bar, whose
// bottom edge is at `below` on the screen (the bar and the board's button on
// it stay in sight). A screen with too little room below the bar for the
// window's design height gives its whole free area.
WindowBox diagram_window_area(WindowBox screen, int below, FrameMargins frame);
// The column the window's client area ends at when it opens: left of the
// main window's settings panel, which begins at `settings_left`, frame and
// all, where the area has room for the window's design width there.
int diagram_opening_right(WindowBox area, int settings_left, FrameMargins frame);
// Where the window opens within the area at `width` x `height`: at the
// area's top, ending at `right` (and clear of the palette at the main
// window's left), moved left or cut to stay in the area.
WindowBox opening_diagram_box(WindowBox area, int right, int width, int height);

// The widget side of the diagram window, as the handlers need it.
class DiagramWindowControls {
 public:
  virtual ~DiagramWindowControls() = default;
  // The canvas shows the picture at its own size (scrolling when larger),
  // at the window's zoom (diagram_picture_at).
  virtual void show_diagram(const Picture& picture) = 0;
  // The canvas shows a line of text in place of a diagram too large to draw
  // as a picture; zooming keeps it.
  virtual void show_note(const std::string& text) = 0;
  virtual void set_caption(const std::string& caption) = 0;
  // Where the window is now.
  virtual WindowBox window_box() const = 0;
  // Where the window's client area may go: its screen's area that the
  // desktop's panels leave free, less the window's frame.
  virtual WindowBox screen_area() const = 0;
  // Where its client area ends as it opens (diagram_opening_right).
  virtual int opening_right() const = 0;
  virtual void place_window(const WindowBox& box) = 0;
  // Selects a combo-box item without reporting a selection.
  virtual void select_direction_item(int item) = 0;
  // Restores the window from minimised and brings it to the front.
  virtual void restore_and_raise() = 0;
  virtual void show_window() = 0;
  // Closes the window once the handler running now has returned.
  virtual void close_after_handler() = 0;
};

struct DiagramContext {
  AppContext& app;
  DiagramWindowControls& window;
};

// Builds and draws the diagram; 0 when drawn, 1 when refused (the refusal's
// message has been shown and the window asked to close). A request that
// arrives while a build is waiting in one of its message boxes is ignored
// and gives 0.
int build_simplified_diagram(DiagramContext& context, Board source);

// The window was created: power direction "左侧", the symbol pictures, the
// first build and the caption.
void init_diagram_window(DiagramContext& context);
// The window is open and an entry point asks again: restore, raise, rebuild
// from the source just chosen and set the caption.
void rebuild_open_diagram(DiagramContext& context);
// "电源方向组合框": item 0 "左侧", 1 "右侧".
void change_power_direction(DiagramContext& context, int item);
// "刷新按钮".
void refresh_diagram(DiagramContext& context);
// A gesture is over: the diagram is built again when its board's circuit is
// no longer the one it shows, so that the window, 保存 and 打印 never give out
// a circuit that has gone.
void follow_board_edits(DiagramContext& context);
// "保存按钮": the whole diagram, in the format its file name asks for.
void save_diagram_picture(DiagramContext& context);
// "打印按钮": the whole diagram on one page.
void print_diagram_picture(DiagramContext& context);
// The diagram as the window shows it at `zoom`: the picture drawn at 100 %,
// or the drawing drawn again at the zoom (lines and text as sharp as at 100 %);
// a null picture where that takes more pixels than a bitmap's budget.
Picture diagram_picture_at(const AppState& state, int zoom);
// What the window says in place of a diagram too large for a bitmap at `zoom`.
std::string diagram_too_large_note(const AppState& state, int zoom);
// The window is being destroyed.
void close_diagram_window(AppState& state);

// Where the controls go for the window's outer size.
struct DiagramWindowGeometry {
  struct Place {
    const char* control;
    int x, y, width, height;
  };
  std::vector<Place> places;
};
DiagramWindowGeometry layout_diagram_window(int window_width, int window_height);

}  // namespace amp
