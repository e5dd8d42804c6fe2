#pragma once
// The board's own settings and side-page controls: the three display
// settings and the three arrow settings (read when the window is created,
// stored when changed), the arrow spinners, the colour bars, and the paged
// palette of tools.

#include <array>
#include <string_view>

namespace amp {

struct AppState;
class Services;

// The palette's tools in button order, with the caption of each button.
struct DrawingTool {
  std::string_view key;
  std::string_view caption;
};
inline constexpr std::array<DrawingTool, 15> kDrawingTools{{
    {"电源", "电源"},
    {"开关", "开关"},
    {"双掷", "双掷开关"},
    {"电灯", "电灯"},
    {"电铃", "电铃"},
    {"电阻", "电阻"},
    {"电阻箱", "电阻箱"},
    {"变阻器", "变阻器"},
    {"电动机", "电动机"},
    {"流计单", "电流计"},
    {"流表双", "电流表"},
    {"压表双", "电压表"},
    {"二极管", "二极管"},
    {"注释", "注释"},
    {"箭头", "箭头"},
}};

// The display settings, each stored under its name as "Z" (on) or "" (off).
enum class DrawingDisplay { names_in_circle, poles_visible, names_visible };

// Reads the six settings; arrow values outside their limits are brought inside.
void read_drawboard_settings(AppState& state, Services& services);
// A display menu item: sets, stores and redraws.
void choose_drawing_display(AppState& state, Services& services, DrawingDisplay setting, int on);
int drawing_display_value(const AppState& state, DrawingDisplay setting);

// The arrow spinners (d is +1 or -1).
void spin_drawing_arrow_type(AppState& state, Services& services, int d);
void spin_drawing_arrow_head(AppState& state, Services& services, int d);
void spin_drawing_arrow_shaft(AppState& state, Services& services, int d);

// A press at (x, y) on one of the three colour bars.
void pick_drawboard_colour(AppState& state, int x, int y);
// The hint shown while the mouse is over the symbol colour bar.
void show_colour_bar_hint(AppState& state);

// Fits the palette to a canvas of the given height: how many buttons exist,
// whether the page label shows, and the page offset.
void layout_drawing_tool_buttons(AppState& state, int canvas_height);
// The page label: shows the other page of the palette.
void flip_drawing_tool_page(AppState& state);
// Palette button `tag` (1-based) chooses its tool.
void choose_drawing_tool(AppState& state, int tag);

}  // namespace amp
