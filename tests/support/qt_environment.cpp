// One QApplication for every test of a GUI test program, with Qt's test mode
// for the standard folders so that no test touches the user's own, and the
// program's names as the program sets them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

#include "app/program_start.h"

// What the libraries under Qt keep until the process ends is theirs, not ours:
// Qt Multimedia loads a sound's sample on a thread of its own, and a short test
// program may end while it still loads; fontconfig keeps its pattern cache.
// Full allocation stacks let LeakSanitizer tell these apart from our leaks.
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }
extern "C" const char* __lsan_default_suppressions() { return "leak:QSample\nleak:libfontconfig.so\n"; }

namespace {

class QtEnvironment final : public ::testing::Environment {
 public:
  void SetUp() override {
    QStandardPaths::setTestModeEnabled(true);
    application_ = new QApplication(argc_, argv_);
    amp::name_application();
  }
  void TearDown() override { delete application_; }

 private:
  int argc_ = 1;
  char name_[15] = "ampelune_tests";
  char* argv_[2] = {name_, nullptr};
  QApplication* application_ = nullptr;
};

[[maybe_unused]] ::testing::Environment* const kQtEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
