#pragma once
// The board's own settings and side-page controls: the three display
// settings and the three arrow settings (read when the window is created,
// stored when changed), the arrow spinners, the colour bars, and the paged
// palette of tools.

#include <array>
#include <string_view>

#include "model/board_tool.h"
#include "model/type_keys.h"
#include "model/ui_text.h"

namespace amp {

struct AppContext;
struct AppState;
class Services;

// The palette's tools in button order, with the caption of each button.
struct PaletteTool {
  BoardTool tool;
  std::string_view caption;
};
inline constexpr std::array<PaletteTool, 15> kDrawingTools{{
    {placing(Kind::PowerSource), "电源"},
    {placing(Kind::Switch), "开关"},
    {placing(Kind::DoubleThrowSwitch), "双掷开关"},
    {placing(Kind::Lamp), "电灯"},
    {placing(Kind::Bell), "电铃"},
    {placing(Kind::Resistor), "电阻"},
    {placing(Kind::ResistanceBox), "电阻箱"},
    {placing(Kind::Rheostat), "变阻器"},
    {placing(Kind::Motor), "电动机"},
    {placing(Kind::Galvanometer), "电流计"},
    {placing(Kind::TwoRangeAmmeter), "电流表"},
    {placing(Kind::TwoRangeVoltmeter), "电压表"},
    {placing(Kind::Diode), "二极管"},
    {{Tool::Annotation}, AMP_TEXT("Controls", "注释")},
    {{Tool::Arrow}, AMP_TEXT("Controls", "箭头")},
}};

// The palette places every kind the board offers, once each, and no other.
constexpr bool palette_places_offered_kinds() {
  for (const TypeKeyRow& row : kTypeKeys) {
    int buttons = 0;
    for (const PaletteTool& item : kDrawingTools) buttons += item.tool == placing(row.kind) ? 1 : 0;
    if (buttons != (row.on_drawing_board ? 1 : 0)) return false;
  }
  return true;
}
static_assert(palette_places_offered_kinds());

// The display settings, each stored under its name as "Z" (on) or "" (off).
enum class DrawingDisplay { names_in_circle, poles_visible, names_visible };

// Reads the six settings; arrow values outside their limits are brought inside.
void read_drawboard_settings(AppState& state, Services& services);
// A display menu item: sets, stores and redraws.
void choose_drawing_display(AppContext& context, DrawingDisplay setting, int on);

// The arrow spinners (d is +1 or -1).
void spin_drawing_arrow_type(AppContext& context, int d);
void spin_drawing_arrow_head(AppContext& context, int d);
void spin_drawing_arrow_shaft(AppContext& context, int d);

// A press at (x, y) on one of the three colour bars.
void pick_drawboard_colour(AppContext& context, int x, int y);
// The hint shown while the mouse is over the symbol colour bar.
void show_colour_bar_hint(AppContext& context);

// Fits the palette to a canvas of the given height: how many buttons exist,
// whether the page label shows, and the page offset.
void layout_drawing_tool_buttons(AppContext& context, int canvas_height);
// The page label: shows the other page of the palette.
void flip_drawing_tool_page(AppContext& context);
// Palette button `tag` (1-based) chooses its tool.
void choose_drawing_tool(AppContext& context, int tag);

}  // namespace amp
