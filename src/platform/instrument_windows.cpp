/*
 * Gives handlers a window set they can call without a null test, by putting a do-nothing set in
 * place of a missing one.
 */
#include "platform/instrument_windows.h"

#include <cstdlib>

#include "platform/app_context.h"

namespace amp {
namespace {

class NoInstrumentWindows final : public InstrumentWindows {
 public:
  // False for each instrument, which tells a caller that the zero sizes and empty box below
  // measure nothing.
  bool is_open(Instrument) const override { return false; }
  void open(Instrument) override {}
  void close(Instrument) override {}
  void focus(Instrument) override {}
  void draw(Instrument) override {}
  void draw_resistance_box(double) override {}
  void set_caption(Instrument, const std::string&) override {}
  void move(Instrument, int, int) override {}
  int width(Instrument) const override { return 0; }
  int height(Instrument) const override { return 0; }
  int screen_width() const override { return 0; }
  int top_below_tool_bar(Instrument) const override { return 0; }
  ScreenBox canvas_screen_box() const override { return {}; }
  int main_window_top() const override { return 0; }
};

}  // namespace

Instrument meter_instrument(int w) {
  // Stops in every build, unlike an assert, so 0 or 3 never passes for Meter2 below.
  if (w != 1 && w != 2) std::abort();  // only two meter windows exist
  return w == 1 ? Instrument::Meter1 : Instrument::Meter2;
}

InstrumentWindows& instruments(const AppContext& context) {
  // Shared by all contexts; it has no fields, so nothing carries over between them.
  static NoInstrumentWindows none;
  // Chosen afresh on each call: a reference kept from before the pointer was set would still lead
  // to the empty set.
  return context.widgets.instruments != nullptr ? *context.widgets.instruments : none;
}

bool instrument_open(const AppContext& context, Instrument window) {
  return instruments(context).is_open(window);
}

}  // namespace amp
