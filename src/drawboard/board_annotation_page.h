#pragma once
// The board's annotation page and the box a note is typed into: the font
// (face, size, bold, italic, underline) that stays in the box for every
// following note, the box that fits its text as it is typed, and the mark
// that shows and hides the dashed grid. Each works on the open window's
// controls and does nothing while the window is closed.

#include <string>

#include "platform/app_context.h"
#include "platform/side_panel_controls.h"

namespace amp {

class Services;

// An item chosen in the font-name list or the font-size list.
void choose_drawing_font_face(AppContext& context, const std::string& face);
void choose_drawing_font_size(AppContext& context, const std::string& size_text);
// A press on a switch's value or caption label turns the switch over.
void toggle_drawing_font_flag(AppContext& context, FontFlag flag);
// Every change of the box's text (text the file cannot hold is refused).
void fit_drawing_annotation_box(AppContext& context);
// Double click on the grid mark "手绘问对框": shows or hides the dashed grid.
void toggle_drawing_grid(AppContext& context);
// The pointer over the grid mark: the hint says what the two marks mean.
void show_grid_mark_hint(AppContext& context);

}  // namespace amp
