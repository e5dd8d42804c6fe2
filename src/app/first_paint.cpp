#include "app/first_paint.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <fstream>
#include <string>

#include "app/catalogue_loading.h"

namespace amp {
namespace {

// The events by which the user acts on the program: each may reach a handler
// that draws a component or opens an instrument.
bool is_user_action(const QEvent& event) {
  switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
      return true;
    default:
      return false;
  }
}

long peak_resident_kb() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word)
    if (word == "VmHWM:") {
      long kb = 0;
      status >> kb;
      return kb;
    }
  return 0;
}

void report(const std::string& line) {
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
}

// Sees the application's events until the deferred loading is done.
class FirstPaintWatcher final : public QObject {
 public:
  FirstPaintWatcher(QWidget& window, AppState& state)
      : QObject(&window),
        window_(window),
        state_(state),
        report_(!qEnvironmentVariableIsEmpty(kExitAfterFirstPaint)) {
    qApp->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (is_user_action(*event)) {
      finish();
    } else if (!painted_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
               static_cast<QWidget*>(watched)->window() == &window_) {
      painted_ = true;
      // A zero timer runs once the whole repaint has been handled and shown.
      QTimer::singleShot(0, this, [this] {
        if (report_) report("first paint\n");
        finish();
        if (report_) {
          report("peak resident " + std::to_string(peak_resident_kb()) + " kB\n");
          QCoreApplication::exit(0);
        }
      });
    }
    return false;
  }

 private:
  void finish() {
    if (finished_) return;
    finished_ = true;
    qApp->removeEventFilter(this);
    ensure_picture_sets(state_);
  }

  QWidget& window_;
  AppState& state_;
  const bool report_;
  bool painted_ = false;
  bool finished_ = false;
};

}  // namespace

void finish_start_up_after_first_paint(QWidget& window, AppState& state) {
  new FirstPaintWatcher(window, state);
}

}  // namespace amp
