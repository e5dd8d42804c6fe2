/*
 * Paints the program's icon anew for each request: the QIcon owns an engine without state, whose
 * direct painting goes through its pixmap path.
 */
#include "app/program_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

#include "assets/desktop_icons.h"

namespace amp {
namespace {

constexpr int kSizes[] = {16, 32, 48, 64, 128, 256};

class PaintedIconEngine final : public QIconEngine {
 public:
  // The shorter side sets the picture's size: a request for 48 x 32 gives the 32 px icon.
  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    return QPixmap::fromImage(
        paint_desktop_icon(DesktopIcon::Program, std::min(size.width(), size.height())));
  }
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    // Asks for device pixels: a 32 x 32 rect at ratio 2 gets a 64 px picture, so it stays sharp.
    const QSize pixels = rect.size() * painter->device()->devicePixelRatio();
    painter->drawPixmap(rect, pixmap(pixels, mode, state));
  }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (const int size : kSizes) sizes.append(QSize(size, size));
    return sizes;
  }
  QIconEngine* clone() const override { return new PaintedIconEngine; }
  QString key() const override { return QStringLiteral("ampelune-program"); }
};

}  // namespace

QIcon program_icon() { return QIcon(new PaintedIconEngine); }

}  // namespace amp
