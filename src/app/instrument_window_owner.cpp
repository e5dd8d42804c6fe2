#include "app/instrument_window_owner.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "platform/owned_window.h"
#include "view/instrument_windows.h"
#include "view/instruments/meter_window.h"
#include "view/instruments/multimeter_window.h"
#include "view/instruments/multimeter_window_logic.h"
#include "view/instruments/resistance_box_window.h"

namespace amp {

InstrumentWindowOwner::InstrumentWindowOwner(AppContext& context, QWidget* canvas, QWidget* main_window)
    : context_(context), canvas_(canvas), main_window_(main_window) {
  context_.widgets.instruments = this;
}

InstrumentWindowOwner::~InstrumentWindowOwner() {
  // The windows' close handlers run as they are freed, no longer through this set.
  if (context_.widgets.instruments == this) context_.widgets.instruments = nullptr;
  for (const QPointer<MeterWindow>& meter : meters_) delete meter.data();
  delete multimeter_.data();
  delete resistance_box_.data();
}

InstrumentWindow* InstrumentWindowOwner::open_window(Instrument window) const {
  InstrumentWindow* open = nullptr;
  switch (window) {
    case Instrument::Meter1:
      open = meters_[0].data();
      break;
    case Instrument::Meter2:
      open = meters_[1].data();
      break;
    case Instrument::Multimeter:
      open = multimeter_.data();
      break;
    case Instrument::ResistanceBox:
      open = resistance_box_.data();
      break;
  }
  // A window that is closing is freed a little later; it is no longer open.
  return open != nullptr && !open->closed() ? open : nullptr;
}

QWidget* InstrumentWindowOwner::window(Instrument window) const { return open_window(window); }

bool InstrumentWindowOwner::is_open(Instrument window) const { return open_window(window) != nullptr; }

void InstrumentWindowOwner::open(Instrument window) {
  if (is_open(window)) return;
  AppState& state = context_.state;
  switch (window) {
    case Instrument::Meter1:
    case Instrument::Meter2: {
      const int w = window == Instrument::Meter1 ? 1 : 2;
      meters_[static_cast<std::size_t>(w - 1)] = new MeterWindow(context_, w);
      place_meter_window(context_, w);
      break;
    }
    case Instrument::Multimeter:
      if (window_multimeter(state) == nullptr) return;  // nothing to show
      multimeter_ = new MultimeterWindow(context_);
      multimeter_->draw();
      break;
    case Instrument::ResistanceBox:
      resistance_box_ = new ResistanceBoxWindow(context_);
      resistance_box_->draw(resistance_field_value());
      break;
  }
  if (InstrumentWindow* opened = open_window(window)) opened->show();
}

void InstrumentWindowOwner::close(Instrument window) {
  if (InstrumentWindow* open = open_window(window)) open->close();
}

void InstrumentWindowOwner::focus(Instrument window) {
  if (InstrumentWindow* open = open_window(window)) {
    open->show();
    open->raise();
    open->activateWindow();
  }
}

void InstrumentWindowOwner::draw(Instrument window) {
  if (!is_open(window)) return;
  switch (window) {
    case Instrument::Meter1:
      meters_[0]->draw();
      break;
    case Instrument::Meter2:
      meters_[1]->draw();
      break;
    case Instrument::Multimeter:
      multimeter_->draw();
      break;
    case Instrument::ResistanceBox:
      break;  // drawn from a value: draw_resistance_box
  }
}

void InstrumentWindowOwner::draw_resistance_box(double value) {
  if (is_open(Instrument::ResistanceBox)) resistance_box_->draw(value);
}

void InstrumentWindowOwner::set_caption(Instrument window, const std::string& caption) {
  if (InstrumentWindow* open = open_window(window)) open->setWindowTitle(QString::fromStdString(caption));
}

void InstrumentWindowOwner::move(Instrument window, int left, int top) {
  InstrumentWindow* open = open_window(window);
  if (open == nullptr) return;
  // (left, top) is where the frame goes. A window just shown has no frame
  // yet, and QWidget::move puts its client area there instead: at the top
  // of a full screen its title bar, close button and all, would lie above
  // the screen. The move keeps the widget's own position at once; the
  // frame position has the window system put the frame there when it
  // frames the window.
  open->move(left, top);
  if (QWindow* handle = open->windowHandle()) handle->setFramePosition(QPoint(left, top));
}

int InstrumentWindowOwner::width(Instrument window) const {
  const InstrumentWindow* open = open_window(window);
  return open != nullptr ? open->frameGeometry().width() : 0;
}

int InstrumentWindowOwner::height(Instrument window) const {
  const InstrumentWindow* open = open_window(window);
  return open != nullptr ? open->frameGeometry().height() : 0;
}

int InstrumentWindowOwner::screen_width() const {
  const QScreen* screen = main_window_ != nullptr && main_window_->screen() != nullptr
                              ? main_window_->screen()
                              : QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->geometry().width() : 0;
}

int InstrumentWindowOwner::top_below_tool_bar(Instrument window) const {
  const InstrumentWindow* open = open_window(window);
  if (open == nullptr) return 0;
  const OpeningRoom room = opening_room(open, main_window_);
  return frame_top_below(room.screen, room.marks.tool_bar_bottom, room.frame, open->height());
}

ScreenBox InstrumentWindowOwner::canvas_screen_box() const {
  if (canvas_ == nullptr) return {};
  const QPoint corner = canvas_->mapToGlobal(QPoint(0, 0));
  return {corner.x(), corner.y(), corner.x() + canvas_->width(), corner.y() + canvas_->height()};
}

int InstrumentWindowOwner::main_window_top() const {
  return main_window_ != nullptr ? main_window_->frameGeometry().top() : 0;
}

}  // namespace amp
