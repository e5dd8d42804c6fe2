#pragma once
// The board window's controls that its handlers change: the canvases, the
// side tab, pointers, tool radios and palette, the hint box, the annotation
// edit box "手绘注释编辑框" and the arrow preview. (The symbol panel's fields
// are the settings panel's to fill.)
// The Qt window implements it over its widgets; tests use a double over a
// recording canvas. Handlers reach it through AppContext::drawboard, which is
// null while the window is closed.

#include <string>
#include <string_view>

#include "model/records.h"
#include "platform/annotation_box_controls.h"
#include "platform/experiment_area_controls.h"
#include "platform/experiment_surface.h"
#include "platform/side_panel_controls.h"

namespace amp {

// The colour bars of the board's three side pages.
inline constexpr std::string_view kSymbolColourBar = "手绘元件彩条框";
inline constexpr std::string_view kDrawingAnnotationColourBar = "手绘注释彩条框";
inline constexpr std::string_view kDrawingArrowColourBar = "手绘箭头彩条框";

class DrawboardControls : public AnnotationBoxControls {
 public:
  virtual ~DrawboardControls() = default;

  // The copy of the off-screen canvas "后绘画板" onto the visible canvas
  // "前绘画板" (which keeps an open annotation box on top).
  virtual void show_back_canvas() = 0;
  // The rubber band of a wire being drawn: one line on the visible canvas
  // only, gone at the next copy.
  virtual void show_rubber_band(Point from, Point to, int colour) = 0;

  // Scrolls the canvas's view by window pixels, as far as its scroll bars reach.
  virtual void scroll_view_by(int dx, int dy) = 0;
  // Page of the side tab "手绘选择夹": 0 symbol, 1 annotation font, 2 arrow.
  virtual void show_tab_page(int page) = 0;
  virtual void set_canvas_pointer(PointerShape shape) = 0;
  virtual void set_colour_bar_pointer(std::string_view bar, PointerShape shape) = 0;
  // "手绘_选择", "手绘_删除", "手绘_导线".
  virtual void set_tool_radios(bool select, bool erase, bool wire) = 0;
  // The palette buttons' pictures and check marks, the page label, from the
  // state (drawing_tool, drawing_tool_page_offset).
  virtual void show_palette() = 0;
  virtual void set_hint(const std::string& text) = 0;
  // The preview canvas "手绘箭头画板": an arrow from (0, 16) 48 px to the
  // right, the canvas cleared first unless `over` is set.
  virtual void show_arrow_preview(int type, int colour, int head_length, int shaft_width, bool over) = 0;
  // The arrow page's edit boxes "手绘箭刃编辑框" and "手绘箭柄编辑框".
  virtual void show_arrow_values(int head_length, int shaft_width) = 0;
  // The colour that the wire label and the annotation box take from a pick.
  virtual void show_drawing_colour(int colour) = 0;
  // The display settings' check marks in the board's menus.
  virtual void show_display_settings() = 0;
  // The annotation page: the captions "手绘字体名标签" and "手绘字体大小标签",
  // and a switch's value label ("是" or "否").
  virtual void set_font_captions(const std::string& face, const std::string& size) = 0;
  virtual void show_font_flag(FontFlag flag, bool on) = 0;
  // The grid mark "手绘问对框": "√" while the dashed grid shows, else "？".
  virtual void show_grid_mark(bool shown) = 0;

  // The annotation edit box (shown, read, hidden, emptied, given a font,
  // sized and focused as AnnotationBoxControls). Opens the empty box with
  // the keyboard focus; returns the caret position inside it.
  virtual Point open_annotation_box(int left, int top, int width, int height, int colour) = 0;
};

}  // namespace amp
