#pragma once
// The component catalogue and pictures, loaded once when the program starts.

namespace amp {

struct AppState;

// The palette's catalogue and the pictures the main window shows from the start.
void load_component_catalogue(AppState& state);
// The picture tables, probe leads, bell sound and board symbols, on the first
// call only: whatever may need them first calls this before it goes on.
void ensure_picture_sets(AppState& state);

}  // namespace amp
