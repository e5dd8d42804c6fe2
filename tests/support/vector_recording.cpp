/*
 * Turns what a QPainter draws into lines and boxes in device coordinates and searches that record
 * for places where strokes fail to join. The painter first reports transform, pen and brush
 * changes to the engine's updateState, and the draw calls that follow map their shapes with that
 * stored state and append them to one recording. The two checks then work on the finished
 * recording alone, apart from an optional screen image, and share stroke_box for the area a stroke
 * covers. Painting has to be done before the recording is checked.
 */
#include "support/vector_recording.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainterPath>
#include <QTransform>
#include <array>
#include <climits>
#include <cmath>

namespace amp::test_support {

class VectorRecordingDevice::Engine final : public QPaintEngine {
 public:
  // Claiming all features makes QPainter hand over transforms and pens as they are instead of
  // emulating them, and lets ellipses arrive in drawPath as curves.
  Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return QPaintEngine::User; }
  // Only the parts flagged dirty are taken over; the others keep their last value, which still
  // holds for the next draw call.
  void updateState(const QPaintEngineState& state) override {
    if (state.state() & QPaintEngine::DirtyTransform) transform_ = state.transform();
    if (state.state() & QPaintEngine::DirtyPen) pen_ = state.pen();
    if (state.state() & QPaintEngine::DirtyBrush) brush_ = state.brush();
  }
  void drawLines(const QLineF* lines, int count) override {
    for (int i = 0; i < count; ++i) keep(lines[i], false);
  }
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
    for (int i = 1; i < count; ++i) keep(QLineF(points[i - 1], points[i]), true);
    // Three points give edges 0-1, 1-2 and the closing 2-0. With two points the closing edge would
    // only repeat the first, and a polyline stays open.
    if (mode != PolylineMode && count > 2) keep(QLineF(points[count - 1], points[0]), true);
  }
  void drawRects(const QRectF* rects, int count) override {
    for (int i = 0; i < count; ++i)
      if (brush_.style() != Qt::NoBrush)
        recording.boxes.push_back({transform_.mapRect(rects[i]), brush_.color()});
  }
  // A curve (a terminal's ring, a round symbol) is kept as the box it is
  // drawn in, with its pen's colour; texts are left out.
  void drawPath(const QPainterPath& path) override {
    const bool stroked = pen_.style() != Qt::NoPen;
    if (!stroked && brush_.style() == Qt::NoBrush) return;
    // The bounding box follows the path itself without the pen's width, so half that width is
    // stored beside it.
    recording.boxes.push_back({transform_.map(path).boundingRect(), stroked ? pen_.color() : brush_.color(),
                               true, stroked, stroked ? stroke_width() / 2 : 0.0});
  }
  void drawTextItem(const QPointF&, const QTextItem&) override {}
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}

  // begin() does not clear this, so a second painter on the same device adds to what the first one
  // drew.
  VectorRecording recording;

 private:
  void keep(const QLineF& line, bool outline) {
    if (pen_.style() == Qt::NoPen) return;
    const double width = stroke_width();
    recording.lines.push_back({transform_.map(line), pen_.color(), width / 2,
                               pen_.capStyle() == Qt::SquareCap, !transform_.isIdentity(), outline});
  }

  // The pen's width on the device (0 for a hairline).
  double stroke_width() const {
    // The root of the determinant is the mean scale: scaled by 2 both ways the determinant is 4,
    // so a pen 3 wide covers 6. A cosmetic pen ignores the transform and counts as a hairline.
    return pen_.isCosmetic() ? 0.0 : pen_.widthF() * std::sqrt(std::abs(transform_.determinant()));
  }

  QTransform transform_;
  QPen pen_;
  QBrush brush_;
};

namespace {

// Places closer than this are one.
constexpr double kTouch = 0.01;

std::string place_text(const QPointF& p) {
  return "(" + QString::number(p.x()).toStdString() + ", " + QString::number(p.y()).toStdString() + ")";
}

// Polygon edges and lines drawn through a transform belong to symbols, so they are not checked as
// wires themselves, though a wire may still meet them.
bool is_wire(const VectorRecording::Line& line) {
  return !line.placed && !line.outline && line.colour == QColor(Qt::black);
}

}  // namespace

// The box a stroke covers: its line widened by half its width across, and
// along past each end when its caps are square.
QRectF stroke_box(const VectorRecording::Line& l) {
  // With half width 1, a line (10, 5)-(20, 5) covers x 10 to 20 and y 4 to 6; square caps stretch
  // x to 9 to 21. Normalizing first gives the same box for a line drawn backwards.
  const double h = l.half_width;
  const QRectF line = QRectF(l.line.p1(), l.line.p2()).normalized();
  const bool along_x = std::abs(l.line.dx()) >= std::abs(l.line.dy());
  const double ax = along_x ? (l.square_cap ? h : 0) : h, ay = along_x ? h : (l.square_cap ? h : 0);
  return line.adjusted(-ax, -ay, ax, ay);
}

// Whether the thin pen's pixels on `screen` stop at this end of a wire with
// nothing drawn past it: beyond the end pixel, or beside it.
bool open_on_screen(const QImage& screen, const QLineF& wire, const QPointF& end) {
  // Without a screen image no end is excused.
  if (screen.isNull()) return false;
  const QPoint at(static_cast<int>(std::floor(end.x())), static_cast<int>(std::floor(end.y())));
  const QPointF other = end == wire.p1() ? wire.p2() : wire.p1();
  const bool along_x = std::abs(wire.dx()) >= std::abs(wire.dy());
  // Points away from the wire's other end, so the pixels looked at lie past this end and not on
  // the wire.
  const int out = (along_x ? end.x() >= other.x() : end.y() >= other.y()) ? 1 : -1;
  const QRgb background = QColor(Qt::white).rgb();
  // For a wire running right to (20.5, 5.5) these are (20, 4) and (20, 6) beside the end pixel,
  // then (21, 4), (21, 5) and (21, 6) past it. Places outside the image are skipped.
  for (int a = 0; a <= 1; ++a)
    for (int c = -1; c <= 1; ++c) {
      if (a == 0 && c == 0) continue;
      const QPoint p = along_x ? at + QPoint(a * out, c) : at + QPoint(c, a * out);
      if (screen.valid(p) && screen.pixel(p) != background) return false;
    }
  return true;
}

std::vector<std::string> loose_vector_wire_ends(const VectorRecording& recording, const QImage& screen) {
  std::vector<std::string> loose;
  // Boxes meet when they share a point, a corner included.
  const auto touch = [](const QRectF& a, const QRectF& b) {
    // Written out because QRectF::intersects is false for boxes without area, such as a
    // hairline's, and for boxes that share only an edge.
    return a.left() <= b.right() + kTouch && b.left() <= a.right() + kTouch &&
           a.top() <= b.bottom() + kTouch && b.top() <= a.bottom() + kTouch;
  };
  // The wire's own index is left out, since its end always touches its own stroke.
  const auto met = [&](const QRectF& end, std::size_t self) {
    for (std::size_t j = 0; j < recording.lines.size(); ++j)
      if (j != self && touch(end, stroke_box(recording.lines[j]))) return true;
    for (const VectorRecording::Box& dot : recording.boxes)
      if (dot.colour == QColor(Qt::black) && touch(end, dot.box)) return true;
    return false;
  };
  for (std::size_t i = 0; i < recording.lines.size(); ++i) {
    const VectorRecording::Line& wire = recording.lines[i];
    if (!is_wire(wire)) continue;
    // The last stretch of the stroke at each end, as long as the stroke is wide.
    const QRectF box = stroke_box(wire);
    // For half width 1 and flat caps, the wire (10, 5)-(20, 5) gets end boxes at x 10 to 12 and 18
    // to 20. A hairline has w = 0, which shrinks them to points.
    const double w = 2 * wire.half_width;
    const bool along_x = std::abs(wire.line.dx()) >= std::abs(wire.line.dy());
    // low and high go by coordinate, while p1 may be either one; this pairs each end box with its
    // own end point when a wire is drawn right to left or upwards.
    const bool first_low = along_x ? wire.line.x1() <= wire.line.x2() : wire.line.y1() <= wire.line.y2();
    const QRectF low = along_x ? QRectF(box.left(), box.top(), w, box.height())
                               : QRectF(box.left(), box.top(), box.width(), w);
    const QRectF high = along_x ? QRectF(box.right() - w, box.top(), w, box.height())
                                : QRectF(box.left(), box.bottom() - w, box.width(), w);
    const QPointF ends[] = {wire.line.p1(), wire.line.p2()};
    const QRectF caps[] = {first_low ? low : high, first_low ? high : low};
    for (int e = 0; e < 2; ++e)
      if (!met(caps[e], i) && !open_on_screen(screen, wire.line, ends[e]))
        loose.push_back("wire " + place_text(wire.line.p1()) + "-" + place_text(wire.line.p2()) +
                        " ends at " + place_text(ends[e]) + " meeting nothing");
  }
  return loose;
}

std::vector<std::string> vector_join_faults(const VectorRecording& recording) {
  std::vector<std::string> faults;
  const auto line_text = [](const QLineF& l) { return place_text(l.p1()) + "-" + place_text(l.p2()); };
  // The exact comparison with zero leaves out slanted lines and single points, for which an offset
  // to one side has no meaning here.
  const auto along_x = [](const QLineF& l) { return l.dy() == 0 && l.dx() != 0; };
  const auto along_y = [](const QLineF& l) { return l.dx() == 0 && l.dy() != 0; };
  for (const VectorRecording::Line& line : recording.lines)
    if (line.half_width == 0) faults.push_back("hairline " + line_text(line.line));
  for (const VectorRecording::Box& box : recording.boxes) {
    if (box.stroked && box.half_width == 0)
      faults.push_back("hairline curve in " + place_text(box.box.topLeft()));
    if (!box.curve && box.box.height() <= 1 && box.colour == QColor(Qt::black))
      faults.push_back("dot row at " + place_text(box.box.topLeft()));
  }
  // A wire and a picture's stroke in one direction whose strokes meet end to end lie on one line.
  for (const VectorRecording::Line& wire : recording.lines) {
    if (!is_wire(wire)) continue;
    for (const VectorRecording::Line& lead : recording.lines) {
      if (!lead.placed || lead.colour != QColor(Qt::black)) continue;
      const bool horizontal = along_x(wire.line) && along_x(lead.line);
      if (!horizontal && !(along_y(wire.line) && along_y(lead.line))) continue;
      const QRectF a = stroke_box(wire), b = stroke_box(lead);
      const bool meet = a.left() <= b.right() + kTouch && b.left() <= a.right() + kTouch &&
                        a.top() <= b.bottom() + kTouch && b.top() <= a.bottom() + kTouch;
      // The distance across the common direction: a wire at y = 5 touching a lead at y = 5.5 is
      // 0.5 off and reported, while up to kTouch passes as rounding.
      const double off = horizontal ? wire.line.y1() - lead.line.y1() : wire.line.x1() - lead.line.x1();
      if (meet && std::abs(off) > kTouch)
        faults.push_back("wire " + line_text(wire.line) + " meets lead " + line_text(lead.line) + " " +
                         QString::number(std::abs(off)).toStdString() + " px off its line");
    }
  }
  return faults;
}

VectorRecordingDevice::VectorRecordingDevice(int width, int height)
    : width_(width), height_(height), engine_(std::make_unique<Engine>()) {}

// Defined here because unique_ptr needs the complete Engine to delete it, and the header only
// declares that class.
VectorRecordingDevice::~VectorRecordingDevice() = default;

// The device keeps ownership; a painter must be finished before the device goes.
QPaintEngine* VectorRecordingDevice::paintEngine() const { return engine_.get(); }

const VectorRecording& VectorRecordingDevice::recording() const { return engine_->recording; }

int VectorRecordingDevice::metric(PaintDeviceMetric metric) const {
  switch (metric) {
    case PdmWidth:
      return width_;
    case PdmHeight:
      return height_;
    case PdmWidthMM:
      // At 96 dots an inch, 960 pixels are 10 inches or 254 mm; the division drops fractions, so
      // 192 pixels give 50.
      return width_ * 254 / 960;
    case PdmHeightMM:
      return height_ * 254 / 960;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
      return 96;
    case PdmDevicePixelRatioScaled:
      // A device pixel ratio of 1 in Qt's scaled integer form, so one logical pixel is one device
      // pixel.
      return static_cast<int>(devicePixelRatioFScale());
    case PdmNumColors:
      return INT_MAX;
    case PdmDepth:
      return 32;
    default:
      return 1;
  }
}

}  // namespace amp::test_support
