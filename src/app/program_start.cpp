#include "app/program_start.h"

#include <QApplication>
#include <algorithm>
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line_export.h"
#include "app/command_line_grading.h"
#include "app/main_window.h"
#include "app/program_arguments.h"
#include "app/program_icon.h"
#include "model/ui_text.h"
#include "platform/accessible_texts.h"
#include "platform/app_state.h"
#include "platform/qt_services.h"
#include "platform/ui_language.h"

namespace amp {
namespace {

// Frees the global state however the message loop ends.
struct GlobalsLifetime {
  GlobalsLifetime() { init_globals(); }
  ~GlobalsLifetime() { free_globals(); }
  GlobalsLifetime(const GlobalsLifetime&) = delete;
  GlobalsLifetime& operator=(const GlobalsLifetime&) = delete;
};

// The language of this run: the command line's, else the setting's.
void install_chosen_language(const LanguageChoice& choice, Services& services) {
  install_ui_language(choice.language != nullptr
                          ? *choice.language
                          : ui_language_stored(services.setting(std::string(kUiLanguageSetting), "")));
}

// An export or a grading from the command line shows no window: the
// offscreen platform needs no display.
template <typename Run>
int run_without_window(int argc, char** argv, const LanguageChoice& language, Run run) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  name_application();
  GlobalsLifetime globals;
  QtServices services;
  services.set_headless(true);
  install_chosen_language(language, services);
  return run(services);
}

}  // namespace

void name_application() {
  QCoreApplication::setOrganizationName(QStringLiteral("Brantivo"));
  QCoreApplication::setApplicationName(QStringLiteral("pomrabent"));
  QGuiApplication::setDesktopFileName(QStringLiteral(AMPELUNE_APP_ID));
  name_application_for_assistive_technology(kProgramName);
}

int program_start(int argc, char** argv) {
#ifdef SIGXFSZ
  // A write past the limit on file sizes (ulimit -f) then fails with its
  // reason, as on a full disk, instead of ending the program unsaved.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
  const LanguageChoice language = take_language_option(arguments);
  // A word that names no language is refused in every language, before any toolkit.
  if (language.unknown) {
    std::cerr << with_args(kUnknownLanguageMessage, {*language.unknown}) << '\n';
    return 1;
  }
  if (is_export_command_line(arguments))
    return run_without_window(argc, argv, language, [&arguments](Services& services) {
      return run_command_line_export(parse_export_arguments(arguments), app_state(), services);
    });
  if (is_grade_command_line(arguments))
    return run_without_window(argc, argv, language, [&arguments](Services& services) {
      // The table goes to standard output.
      return run_command_line_grading(parse_grade_arguments(arguments), app_state(), services, std::cout);
    });
  // The usage and an unknown option are answered without a display.
  if (asks_for_usage(arguments))
    return run_without_window(argc, argv, language, [](Services&) {
      std::cout << usage_text() << '\n';
      return 0;
    });
  if (!window_arguments_error(arguments).empty())
    return run_without_window(argc, argv, language, [&arguments](Services&) {
      std::cerr << window_arguments_error(arguments) << '\n';
      return 1;
    });
  QApplication application(argc, argv);
  // The toolkit has taken its own options (-style, --platform, ...) out of
  // argv: what is left is the program's, as the bytes given.
  std::vector<std::string> given(argv + std::min(argc, 1), argv + argc);
  take_language_option(given);
  name_application();
  GlobalsLifetime globals;
  QtServices services;
  install_chosen_language(language, services);
  QApplication::setWindowIcon(program_icon());
  // Closing the main window ends the program even while other windows are open.
  application.setQuitOnLastWindowClosed(false);
  services.set_command_line(given);
  MainWindow window(app_state(), services);
  services.set_owner(&window);
  window.initialise(MainWindow::PictureLoading::AfterFirstPaint);
  application.exec();
  return 0;
}

}  // namespace amp
