#pragma once
// The simplified-diagram window "简化电路图".

namespace amp {

struct AppState;

// Opens the window without making it modal; its creation builds the diagram.
void open_diagram_window(AppState& state);
// Restores the open window when it is minimised and brings it to the front.
void raise_diagram_window(AppState& state);

}  // namespace amp
