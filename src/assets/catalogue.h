#pragma once
// The component catalogue of the palette and the loading of every constant
// picture into the state's tables, done once when the main window starts.

namespace amp {

struct AppState;

// Fills the catalogue (20 tools: names, icons as PNG bytes), makes the first
// tool current, resets the palette page and loads every picture table, the
// probe leads and the bell's sound.
void build_component_catalogue(AppState& state);
// Only the picture tables, the probe leads and the bell's sound (part of the above).
void load_picture_sets(AppState& state);

}  // namespace amp
