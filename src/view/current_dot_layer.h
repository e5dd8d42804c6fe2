#pragma once
// The current animation's layer over the visible canvas "显示画板": a widget
// the size of the canvas that lets every mouse event through and, 30 times a
// second (less often when that would take more than its share of a core),
// repaints the squares the dots leave and enter: the canvas's
// picture there, the dots, and the scene's labels, meters, annotations and
// arrows over them. The scene itself stays the canvas's picture, drawn once
// per redraw; what of it stays over the dots is drawn on the layer's cover
// canvas, and taken from the picture square by square as the dots reach it.

#include <QImage>
#include <QMargins>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <span>
#include <vector>

#include "model/board_view.h"
#include "model/services.h"
#include "platform/image_canvas.h"
#include "view/current_dots.h"

namespace amp {

class CurrentDotLayer final : public QWidget {
  Q_OBJECT

 public:
  // Frames come 30 a second while placing and painting them takes at most
  // kFrameShare of a core; costlier ones come less often, at least 10 a
  // second. Each shows the dots moved on by the time that passed since the
  // last, but at most one interval's worth, so that none moves on more than
  // a third of its spacing, and a current faster than the frames can show
  // (DotPace) at the most they do.
  static constexpr int kFrameMilliseconds = 33;
  static constexpr int kSlowestFrameMilliseconds = 100;
  static constexpr double kFrameShare = 0.05;
  static_assert(kShortCircuitDots * kFrameMilliseconds <= kMostDotStep * 1000.0,
                "at 30 frames a second every current runs at its own speed");

  // Covers `canvas`, whose child it is, and passes every mouse event to it;
  // the clock of `services` paces its frames and times their work.
  CurrentDotLayer(QWidget* canvas, Services& services);

  // Where a redraw draws what stays over the dots (draw_scene_over_dots)
  // before it shows the paths.
  ImageCanvas& cover() { return cover_; }
  // Moves the dots of `paths` the way `animation` says over the scene the
  // canvas shows now, repainting all of it; the pixels the cover holds stay
  // over the dots. No paths stop the layer and hide it. An animation started
  // afresh (the layer stopped) starts at 30 frames a second.
  void show_paths(std::vector<CurrentPath> paths, int animation);
  // The board's zoom and scroll: the dots move on the picture as zoomed.
  void set_view(const BoardView& view);
  // Keeps the layer off the canvas's edges that its scroll bars cover
  // (`covered`): a frame repaints neither what they hide nor them.
  void keep_clear_of(const QMargins& covered);
  // Hides the layer and stops its frames.
  void stop();
  // Places the dots at `seconds` into the animation and asks for the
  // repaint of where they were and where they are now.
  void show_frame(double seconds);
  // What the timer does, unless the window is out of sight: the frame the
  // time the clock tells has passed since the last one on, at most one
  // interval, and no further from the last frame the screen showed than the
  // time since its repaint; the time the clock tells the frames took to
  // place and paint sets how long the timer waits for the next.
  void next_frame();
  int frame_milliseconds() const { return timer_.interval(); }

  bool running() const { return timer_.isActive(); }
  // What the last frame repaints.
  const QRegion& frame_region() const { return frame_region_; }
  // Where the last frame's dots stand, in window pixels, row by row of the
  // squares a frame repaints.
  const std::vector<Point>& dots() const { return dots_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Frames run while there are dots and the window is on the screen.
  void run_when_seen();
  void paint(const QPaintEvent& event);
  // The dots that reach the row of squares `row`.
  std::span<const Point> dots_reaching(int row) const;
  // Covers the canvas but its covered edges.
  void cover_canvas();
  // The picture the canvas shows, 32 bits a pixel.
  QImage canvas_picture() const;
  // Makes over_ hold the pixels of `scene` (the canvas's picture) that the
  // cover covers, the rest transparent, in the squares of `region` that it
  // lacks since the redraw.
  void keep_over(const QRegion& region, const QImage& scene);

  BoardView view_;
  QMargins covered_;
  std::vector<CurrentPath> paths_;
  int animation_ = kCurrentAnimationOff;
  ImageCanvas cover_;
  QImage over_;
  std::vector<char> over_kept_;  // the squares of over_ made since the redraw, row by row
  QImage dot_;                   // one dot at view_'s zoom
  std::vector<Point> dots_;
  std::vector<const std::vector<Point>*> placed_;  // the next frame's dots: each path's at its phase
  // The animation's time the last frame showed, the clock's when it came,
  // and how far the dots of each speed have run by then.
  double seconds_ = 0.0, frame_clock_ = 0.0;
  // The animation's time of the last frame the screen showed, and the
  // clock's when its paint ended (when it was placed, for one that moved no
  // dot a pixel while none waited); whether a frame waits for its paint.
  double shown_seconds_ = 0.0, shown_clock_ = 0.0;
  bool shown_due_ = false;
  DotPace pace_{kFrameMilliseconds};
  // Path p's dots at phase f, at_phase_[p * dot_spacing + f], once
  // phase_placed_ says they are placed.
  std::vector<std::vector<Point>> at_phase_;
  std::vector<char> phase_placed_;
  // How many whole window pixels each path's dots had moved on in the last
  // frame placed, and in this one; the layer's size then.
  std::vector<double> steps_, steps_now_;
  QSize placed_size_;
  // For each square of the layer, row by row, the sum of place_key over the
  // dots on it as shown, and as placed for the next frame.
  std::vector<std::uint64_t> sums_, placed_sums_;
  QRegion frame_region_;
  std::vector<char> tiles_;      // the squares a frame repaints, row by row
  std::vector<QRect> runs_;      // their runs in each row
  std::vector<char> repainted_;  // the squares a paint event repaints, row by row
  // dots_ by the row of squares their tops lie on: those of row r from
  // dots_[row_starts_[r]] on; next_ fills them in.
  std::vector<int> row_starts_, next_;
  QImage band_;  // a row of squares as a paint event makes it, before it is painted
  QTimer timer_;
  Services& services_;
  // Seconds the clock told placing and painting took since the last frame,
  // and smoothed over the frames before it; whether the last frame's paint
  // is still to come. Only what a frame repaints is timed: a redraw's
  // repaint of the whole layer or the window system's is not.
  double frame_cost_ = 0.0, mean_frame_cost_ = 0.0;
  bool frame_paint_due_ = false;
};

}  // namespace amp
