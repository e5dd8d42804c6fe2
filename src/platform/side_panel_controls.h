#pragma once
// The main window's side pages around the experiment area as the panel
// handlers change them: the annotation page's yes/no labels, the arrow
// page's edit boxes, the colour label beside the wire tool, the hint box's
// mark and the parking edit box that takes the keyboard focus. The main
// window implements it over its widgets; tests use a double. Handlers reach
// it through context.widgets.side_panels.

#include <string>

namespace amp {

// The annotation font's switches, each shown as "是" or "否".
enum class FontFlag { Bold, Italic, Underline };
// The arrow page's edit boxes "实物箭刃编辑框" and "实物箭柄编辑框".
enum class ArrowField { HeadLength, ShaftWidth };

class SidePanelControls {
 public:
  virtual ~SidePanelControls() = default;

  virtual void show_font_flag(FontFlag flag, bool on) = 0;
  // The text an arrow edit box shows (the user may have typed into it).
  virtual std::string arrow_field_text(ArrowField field) = 0;
  virtual void set_arrow_field_text(ArrowField field, const std::string& text) = 0;
  // "实物导线标签" and the text of the annotation box take the colour.
  virtual void show_current_colour(int colour) = 0;
  // The mark "提示状态标签" left of the hint box: shown while hints are hidden.
  virtual void show_hint_mark(bool shown) = 0;
  // The keyboard focus goes to "焦点编辑框".
  virtual void park_focus() = 0;
};

}  // namespace amp
