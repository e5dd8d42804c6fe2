/*
 * Funnels closing and destruction into one call of reset_state, whichever comes first.
 */
#include "view/instruments/instrument_window.h"

#include <QCloseEvent>

#include "platform/owned_window.h"

namespace amp {

InstrumentWindow::InstrumentWindow(const QString& name, QWidget* owner) : QWidget(nullptr, Qt::Window) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(name);
  keep_above_owner(this, owner);
  close_on_escape(this);
}

void InstrumentWindow::closeEvent(QCloseEvent* event) {
  forget();
  event->accept();
}

void InstrumentWindow::forget() {
  if (forgotten_) return;
  // Set before the reset, so that a call arriving during reset_state returns at once.
  forgotten_ = true;
  reset_state();
}

}  // namespace amp
