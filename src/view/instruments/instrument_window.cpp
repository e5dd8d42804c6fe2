#include "view/instruments/instrument_window.h"

#include <QCloseEvent>

namespace amp {

InstrumentWindow::InstrumentWindow(const QString& name) : QWidget(nullptr, Qt::Window) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(name);
}

void InstrumentWindow::closeEvent(QCloseEvent* event) {
  forget();
  event->accept();
}

void InstrumentWindow::forget() {
  if (forgotten_) return;
  forgotten_ = true;
  reset_state();
}

}  // namespace amp
