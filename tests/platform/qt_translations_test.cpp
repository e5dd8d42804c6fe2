/*
 * Checks that, once install_qt_translations has succeeded, Qt's own widgets created afterwards
 * carry Chinese texts, on message box buttons and in the file dialog.
 */
#include "platform/qt_translations.h"

#include <gtest/gtest.h>

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace amp {
namespace {

TEST(QtTranslations, MessageBoxButtonsAndFileDialogsSpeakChinese) {
  ASSERT_TRUE(install_qt_translations());
  QMessageBox box;
  box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(box.button(QMessageBox::Ok)->text(), QStringLiteral("确定"));
  EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("取消"));
  // Only the start is compared, since a mnemonic such as (&Y) may follow the word.
  EXPECT_TRUE(box.button(QMessageBox::Yes)->text().startsWith(QStringLiteral("是")));
  EXPECT_TRUE(box.button(QMessageBox::No)->text().startsWith(QStringLiteral("否")));

  QFileDialog dialog;
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // The Accept label depends on the mode: opening would give it the word for Open, not 保存.
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  EXPECT_TRUE(dialog.labelText(QFileDialog::LookIn).startsWith(QStringLiteral("查找范围")));
  EXPECT_TRUE(dialog.labelText(QFileDialog::FileName).startsWith(QStringLiteral("文件名称")));
  EXPECT_TRUE(dialog.labelText(QFileDialog::Accept).startsWith(QStringLiteral("保存")));
}

}  // namespace
}  // namespace amp
