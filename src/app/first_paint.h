#pragma once
// What the program leaves until its main window has first been painted: the
// picture sets (catalogue_loading.h), which the empty window does not show.
//
// A start-up measuring aid rides on the same moment: with
// AMPELUNE_EXIT_AFTER_FIRST_PAINT set in the environment, the program writes
//   first paint
// to stderr as soon as the first paint is on the screen, then, once the
// deferred loading is done,
//   peak resident NNN kB
// (VmHWM of /proc/self/status, 0 where that is not readable) and quits. The
// start-up benchmark launches the program this way.

class QWidget;

namespace amp {

struct AppState;

inline constexpr const char* kExitAfterFirstPaint = "AMPELUNE_EXIT_AFTER_FIRST_PAINT";

// Loads the picture sets right after the first paint of `window`, or before
// the first key, button or wheel turn that reaches the program if that comes
// sooner, so that whatever the user does first finds them loaded.
void finish_start_up_after_first_paint(QWidget& window, AppState& state);

}  // namespace amp
