// One QApplication for every test of this program, and Qt's test mode for
// the standard folders so that no test touches the user's own.

#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

namespace {

class QtEnvironment final : public ::testing::Environment {
 public:
  void SetUp() override {
    QStandardPaths::setTestModeEnabled(true);
    application_ = new QApplication(argc_, argv_);
    QApplication::setOrganizationName(QStringLiteral("Brantivo"));
    QApplication::setApplicationName(QStringLiteral("pomrabent"));
  }
  void TearDown() override { delete application_; }

 private:
  int argc_ = 1;
  char name_[10] = "app_tests";
  char* argv_[2] = {name_, nullptr};
  QApplication* application_ = nullptr;
};

[[maybe_unused]] ::testing::Environment* const kQtEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
