#pragma once
// Where the windows that belong to the main window open: plain arithmetic on
// screen boxes, so that it is tested without a screen. The window system's
// side (the screen's free area, the frames, the main window's bars) is read
// in owned_window.h.

#include <climits>

namespace amp {

// A window's box on the desktop: its client area's left, top, width and height.
struct WindowBox {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const WindowBox&) const = default;
};

// What a window's frame adds on each side of its client area.
struct FrameMargins {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// The main window's controls that the windows it owns open clear of, on the
// screen: the line its tool bar ends at (the zoom box at the bar's end
// included), INT_MIN while the bar is not in sight; the column its settings
// panel begins at, INT_MAX while the panel is not in sight.
struct MainWindowMarks {
  int tool_bar_bottom = INT_MIN;
  int settings_left = INT_MAX;
};

// The box cut to the area's size and moved into it, so that the whole
// window, its buttons included, stays on the screen.
WindowBox fit_window_box(WindowBox wanted, WindowBox area);

// Where a window's client area may go: the screen's free area `screen` less
// the frame, and below the line `below` (the main tool bar's bottom), so that
// the bar stays in sight. A screen with less room than `least_height` for the
// client area below that line gives its whole free area.
WindowBox area_below(WindowBox screen, int below, FrameMargins frame, int least_height);

// Where the frame of a window whose client area is `height` tall goes at the
// top of area_below: the line `below`, or the free area's top where the
// window would not fit below it.
int frame_top_below(WindowBox screen, int below, FrameMargins frame, int height);

// The column a window's client area ends at when it opens at the right of
// `area`: before the column `left_of` (the settings panel's left) with the
// frame, where that leaves at least `least_width`; else the area's right.
int right_end_before(WindowBox area, int left_of, FrameMargins frame, int least_width);

}  // namespace amp
