#pragma once
// The annotation being typed in the experiment area's annotation box becomes
// a record when the user moves on to something else.

namespace amp {

struct AppContext;

// Turns an annotation still being typed into a record and redraws; a hidden
// annotation box is left alone. The box is emptied either way.
void commit_annotation_and_redraw(AppContext& context);

}  // namespace amp
