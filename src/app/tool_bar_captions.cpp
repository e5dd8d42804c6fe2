#include "app/tool_bar_captions.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QToolBar>
#include <QToolButton>

namespace amp {
namespace {

// A style of the application's kind whose item texts are never clipped.
class WholeCaptionStyle : public QProxyStyle {
 public:
  WholeCaptionStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}
  void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                    const QString& text, QPalette::ColorRole role) const override {
    QProxyStyle::drawItemText(painter, rect, flags | Qt::TextDontClip, palette, enabled, text, role);
  }
};

}  // namespace

void draw_captions_whole(QToolBar* bar) {
  // The bar owns the style; made after the buttons, it is destroyed after them.
  auto* style = new WholeCaptionStyle;
  style->setParent(bar);
  for (QToolButton* button : bar->findChildren<QToolButton*>()) button->setStyle(style);
}

}  // namespace amp
