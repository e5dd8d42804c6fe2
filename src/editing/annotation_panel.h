#pragma once
// The annotation page of the side tab: the font of the annotation box (face,
// size, bold, italic, underline), which stays in the box and is the font of
// every following annotation; the box that just fits its text while it is
// typed; and the hint box's double click that hides and shows the circuit
// hints.

#include <string>

#include "platform/app_context.h"
#include "platform/side_panel_controls.h"

namespace amp {

// An item chosen in the font-name list or the font-size list ("8" to "11").
void apply_annotation_font_name(AppContext& context, const std::string& face);
void apply_annotation_font_size(AppContext& context, const std::string& size_text);
// A press on a switch's value or caption label turns the switch over.
void toggle_annotation_font_flag(AppContext& context, FontFlag flag);

// Every change of the box's text: the box takes the size of its text. A text
// that the experiment file cannot hold (a separator of the circuit text, a
// character outside GBK) is refused with a message and the box gets back its
// last accepted text.
void fit_annotation_box_to_text(AppContext& context);

// Double click on the hint box: commits an annotation being typed, then hides
// the circuit hints (a "●" marks it) or shows them again.
void toggle_circuit_hints(AppContext& context);

}  // namespace amp
