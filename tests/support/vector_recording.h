#pragma once
// A paint device that keeps what a painter draws on it as vectors: every
// line and every filled box, in device coordinates, with its pen colour and
// whether it came through a transform (a picture's strokes drawn at a place)
// or straight from the painter, and the box of every curve. Texts and images
// are not kept.

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPaintDevice>
#include <QRectF>
#include <memory>
#include <string>
#include <vector>

namespace amp::test_support {

struct VectorRecording {
  struct Line {
    QLineF line;
    QColor colour;
    double half_width;  // half the stroke's width on the device (0 for a hairline)
    bool square_cap;    // the stroke reaches half its width past each end
    bool placed;        // drawn through a transform other than the identity
    bool outline;       // an edge of a polygon
  };
  std::vector<Line> lines;
  struct Box {
    QRectF box;
    QColor colour;          // the pen's, or the brush's for a curve drawn without a pen
    bool curve = false;     // the box a curve is drawn in, not a filled box
    bool stroked = false;   // a curve drawn with a pen
    double half_width = 0;  // half the curve's stroke's width (0 for a hairline)
  };
  std::vector<Box> boxes;  // filled boxes (clearing fills all) and the boxes of curves
};

// The wires of a recording are its black lines drawn straight from the
// painter. The last stretch of a wire's stroke at each end (as long as the
// stroke is wide; a hairline's end point) must touch the stroke of another
// line (a wire, or a symbol's lead among a picture's strokes; a stroke
// covers the box around its line) or a black filled box (a dot), a corner
// included, or a curve's box (a terminal's ring); the ends that do not, one
// sentence each. With the drawing's `screen` image, an end the screen shows
// open too (nothing drawn past or beside its last pixel: the circuit itself
// ends there) is left out: only ends that meet something on the screen must
// meet it on paper.
std::vector<std::string> loose_vector_wire_ends(const VectorRecording& recording, const QImage& screen = {});

// Where the vector drawing does not quite join, one sentence each: a wire
// and a symbol's lead that meet end to end but not on one line, a stroke
// thinner than a pixel (a hairline), and a dot filled row by row as the
// screen's pixels are instead of as one round shape.
std::vector<std::string> vector_join_faults(const VectorRecording& recording);

class VectorRecordingDevice final : public QPaintDevice {
 public:
  VectorRecordingDevice(int width, int height);
  ~VectorRecordingDevice() override;
  QPaintEngine* paintEngine() const override;
  const VectorRecording& recording() const;

 protected:
  int metric(PaintDeviceMetric metric) const override;

 private:
  class Engine;
  int width_;
  int height_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace amp::test_support
