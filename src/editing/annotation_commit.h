#pragma once
// The annotation being typed in the experiment area's annotation box becomes
// a record when the user moves on to something else.

#include <string>

#include "model/records.h"
#include "platform/experiment_surface.h"

namespace amp {

struct AppState;

// The annotation that an edit box holds: its first line's point (the box's
// place plus the caret's offset inside it), size, text, font, pad width,
// line height and colour.
void fill_annotation_from_box(AnnotationRecord& annotation, const AnnotationBox& box, Point caret,
                              int pad_width, int line_height, int colour);

// True when the text holds nothing but blanks (half- or full-width): such an
// annotation is dropped at its commit.
bool only_spaces(const std::string& text);

// Turns an annotation still being typed into a record and redraws; a hidden
// annotation box is left alone. The box is emptied either way.
void commit_annotation_and_redraw(AppState& state);

}  // namespace amp
