#pragma once
// The main window's instrument windows: the two enlarged meter windows, the
// multimeter window and the resistance-box window, created on request and
// freed when they close or when the main window goes.

#include <QPointer>
#include <array>

#include "platform/app_context.h"
#include "platform/instrument_windows.h"

class QWidget;

namespace amp {

class InstrumentWindow;
class MeterWindow;
class MultimeterWindow;
class ResistanceBoxWindow;

class InstrumentWindowOwner final : public InstrumentWindows {
 public:
  // `canvas` is the experiment canvas "显示画板" and `main_window` the main
  // window (either may be null in tests). Installs itself as the context's
  // instrument windows until it is destroyed.
  InstrumentWindowOwner(AppContext& context, QWidget* canvas, QWidget* main_window);
  ~InstrumentWindowOwner() override;
  InstrumentWindowOwner(const InstrumentWindowOwner&) = delete;
  InstrumentWindowOwner& operator=(const InstrumentWindowOwner&) = delete;

  bool is_open(Instrument window) const override;
  void open(Instrument window) override;
  void close(Instrument window) override;
  void focus(Instrument window) override;
  void draw(Instrument window) override;
  void draw_resistance_box(double value) override;
  void set_caption(Instrument window, const std::string& caption) override;
  void move(Instrument window, int left, int top) override;
  int width(Instrument window) const override;
  int height(Instrument window) const override;
  int screen_width() const override;
  int top_below_tool_bar(Instrument window) const override;
  ScreenBox canvas_screen_box() const override;
  int main_window_top() const override;

  // The window, while it is open; null otherwise.
  QWidget* window(Instrument window) const;

 private:
  InstrumentWindow* open_window(Instrument window) const;

  AppContext& context_;
  QPointer<QWidget> canvas_;
  QPointer<QWidget> main_window_;
  std::array<QPointer<MeterWindow>, 2> meters_;
  QPointer<MultimeterWindow> multimeter_;
  QPointer<ResistanceBoxWindow> resistance_box_;
};

}  // namespace amp
