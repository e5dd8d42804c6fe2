#pragma once
// An InstrumentWindows double: windows that exist only as records of what was
// asked of them (open, caption, place, focus, draws), with fixed sizes, a
// screen and a canvas placed where the test says. Closing runs the windows'
// real close handler, so the state's bookkeeping is the program's own.

#include <array>
#include <string>

#include "platform/app_context.h"
#include "platform/instrument_windows.h"
#include "view/instrument_windows.h"

namespace amp::test_support {

class FakeInstrumentWindows final : public InstrumentWindows {
 public:
  struct Window {
    bool open = false;
    std::string caption;
    int left = -1;
    int top = -1;
    int width = 0;
    int height = 0;
    int focused = 0;
    int draws = 0;
    int opened = 0;      // how many times it was created
    double value = 0.0;  // the resistance box's last value
  };

  // Installs itself as the context's instrument windows.
  explicit FakeInstrumentWindows(AppContext& context) : context_(context) {
    context.widgets.instruments = this;
    const auto size = [this](Instrument window, int width, int height) {
      at(window).width = width;
      at(window).height = height;
    };
    size(Instrument::Meter1, 449, 240);
    size(Instrument::Meter2, 449, 240);
    size(Instrument::Multimeter, 421, 629);
    size(Instrument::ResistanceBox, 500, 361);
  }
  ~FakeInstrumentWindows() override {
    if (context_.widgets.instruments == this) context_.widgets.instruments = nullptr;
  }

  Window& at(Instrument window) { return windows_[static_cast<std::size_t>(window)]; }

  bool is_open(Instrument window) const override { return windows_[static_cast<std::size_t>(window)].open; }
  void open(Instrument window) override {
    Window& w = at(window);
    if (w.open) return;
    w.open = true;
    ++w.opened;
    if (window == Instrument::Meter1) place_meter_window(context_, 1);
    if (window == Instrument::Meter2) place_meter_window(context_, 2);
  }
  void close(Instrument window) override {
    if (!at(window).open) return;
    at(window).open = false;
    instrument_window_closed(context_, window);
  }
  void focus(Instrument window) override { ++at(window).focused; }
  void draw(Instrument window) override { ++at(window).draws; }
  void draw_resistance_box(double value) override {
    ++at(Instrument::ResistanceBox).draws;
    at(Instrument::ResistanceBox).value = value;
  }
  void set_caption(Instrument window, const std::string& caption) override { at(window).caption = caption; }
  void move(Instrument window, int left, int top) override {
    at(window).left = left;
    at(window).top = top;
  }
  int width(Instrument window) const override { return windows_[static_cast<std::size_t>(window)].width; }
  int height(Instrument window) const override { return windows_[static_cast<std::size_t>(window)].height; }
  int screen_width() const override { return screen; }
  int top_below_tool_bar(Instrument) const override { return tool_bar_bottom; }
  ScreenBox canvas_screen_box() const override { return canvas; }
  int main_window_top() const override { return window_top; }

  int screen = 1920;
  int tool_bar_bottom = 88;  // where a window opens to leave the main tool bar in sight
  ScreenBox canvas{150, 90, 1850, 1000};
  int window_top = 20;

 private:
  AppContext& context_;
  std::array<Window, 4> windows_;
};

}  // namespace amp::test_support
