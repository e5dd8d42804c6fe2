#pragma once
// The notes and arrows that either board adds: one arrow drawn with the
// arrow tool, one note typed into the annotation box. The experiment keeps
// them in canvas pixels, the hand drawing relative to its grid's origin.

#include <string>

#include "model/global_state.h"
#include "platform/annotation_box_controls.h"

namespace amp {

// True when the text holds nothing but blanks (half- or full-width): such a
// note is dropped at its commit.
bool only_spaces(const std::string& text);

// Appends to `board` an arrow from `from` to `to` (canvas pixels) in the
// board's arrow style and colour; its start is kept relative to `origin`.
void add_arrow(GlobalState& state, Board board, Point from, Point to, Point origin);

// Ends the typing of the board's note: the box is hidden and emptied, and
// text that is more than blanks becomes a note of the board (its first
// line's point is the box's place plus the caret, kept relative to
// `origin`) in the box's font and the board's colour. Returns whether a note
// was added; a hidden box is left alone.
bool commit_annotation(GlobalState& state, Board board, AnnotationBoxControls& box, Point origin);

}  // namespace amp
