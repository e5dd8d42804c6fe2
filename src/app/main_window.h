#pragma once
// The main window "窗口": the experiment area with its tool box and hint box.

#include <QMainWindow>

namespace amp {

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(QWidget* parent = nullptr);
};

}  // namespace amp
