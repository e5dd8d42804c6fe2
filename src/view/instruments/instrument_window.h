#pragma once
// What the instrument windows have in common: a top-level window freed when
// it closes, which resets its part of the state exactly once, whether it is
// closed by the user, by the program or destroyed with the application. It
// belongs to the main window, which the window manager keeps it above.

#include <QWidget>

namespace amp {

class InstrumentWindow : public QWidget {
 public:
  InstrumentWindow(const QString& name, QWidget* owner);

  // True from the moment the window starts closing; its deletion follows later.
  bool closed() const { return forgotten_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Resets the window's state the first time it is called; every derived
  // window calls it from its destructor as well.
  void forget();
  virtual void reset_state() = 0;

 private:
  bool forgotten_ = false;
};

}  // namespace amp
