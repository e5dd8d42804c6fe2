#include "view/instruments/instrument_window.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "platform/owned_window.h"

namespace amp {

InstrumentWindow::InstrumentWindow(const QString& name, QWidget* owner) : QWidget(nullptr, Qt::Window) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(name);
  keep_above_owner(this, owner);
}

void InstrumentWindow::closeEvent(QCloseEvent* event) {
  forget();
  event->accept();
}

void InstrumentWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
    close();
  else
    QWidget::keyPressEvent(event);
}

void InstrumentWindow::forget() {
  if (forgotten_) return;
  forgotten_ = true;
  reset_state();
}

}  // namespace amp
