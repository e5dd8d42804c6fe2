/*
 * Checks each desktop icon in two forms: its SVG text, flattened to one string per element so that
 * attributes can be searched as plain text, and its painted image, probed at single pixels and
 * compared with other icons.
 */
#include "assets/desktop_icons.h"

#include <gtest/gtest.h>

#include <QXmlStreamReader>

namespace amp {
namespace {

// The order matters: the test's closing comparisons pick pictures by their index here.
constexpr DesktopIcon kIcons[] = {DesktopIcon::Program, DesktopIcon::ExperimentFile, DesktopIcon::DrawingFile,
                                  DesktopIcon::LessonFile};

// Every element of the SVG, with its attributes, as one line each: what a renderer would draw.
std::vector<std::string> svg_elements(const std::string& svg) {
  QXmlStreamReader reader(QByteArray::fromStdString(svg));
  std::vector<std::string> elements;
  while (!reader.atEnd()) {
    if (reader.readNext() != QXmlStreamReader::StartElement) continue;
    std::string line = reader.name().toString().toStdString();
    for (const QXmlStreamAttribute& attribute : reader.attributes())
      line +=
          " " + attribute.name().toString().toStdString() + "=" + attribute.value().toString().toStdString();
    elements.push_back(line);
  }
  // A parse error also makes atEnd() true, so the loop just stops early; this check tells broken
  // XML from a short document.
  EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString() << "\n" << svg;
  return elements;
}

TEST(DesktopIcons, EachIconIsWellFormedSvgOnA64GridAndPaintsItsOwnPicture) {
  std::vector<QImage> painted;
  for (const DesktopIcon icon : kIcons) {
    const std::vector<std::string> elements = svg_elements(desktop_icon_svg(icon));
    ASSERT_GE(elements.size(), 3u);
    EXPECT_NE(elements[0].find("viewBox=0 0 64 64"), std::string::npos) << elements[0];
    // A coordinate that came out as not-a-number is still well-formed XML, so only a text search
    // finds it.
    for (const std::string& element : elements) EXPECT_EQ(element.find("nan"), std::string::npos) << element;

    for (const int size : {16, 256}) {
      const QImage image = paint_desktop_icon(icon, size);
      ASSERT_EQ(image.size(), QSize(size, size));
      // The corner stays clear (the tile's rounded corner, the page's margin); the middle is drawn.
      EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
      // Three quarters down: (8, 12) at size 16, (128, 192) at 256.
      EXPECT_EQ(qAlpha(image.pixel(size / 2, size * 3 / 4)), 255);
    }
    painted.push_back(paint_desktop_icon(icon, 64));
  }
  EXPECT_NE(painted[0], painted[1]);
  EXPECT_NE(painted[1], painted[2]);
}

}  // namespace
}  // namespace amp
