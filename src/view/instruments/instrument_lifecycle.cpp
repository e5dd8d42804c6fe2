// Closing every instrument window at once (the new-experiment command).

#include "platform/app_state.h"
#include "view/instruments/windows.h"

namespace amp {

void close_instrument_windows(AppState& state) {
  for (const int w : {1, 2}) close_meter_window(state, w);
  close_resistance_box_window(state);
  close_multimeter_window(state);
}

}  // namespace amp
