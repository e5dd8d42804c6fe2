#include "app/main_window.h"

namespace amp {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("窗口"));
  setWindowTitle(QStringLiteral("Ampelune V5.6"));
  resize(842, 621);
}

}  // namespace amp
