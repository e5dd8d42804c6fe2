#pragma once
// An enlarged meter window, "电表窗口1" or "电表窗口2": the meter's face with a
// long needle and, while meters are zeroed by hand, its zero screw with the
// turning arrows. The main window owns it (platform/instrument_windows.h).

#include "platform/image_canvas.h"
#include "view/instruments/instrument_window.h"

namespace amp {

struct AppContext;
struct AppState;
class CanvasView;

class MeterWindow final : public InstrumentWindow {
 public:
  MeterWindow(AppContext& context, int w);
  ~MeterWindow() override { forget(); }

  // Shows the watched meter (and its label as the caption), with the canvas
  // as high as the zeroing setting needs; closes the window when the meter
  // is gone.
  void draw();

 private:
  void reset_state() override;
  void fit_to_canvas();

  AppContext& context_;
  AppState& state_;  // context_.state
  int w_;
  ImageCanvas back_;  // "后面画板1" / "后面画板2", never shown
  CanvasView* front_ = nullptr;
};

}  // namespace amp
