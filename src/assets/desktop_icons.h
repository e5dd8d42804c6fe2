#pragma once
// The program's icon and the icons of its two file types, drawn from one
// description: the windows show them painted, and the build writes them as
// SVG and PNG files for the desktop's icon theme.

#include <QImage>
#include <string>

namespace amp {

enum class DesktopIcon { Program, ExperimentFile, DrawingFile, LessonFile };

// The icon as SVG text (a 64 x 64 view box).
std::string desktop_icon_svg(DesktopIcon icon);
// The icon painted at `size` x `size` pixels, transparent around it.
QImage paint_desktop_icon(DesktopIcon icon, int size);

}  // namespace amp
