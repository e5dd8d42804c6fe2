#pragma once
// Opening, drawing and closing the instrument windows: the two enlarged
// meters, the multimeter and the resistance box. The editors open them; the
// renderer redraws them after a computation; a new experiment closes them.
// Each window only forwards its events to the logic and mirrors the state.

#include <QString>

#include "view/instrument_windows.h"

class QWidget;

namespace amp {

struct AppState;
class Services;

// Meter window w (1 or 2): created when it is not open (its creation places
// it beside the other one or alone in the middle); null when closed.
void open_meter_window(AppState& state, int w);
QWidget* meter_window(int w);
// Places window w as its creation does: left of a pair when the other window
// is open, else alone in the middle; the other window moves to the right.
void place_meter_window(AppState& state, int w);
// Mouse handlers of "前面画板1" and "前面画板2".
void hover_meter_zero_screw(AppState& state, int w, int x, int y);
void turn_meter_zero_screw(AppState& state, int w);

// The multimeter window; not opened when the experiment has no multimeter.
void open_multimeter_window(AppState& state, Services& services);
QWidget* multimeter_window();
void draw_multimeter_window(AppState& state);
void press_multimeter_face(AppState& state, Services& services, int x, int y);
void hover_multimeter_face(AppState& state, int x, int y);

// The resistance-box window for the box named resistance_box_name; its
// starting value is the text of the settings field "电阻值编辑框".
void open_resistance_box_window(AppState& state);
QWidget* resistance_box_window();
void draw_resistance_box_face(AppState& state, double value);
void press_resistance_box_canvas(AppState& state, int x, int y);
void release_resistance_box_canvas(AppState& state, int x, int y);

// Closes every open instrument window (the new-experiment command).
void close_instrument_windows(AppState& state);

}  // namespace amp
