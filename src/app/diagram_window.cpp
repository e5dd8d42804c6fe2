#include "app/diagram_window.h"

#include "platform/app_state.h"

namespace amp {

void open_diagram_window(AppState&) {}
void raise_diagram_window(AppState&) {}

}  // namespace amp
