#pragma once
// The board window's behaviour without its widgets: what its creation sets
// up, which handler a mouse event on the canvas reaches, where the controls
// that follow the window's size go, and what the palette, the menus and the
// arrow page show. The Qt window "电路图手绘板" only forwards its events here
// and applies what these return to its widgets.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drawboard/board_menus.h"
#include "model/board_tool.h"
#include "platform/app_context.h"
#include "platform/window_places.h"

namespace amp {

// The window's size as it opens, and the least it can be made. It opens
// larger where a translation's wider side panel or a taller hint box would
// leave the canvas less than its design size.
inline constexpr int kDrawboardWindowWidth = 850;
inline constexpr int kDrawboardWindowHeight = 655;
inline constexpr int kDesignCanvasWidth = 621;
inline constexpr int kDesignCanvasHeight = 502;
inline constexpr int kDrawboardMinimumWidth = 840;
inline constexpr int kDrawboardMinimumHeight = 648;

// The palette's first button (below the three tool radios) and each button's height.
inline constexpr int kPaletteTop = 160;
inline constexpr int kPaletteButtonHeight = 24;

// What the window does once its controls exist: the board's state as a new
// window starts it, the annotation font of the face `font_face`, the arrow
// page's values, the menus' check marks, and the power-source tool with its
// panel.
void open_drawboard(AppContext& context, const std::string& font_face);

// Where the window's client area opens, at least `width` x `height`, on the
// screen's free area `screen`: a little right of the middle, at the top of
// the room below the main window's tool bar and left of its settings panel
// (area_below and right_end_before with the main window's `marks`), so that
// the bar, its zoom box and the panel stay in sight; as large as that room
// allows in the board's proportions; moved in, and cut to the room's height,
// to keep the window, frame and all, on the screen (a screen narrower than
// the board leaves it its width).
WindowBox drawboard_opening_box(WindowBox screen, MainWindowMarks marks, FrameMargins frame, int width,
                                int height);

// A tool radio or the wire label, and palette button `tag`: the wire being
// drawn ends and the annotation being typed is committed before the tool
// changes.
void press_drawboard_tool_control(AppContext& context, BoardTool tool);
void press_drawboard_palette_button(AppContext& context, int tag);

// A mouse event on the canvas "前绘画板" at canvas pixel (x, y), by the
// button that changed (none for a move).
enum class MouseAction { Press, Release, DoubleClick, Move };
enum class MouseButton { None, Left, Right, Other };
void handle_drawboard_mouse(AppContext& context, MouseAction action, MouseButton button, int x, int y);

// Where the controls that follow the window's size go, for a client area
// of `width` x `height`; nothing while the window is minimised. The hint box
// spans the foot of the window, as tall as `hint_height` says for its
// width; the canvas and the side tab end above it.
struct BoxPlace {
  int left, top, width, height;
  bool operator==(const BoxPlace&) const = default;
};
struct DrawboardLayout {
  BoxPlace canvas;         // "前绘画板", and the size of "后绘画板"
  BoxPlace tab;            // the side tab "手绘选择夹"
  int colour_bar_top;      // the three colour bars, at the foot of the side pages
  int description_bottom;  // where the symbol description "手绘元说明标签" ends
  BoxPlace hint;           // "手绘提示超级编辑框"
  // What the palette's rows are fitted to: the box behind the buttons
  // reaches 20 px below the last of them, and ends where the canvas does.
  int palette_height;
};
std::optional<DrawboardLayout> drawboard_layout(const AppState& state, int width, int height,
                                                const std::function<int(int width)>& hint_height);
// After a new layout: the palette fitted to its height, the board redrawn.
void relayout_drawboard(AppContext& context, int palette_height);

// What the palette shows: each button's caption, its tool's place in
// kDrawingTools (1-based, the symbol picture it shows) and check mark; the
// page label; the height of the box behind the buttons.
struct PaletteButtonView {
  std::string_view caption;
  std::size_t tool;
  bool checked;
};
struct PaletteView {
  std::vector<PaletteButtonView> buttons;
  bool page_label_visible;
  std::string_view page_label;
  int box_height;
};
PaletteView drawboard_palette_view(const AppState& state);

// The display settings' menu items, each with its check mark.
struct MenuCheck {
  BoardCommand item;
  bool checked;
};
std::array<MenuCheck, 6> drawing_display_checks(const AppState& state);

// The arrow page's caption of the arrow type: "实心" (0) or "空心".
std::string_view drawing_arrow_type_caption(int type);

}  // namespace amp
