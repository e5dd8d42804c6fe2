#pragma once
// The instrument windows as the handlers see them: the two enlarged meter
// windows, the multimeter window and the resistance-box window. The main
// window owns them and implements this interface; tests use a double. Whether
// a window is open is asked of it, never kept beside it. Handlers reach it
// through instruments(context).

#include <string>

namespace amp {

struct AppContext;

enum class Instrument { Meter1, Meter2, Multimeter, ResistanceBox };

// Enlarged meter window w (1 or 2).
Instrument meter_instrument(int w);

// A rectangle on the screen as the window system gives it: right and bottom
// lie just outside (right - left is the width).
struct ScreenBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

class InstrumentWindows {
 public:
  virtual ~InstrumentWindows() = default;

  virtual bool is_open(Instrument window) const = 0;
  // Opens the window, not modal, when it is closed; its creation sets it up,
  // draws it and places it. Nothing happens when it is open.
  virtual void open(Instrument window) = 0;
  // Closes an open window; its close handler resets its part of the state.
  virtual void close(Instrument window) = 0;
  virtual void focus(Instrument window) = 0;
  // Redraws a meter or the multimeter window from the state (a window whose
  // part is gone closes itself).
  virtual void draw(Instrument window) = 0;
  // Turns the resistance box's knobs to the value and writes its status bar.
  virtual void draw_resistance_box(double value) = 0;

  virtual void set_caption(Instrument window, const std::string& caption) = 0;
  virtual void move(Instrument window, int left, int top) = 0;
  virtual int width(Instrument window) const = 0;
  virtual int height(Instrument window) const = 0;

  virtual int screen_width() const = 0;
  // Where the frame's top goes for the open window to lie below the main
  // window's tool bar, as the board and the diagram window open, so that the
  // bar stays in sight (at the top of the screen where it leaves too little room).
  virtual int top_below_tool_bar(Instrument window) const = 0;
  // Where the experiment canvas "显示画板" lies on the screen, and the top of
  // the main window's frame.
  virtual ScreenBox canvas_screen_box() const = 0;
  virtual int main_window_top() const = 0;
};

// The instrument windows of the program; before the main window exists (and
// after it is gone), a set in which every window is closed and every request
// does nothing.
InstrumentWindows& instruments(const AppContext& context);
bool instrument_open(const AppContext& context, Instrument window);

}  // namespace amp
