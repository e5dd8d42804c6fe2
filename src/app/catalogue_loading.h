#pragma once
// The component catalogue and pictures, loaded once when the main window is created.

namespace amp {

struct AppState;

void load_component_catalogue(AppState& state);

}  // namespace amp
