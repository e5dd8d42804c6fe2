// What the instrument windows share with the rest of the program: closing
// them all and recomputing after a turn.

#include "app/app_state.h"
#include "compute/compute_circuit.h"
#include "view/experiment_renderer.h"
#include "view/instruments/windows.h"

namespace amp {

void close_instrument_windows(AppState& state) {
  for (const int w : {1, 2}) close_meter_window(state, w);
  close_resistance_box_window(state);
  close_multimeter_window(state);
}

void recompute_experiment(AppState& state) {
  ExperimentComputeObserver observer(state);
  compute_circuit(state, observer);
}

}  // namespace amp
