// Writes the program's icon and its file types' icons into a hicolor icon
// theme folder: write_icons OUTPUT PROGRAM-NAME EXPERIMENT-NAME DRAWING-NAME.

#include <QDir>
#include <QFile>
#include <cstdio>
#include <string>

#include "assets/desktop_icons.h"

namespace {

constexpr int kSizes[] = {16, 32, 48, 64, 128, 256};

// Writes the SVG first and then one PNG per size, stopping at the first failure; what was written
// before it stays on disk.
bool write_icon(const QString& theme, amp::DesktopIcon icon, const char* context, const QString& name) {
  const QString scalable = theme + "/scalable/" + context;
  QFile svg(scalable + "/" + name + ".svg");
  const std::string text = amp::desktop_icon_svg(icon);
  // The folder has to exist before the file is opened, because QFile creates no folders, and ||
  // keeps that order. A short write counts as a failure too.
  if (!QDir().mkpath(scalable) || !svg.open(QIODevice::WriteOnly) ||
      svg.write(text.data(), qint64(text.size())) != qint64(text.size()))
    return false;
  for (const int size : kSizes) {
    // Both %1 take the size, so 48 with "apps" gives /48x48/apps under the theme.
    const QString folder = theme + QString("/%1x%1/").arg(size) + context;
    if (!QDir().mkpath(folder) || !amp::paint_desktop_icon(icon, size).save(folder + "/" + name + ".png"))
      return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // Five arguments after the program's own name. Wrong usage exits with 2, a failed write with 1.
  if (argc != 6) {
    std::fprintf(stderr, "usage: %s OUTPUT PROGRAM-NAME EXPERIMENT-NAME DRAWING-NAME LESSON-NAME\n", argv[0]);
    return 2;
  }
  const QString theme = QString::fromLocal8Bit(argv[1]);
  // The first icon that fails keeps the later ones from being tried.
  const bool written = write_icon(theme, amp::DesktopIcon::Program, "apps", argv[2]) &&
                       write_icon(theme, amp::DesktopIcon::ExperimentFile, "mimetypes", argv[3]) &&
                       write_icon(theme, amp::DesktopIcon::DrawingFile, "mimetypes", argv[4]) &&
                       write_icon(theme, amp::DesktopIcon::LessonFile, "mimetypes", argv[5]);
  if (!written) std::fprintf(stderr, "%s: cannot write the icons into %s\n", argv[0], argv[1]);
  return written ? 0 : 1;
}
