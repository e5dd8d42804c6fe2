#include "app/tool_bar_icons.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <QStyle>

namespace amp {
namespace {

// Kept at the tool bar's sizes, a standard icon shows the same pixels as the
// style's own, enabled and disabled, on a plain and a doubled screen, and
// holds nothing larger.
TEST(ToolBarIcons, KeepTheShownSizesPixelForPixel) {
  const QSize shown(16, 16);
  for (const QStyle::StandardPixmap standard :
       {QStyle::SP_DialogOpenButton, QStyle::SP_DialogSaveButton, QStyle::SP_FileIcon, QStyle::SP_ArrowBack,
        QStyle::SP_FileDialogListView, QStyle::SP_DialogHelpButton}) {
    SCOPED_TRACE(standard);
    const QIcon original = QApplication::style()->standardIcon(standard);
    const QIcon kept = at_tool_bar_sizes(original, shown);
    for (const QSize size : kept.availableSizes()) EXPECT_LE(size.width(), 32);
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active})
      for (const qreal ratio : {1.0, 2.0})
        EXPECT_EQ(kept.pixmap(shown, ratio, mode).toImage(), original.pixmap(shown, ratio, mode).toImage())
            << "mode " << mode << " ratio " << ratio;
  }
}

}  // namespace
}  // namespace amp
