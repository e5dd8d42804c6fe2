#pragma once
// Icons as a tool bar keeps them.

#include <QIcon>
#include <QSize>

namespace amp {

// `icon` with only the pixmaps a tool bar of icon size `size` shows: that
// size, and twice it for a screen of doubled pixels. The style's standard
// icons hold every size they come in (up to 128 px), all decoded at once.
QIcon at_tool_bar_sizes(const QIcon& icon, QSize size);

}  // namespace amp
