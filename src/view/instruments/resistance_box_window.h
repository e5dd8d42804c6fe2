#pragma once
// The resistance-box window "电阻箱窗口": the box's face with five knobs turned
// by dragging a digit to another place, and the value in its status bar. The
// main window owns it (platform/instrument_windows.h).

#include <string>

#include "platform/picture.h"
#include "view/instruments/instrument_window.h"

class QLabel;

namespace amp {

struct AppContext;
struct AppState;
class CanvasView;

// The value written in the settings panel's field "电阻值编辑框", which the
// window starts from (0 when there is no such field).
double resistance_field_value();

class ResistanceBoxWindow final : public InstrumentWindow {
 public:
  explicit ResistanceBoxWindow(AppContext& context);
  ~ResistanceBoxWindow() override { forget(); }

  // Turns the knobs to the value and writes it into the status bar.
  void draw(double value);

 private:
  void reset_state() override;
  void release(int x, int y);
  void draw_knob(int knob, int digit);

  AppContext& context_;
  AppState& state_;  // context_.state
  Picture face_;
  CanvasView* canvas_ = nullptr;
  QLabel* status_ = nullptr;
};

}  // namespace amp
