// Placing the meter windows, setting a resistance box, and what closing any
// instrument window does.

#include "platform/app_context.h"
#include "view/experiment_renderer.h"
#include "view/instrument_windows.h"
#include "view/instruments/meter_window_logic.h"
#include "view/instruments/multimeter_window_logic.h"
#include "view/instruments/resistance_box_logic.h"

namespace amp {

void draw_instrument_meter(AppContext& context, int w) { instruments(context).draw(meter_instrument(w)); }

void draw_resistance_box_face(AppContext& context, double value) {
  instruments(context).draw_resistance_box(value);
}

// The new value is stored first, so that the recomputation at the end starts from it. The knobs
// are redrawn only when the open window shows this very box; another box's window keeps its face.
void set_resistance_box(AppContext& context, std::size_t box, double value) {
  context.state.experiment_components.at(box).resistance = value;
  if (resistance_box_shown(context.state) == box) draw_resistance_box_face(context, value);
  recompute_experiment(context);
}

void place_meter_window(AppContext& context, int w) {
  InstrumentWindows& windows = instruments(context);
  const int screen = windows.screen_width();
  const Instrument meter = meter_instrument(w);
  // 3 - w names the other of the two windows: 1 gives 2 and 2 gives 1, so w must be 1 or 2.
  const Instrument other = meter_instrument(3 - w);
  const int top = windows.top_below_tool_bar(meter);
  // The window being placed takes the left side whatever its number: placing 2 while 1 is open
  // puts 2 on the left and moves 1 to the right, both at the same top.
  if (windows.is_open(other)) {
    windows.move(meter, meter_window_left(MeterPlacement::PairLeft, screen), top);
    windows.move(other, meter_window_left(MeterPlacement::PairRight, screen), top);
  } else {
    windows.move(meter, meter_window_left(MeterPlacement::Single, screen), top);
  }
}

void instrument_window_closed(AppContext& context, Instrument window) {
  AppState& state = context.state;
  InstrumentWindows& windows = instruments(context);
  switch (window) {
    case Instrument::Meter1:
    case Instrument::Meter2: {
      const int w = window == Instrument::Meter1 ? 1 : 2;
      const Instrument other = meter_instrument(3 - w);
      // Asked once, so that the bookkeeping and the move below act on the same answer.
      const bool other_open = windows.is_open(other);
      forget_meter_window(state, w, other_open);
      if (other_open) {
        windows.move(other, meter_window_left(MeterPlacement::Single, windows.screen_width()),
                     windows.top_below_tool_bar(other));
      }
      break;
    }
    case Instrument::Multimeter:
      clear_multimeter_arcs(state);
      state.multimeter_window_knob_pictures.fill(Picture());
      state.multimeter_window_screw_pictures.fill(Picture());
      break;
    case Instrument::ResistanceBox:
      state.resistance_box_name.clear();
      state.resistance_box_pictures.fill(Picture());
      break;
  }
}

void close_instrument_windows(AppContext& context) {
  InstrumentWindows& windows = instruments(context);
  for (const Instrument window :
       {Instrument::Meter1, Instrument::Meter2, Instrument::ResistanceBox, Instrument::Multimeter}) {
    // Closing a meter window runs instrument_window_closed, so with both meters open the second is
    // first moved to the middle and then closed in its own turn.
    if (windows.is_open(window)) windows.close(window);
  }
}

}  // namespace amp
