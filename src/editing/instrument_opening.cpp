/*
 * Brings a component's instrument window up to date, in front or in place. Each function asks
 * whether its window is open and either refreshes or raises it, or opens it, then sets captions
 * and positions. Meters share two windows, matched to components by the names kept in the state.
 */
#include "editing/instrument_opening.h"
#include "model/shown_names.h"

#include <algorithm>

#include "view/instrument_windows.h"
#include "view/instruments/meter_window_logic.h"

namespace amp {

void show_resistance_box_window(AppContext& context, double value, const std::string& caption) {
  InstrumentWindows& windows = instruments(context);
  if (windows.is_open(Instrument::ResistanceBox)) {
    draw_resistance_box_face(context, value);
    windows.focus(Instrument::ResistanceBox);
  } else {
    windows.open(Instrument::ResistanceBox);
  }
  windows.set_caption(Instrument::ResistanceBox, caption);
  const ScreenBox canvas = windows.canvas_screen_box();
  windows.move(Instrument::ResistanceBox,
               std::max(0, canvas.right - windows.width(Instrument::ResistanceBox)),
               std::max(0, canvas.bottom - windows.height(Instrument::ResistanceBox)));
}

void show_meter_window(AppContext& context, const ComponentRecord& meter) {
  AppState& state = context.state;
  InstrumentWindows& windows = instruments(context);
  for (const int w : {1, 2}) {
    if (meter_window_name(state, w) != meter.name) continue;
    state.last_meter_window = w;
    place_meter_window(context, w);
    meter_window_screw_hover(state, w) = 0;
    return;
  }
  // The windows take turns: after window 1 comes 2, and after any other value comes 1.
  const int w = state.last_meter_window == 1 ? 2 : 1;
  state.last_meter_window = w;
  // Stored before the window is opened or drawn, since the drawing call receives only the window
  // number.
  meter_window_name(state, w) = meter.name;
  const Instrument window = meter_instrument(w);
  if (windows.is_open(window)) {
    windows.set_caption(window, shown_part_label(meter));
    place_meter_window(context, w);
    windows.focus(window);
  } else {
    windows.open(window);
  }
  draw_instrument_meter(context, w);
}

void show_multimeter_window(AppContext& context, const std::string& label) {
  InstrumentWindows& windows = instruments(context);
  if (windows.is_open(Instrument::Multimeter)) {
    windows.focus(Instrument::Multimeter);
  } else {
    windows.open(Instrument::Multimeter);
  }
  windows.set_caption(Instrument::Multimeter, with_args(ui_text("Meter", "%1设置面板"), {label}));
  windows.move(Instrument::Multimeter,
               std::max(0, windows.canvas_screen_box().right - windows.width(Instrument::Multimeter)),
               std::max(0, windows.main_window_top()));
}

}  // namespace amp
