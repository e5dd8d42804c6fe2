#pragma once
// Reading picture files back: what an SVG file holds, whether bytes load as
// an image of a size, how wide the blank border around a picture's drawing
// is, how many rows a text's ink spans.

#include <QByteArray>
#include <QImage>
#include <QXmlStreamReader>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/drawn_extent.h"

namespace amp::test_support {

struct SvgContent {
  bool well_formed = false;
  int strokes = 0;  // path, line and polyline elements
  int images = 0;
  int texts = 0;
};

inline SvgContent read_svg(const std::string& bytes) {
  SvgContent content;
  QXmlStreamReader reader(QByteArray::fromStdString(bytes));
  bool svg_root = false;
  while (!reader.atEnd()) {
    if (reader.readNext() != QXmlStreamReader::StartElement) continue;
    const QStringView name = reader.name();
    svg_root = svg_root || name == QStringLiteral("svg");
    if (name == QStringLiteral("path") || name == QStringLiteral("line") ||
        name == QStringLiteral("polyline"))
      ++content.strokes;
    if (name == QStringLiteral("image")) ++content.images;
    if (name == QStringLiteral("text")) ++content.texts;
  }
  content.well_formed = svg_root && !reader.hasError();
  return content;
}

// The bytes as an image; a null image when they do not load.
inline QImage image_of(const std::string& bytes) {
  return QImage::fromData(QByteArray::fromStdString(bytes));
}

// The blank border around what is drawn: left, top, right, bottom.
inline std::vector<int> blank_border(const QImage& image, int background) {
  const QRect box = drawn_bounds(image, background);
  return {box.left(), box.top(), image.width() - 1 - box.right(), image.height() - 1 - box.bottom()};
}

// The rows of `area` from the first to the last that holds a pixel `inked`
// finds ink at: 0 when there is none. A text cut at its top or bottom spans
// fewer rows than the same text drawn with room to spare.
inline int inked_rows(const QRect& area, const std::function<bool(int x, int y)>& inked) {
  int first = area.bottom() + 1;
  int last = area.top() - 1;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (inked(x, y)) {
        first = std::min(first, y);
        last = y;
      }
  return last < first ? 0 : last - first + 1;
}

}  // namespace amp::test_support
