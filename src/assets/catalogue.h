#pragma once
// The component catalogue of the palette and the loading of every constant
// picture into the state's tables, done once when the program starts.

namespace amp {

struct AppState;

// Fills the catalogue (20 tools: names, icons as PNG bytes), makes the first
// tool current, resets the palette page and paints the single pictures the
// main window shows from the start (colour bar, page arrows, cursors, ...).
void build_component_catalogue(AppState& state);
// The picture tables, the probe leads, the bell's sound and the board's
// symbols: nothing the empty main window shows, so the program loads them
// just after its first paint.
void load_picture_sets(AppState& state);

}  // namespace amp
