#pragma once
// The component catalogue of the palette and the painters of the state's
// picture tables, set once when the program starts.

namespace amp {

struct AppState;

// Fills the catalogue (20 tools: names, icons as PNG bytes), makes the first
// tool current, resets the palette page and paints the single pictures the
// main window shows from the start (colour bar, page arrows, cursors, ...).
void build_component_catalogue(AppState& state);
// Gives the picture tables their painters (each picture is painted when
// first drawn) and sets the probe leads and the bell's sound: nothing the
// empty main window shows, so the program does this just after its first
// paint. The board's symbols are painted when its window opens.
void load_picture_sets(AppState& state);
// Lets the tables' painted pictures go (they are painted again when next
// drawn): for an emptied board, which shows none of them.
void forget_painted_pictures(AppState& state);

}  // namespace amp
