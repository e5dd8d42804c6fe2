#pragma once
// The widgets that the experiment area's tools change besides the view's own:
// mouse pointers, the tool radios, the annotation edit box and the canvas size.
// The canvas's event hook implements it over the real widgets; tests use a
// double. Handlers reach it through context.widgets.experiment_area.

#include <string>
#include <vector>

#include "model/one_based.h"
#include "model/records.h"

namespace amp {

// Mouse pointer shapes: the standard ones by their number, and two cursor pictures.
enum class PointerShape { Arrow = 1, Cross = 2, TextCursor = 3, Hand = 14, Brush = -1, Eraser = -2 };

// The colour bars whose pointer the tools set.
inline constexpr std::string_view kComponentColourBar = "实物元件彩条框";
inline constexpr std::string_view kAnnotationColourBar = "实物注释彩条框";
inline constexpr std::string_view kArrowColourBar = "实物箭头彩条框";

class ExperimentAreaControls {
 public:
  virtual ~ExperimentAreaControls() = default;

  virtual void set_canvas_pointer(PointerShape shape) = 0;
  virtual void set_colour_bar_pointer(std::string_view bar, PointerShape shape) = 0;
  // Check marks of the radios "实物_选择", "实物_删除" and "实物_导线".
  virtual void set_tool_radios(bool select, bool erase, bool wire) = 0;
  virtual bool select_radio_checked() = 0;

  // Opens the empty annotation edit box "实物注释编辑框" with the keyboard focus;
  // returns the caret position inside it.
  virtual Point open_annotation_box(int left, int top, int width, int height, int colour) = 0;

  // Draws the wire being drawn over the off-screen picture and shows it.
  virtual void show_wire_trail(const OneBased<Point>& points, int width, int colour) = 0;

  // Draws the arrow settings' preview on "实物箭头画板": an arrow from (0, 16)
  // 48 px to the right.
  virtual void show_arrow_preview(int type, int colour, int head_length, int shaft_width) = 0;

  virtual int canvas_width() = 0;
  virtual int canvas_height() = 0;
};

}  // namespace amp
