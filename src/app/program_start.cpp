#include "app/program_start.h"

#include <QApplication>

#include "app/main_window.h"
#include "platform/app_state.h"
#include "platform/qt_services.h"
#include "platform/qt_translations.h"

namespace amp {
namespace {

// Frees the global state however the message loop ends.
struct GlobalsLifetime {
  GlobalsLifetime() { init_globals(); }
  ~GlobalsLifetime() { free_globals(); }
  GlobalsLifetime(const GlobalsLifetime&) = delete;
  GlobalsLifetime& operator=(const GlobalsLifetime&) = delete;
};

}  // namespace

int program_start(int argc, char** argv) {
  QApplication application(argc, argv);
  application.setOrganizationName(QStringLiteral("Brantivo"));
  application.setApplicationName(QStringLiteral("pomrabent"));
  install_qt_translations();
  // Closing the main window ends the program even while other windows are open.
  application.setQuitOnLastWindowClosed(false);
  GlobalsLifetime globals;
  QtServices services;
  MainWindow window(app_state(), services);
  services.set_owner(&window);
  window.initialise(MainWindow::PictureLoading::AfterFirstPaint);
  application.exec();
  return 0;
}

}  // namespace amp
