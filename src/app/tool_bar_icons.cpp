/*
 * Renders an icon at 24 and 48 pixels, say, into a new one.
 */
#include "app/tool_bar_icons.h"

#include <QPixmap>

namespace amp {

QIcon at_tool_bar_sizes(const QIcon& icon, QSize size) {
  QIcon kept;
  for (const int scale : {1, 2}) kept.addPixmap(icon.pixmap(size * scale, 1.0));
  return kept;
}

}  // namespace amp
