#pragma once
// The annotation box of either board while a note is typed: the font that
// the box and every following note of the board take, and the box that just
// fits its text. Text that the file cannot hold is refused as it is typed.

#include <string>

#include "model/global_state.h"
#include "model/services.h"
#include "platform/annotation_box_controls.h"
#include "platform/side_panel_controls.h"

namespace amp {

// The font with one switch turned over, and a switch's state.
FontRecord toggled_font_flag(FontRecord font, FontFlag flag);
bool font_flag_on(const FontRecord& font, FontFlag flag);
// The point size that a size list's item ("8" to "72") names.
int font_size_of(const std::string& size_text);

// The box takes the font; the board's pad width, line height and box size
// are measured in it, and an open box is fitted and focused again with its
// caret offset noted for the commit.
void change_annotation_font(GlobalState& state, Board board, AnnotationBoxControls& box,
                            const FontRecord& font);

// Every change of the box's text: the box takes the size of its text. A text
// that the file cannot hold (a separator of the circuit text, a character
// outside GBK) is refused with a message and the box gets back its last
// accepted text (the board's `Sheet::box_text`). Returns whether the text
// was accepted.
bool fit_annotation_box_to_text(GlobalState& state, Services& services, Board board,
                                AnnotationBoxControls& box);

}  // namespace amp
