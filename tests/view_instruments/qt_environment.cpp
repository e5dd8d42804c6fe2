// One QApplication for every test of this program.

#include <gtest/gtest.h>

#include <QApplication>

namespace {

class QtEnvironment final : public ::testing::Environment {
 public:
  void SetUp() override { application_ = new QApplication(argc_, argv_); }
  void TearDown() override { delete application_; }

 private:
  // QApplication keeps a reference to argc and uses argv throughout its life, so both are members.
  int argc_ = 1;
  char name_[24] = "view_instruments_tests";
  char* argv_[2] = {name_, nullptr};
  QApplication* application_ = nullptr;
};

// GoogleTest owns the environment; registering during static initialisation precedes
// RUN_ALL_TESTS.
[[maybe_unused]] ::testing::Environment* const kQtEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
