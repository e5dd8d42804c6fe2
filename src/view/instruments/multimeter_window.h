#pragma once
// The multimeter window "多用表窗口": the multimeter's face enlarged, with its
// selector knob, ohm-adjust knob and zero screw worked by the mouse. The main
// window owns it (platform/instrument_windows.h).

#include "platform/image_canvas.h"
#include "platform/picture.h"
#include "view/instruments/instrument_window.h"
#include "view/instruments/multimeter_window_logic.h"

namespace amp {

struct AppContext;
struct AppState;
class CanvasView;
class Services;

class MultimeterWindow final : public InstrumentWindow {
 public:
  explicit MultimeterWindow(AppContext& context);
  ~MultimeterWindow() override { forget(); }

  // Shows the multimeter's knobs, screw and needle from the window's working
  // copies; closes the window when the experiment has no multimeter.
  void draw();

 private:
  void reset_state() override;
  void press(int x, int y);
  void hover(int x, int y);
  void act_on(const MultimeterAction& action);
  void draw_control_arcs(MultimeterControl control, bool upper);

  AppContext& context_;
  AppState& state_;  // context_.state
  Picture face_;
  ImageCanvas back_;  // "多用表底画板", never shown
  CanvasView* front_ = nullptr;
};

}  // namespace amp
