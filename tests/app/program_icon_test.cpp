#include "app/program_icon.h"

#include <gtest/gtest.h>

#include <QPixmap>

#include "assets/desktop_icons.h"

namespace amp {
namespace {

// Painted on request, the icon still offers the theme's sizes and gives at
// each of them what the desktop icon painter draws.
TEST(ProgramIcon, OffersEveryThemeSizePaintedAsTheDesktopIcon) {
  const QIcon icon = program_icon();
  ASSERT_FALSE(icon.isNull());
  const QList<QSize> sizes = icon.availableSizes();
  ASSERT_EQ(sizes.size(), 6);
  for (const QSize size : sizes) {
    SCOPED_TRACE(size.width());
    const QImage shown = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage painted =
        paint_desktop_icon(DesktopIcon::Program, size.width()).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(shown, painted);
  }
  EXPECT_EQ(sizes.front(), QSize(16, 16));
  EXPECT_EQ(sizes.back(), QSize(256, 256));
}

}  // namespace
}  // namespace amp
