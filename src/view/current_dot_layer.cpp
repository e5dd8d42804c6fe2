#include "view/current_dot_layer.h"

#include <QEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>
#include <utility>

#include "platform/painter_rules.h"
#include "view/experiment_renderer.h"
#include "view/pixel_blend.h"

namespace amp {
namespace {

const QColor kDotFill(255, 224, 0);
const QColor kDotRim(80, 60, 0);

// A frame repaints the squares of kTile pixels that the dots leave or
// enter, row by row.
constexpr int kTile = 16;

// One dot as the window shows it at `zoom`, its centre at the picture's
// pixel (half, half) where half is dot_half(zoom): drawn once per zoom and
// copied to each place.
int dot_half(int zoom) { return ((kDotRadius + 1) * zoom + 99) / 100; }
QImage dot_picture(int zoom) {
  const int half = dot_half(zoom);
  QImage image(2 * half, 2 * half, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(half, half);
  painter.scale(zoom / 100.0, zoom / 100.0);
  painter.setPen(QPen(kDotRim, 1));
  painter.setBrush(kDotFill);
  painter.drawEllipse(QPointF(0, 0), kDotRadius, kDotRadius);
  return image;
}

// The pixels of row `y` of a 32-bit image.
QRgb* pixels_of(QImage& image, int y) {
  return reinterpret_cast<QRgb*>(image.bits() + static_cast<qsizetype>(y) * image.bytesPerLine());
}
const QRgb* pixels_of(const QImage& image, int y) {
  return reinterpret_cast<const QRgb*>(image.constBits() + static_cast<qsizetype>(y) * image.bytesPerLine());
}

// A row of squares being made: window rows top to top + height, its pixels
// from the band's first.
struct Band {
  QRgb* pixels;
  qsizetype stride;  // pixels from one row to the next
  int top, height, width;
};

// Lays each of `dots` (`dot` centred on it, `half` its half side) that
// reaches the band's squares marked in `marked` on the band, whole: what
// falls on the squares not marked is not painted.
void lay_dots(std::span<const Point> dots, const Band& band, const QImage& dot, int half,
              const char* marked) {
  const QRgb* const dot_pixels = pixels_of(dot, 0);
  const qsizetype dot_stride = dot.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
  const int bottom = band.top + band.height;
  for (const Point at : dots) {
    const int left = std::max(at.x - half, 0),
              right = std::min(at.x + half, band.width);  // right: past the dot
    const int first_y = std::max(at.y - half, band.top), last_y = std::min(at.y + half, bottom);
    if (left >= right || first_y >= last_y) continue;
    // Its squares, without a branch for each: a dot is at most a square wide
    // up to 200 %.
    const int first = left / kTile, last = (right - 1) / kTile;
    char seen = marked[first] | marked[last];
    for (int column = first + 1; column < last; ++column) seen |= marked[column];
    if (seen == 0) continue;
    for (int y = first_y; y < last_y; ++y)
      lay_row_over(band.pixels + (y - band.top) * band.stride + left,
                   dot_pixels + (y - (at.y - half)) * dot_stride + (left - (at.x - half)), right - left);
  }
}

// Fills the runs of the band (rows of the band, columns of the window)
// with the pixels of `scene` there, white beyond its edges.
void copy_scene(const Band& band, std::span<const QRect> runs, const QImage& scene) {
  for (const QRect& run : runs) {
    const QRect shared = run & scene.rect().translated(0, -band.top);
    for (int y = run.top(); y <= run.bottom(); ++y) {
      QRgb* line = band.pixels + y * band.stride;
      if (shared != run) std::fill(line + run.left(), line + run.right() + 1, QRgb{0xFFFFFFFFU});
      if (y >= shared.top() && y <= shared.bottom())
        std::memcpy(line + shared.left(), pixels_of(scene, y + band.top) + shared.left(),
                    static_cast<std::size_t>(shared.width()) * sizeof(QRgb));
    }
  }
}

// Lays the pixels that `over` holds (the rest transparent) on the first
// `columns` squares of the band that are marked both in `kept` (2:
// something stays over the dots there) and in `repainted`. Only those:
// most squares hold none of it, and blending them would cost as much as
// laying the dots.
void lay_over(const Band& band, const QImage& over, const char* kept, const char* repainted, int columns) {
  const QRect shown(0, band.top, band.width, band.height);
  for (int column = 0; column < columns; ++column) {
    if (kept[column] != 2 || repainted[column] == 0) continue;
    const QRect square = QRect(column * kTile, band.top, kTile, kTile) & over.rect() & shown;
    for (int y = square.top(); y <= square.bottom(); ++y) {
      QRgb* line = band.pixels + (y - band.top) * band.stride;
      const QRgb* pixels = pixels_of(over, y);
      for (int x = square.left(); x <= square.right(); ++x) line[x] = pixels[x] != 0U ? pixels[x] : line[x];
    }
  }
}

// Paints the runs of `band`, the row of squares from window row `top` on,
// on the layer: a few runs a call, for the painter shares a copy of many
// runs among the toolkit's threads and waits for them, which costs more
// than the copy.
void show_band(QPainter& painter, const QImage& band, int top, std::span<const QRect> runs) {
  constexpr std::size_t kRunsACall = 5;
  for (std::size_t first = 0; first < runs.size(); first += kRunsACall) {
    const QRect& last = runs[std::min(first + kRunsACall, runs.size()) - 1];
    const QRect copied(runs[first].topLeft(), last.bottomRight());
    painter.drawImage(QPoint(copied.left(), top + copied.top()), band, copied);
  }
}

// The squares of kTile pixels over the layer, row by row.
struct Squares {
  int columns, rows;
  explicit Squares(const QWidget& layer)
      : columns(layer.width() / kTile + 1), rows(layer.height() / kTile + 1) {}
  std::size_t count() const { return static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows); }
  // Calls f with the index of each square that the box from `from` to `to`
  // (inside) touches.
  template <class F>
  void each(Point from, Point to, F&& f) const {
    const int left = std::clamp(from.x / kTile, 0, columns - 1);
    const int right = std::clamp(to.x / kTile, 0, columns - 1);
    const int top = std::clamp(from.y / kTile, 0, rows - 1);
    const int bottom = std::clamp(to.y / kTile, 0, rows - 1);
    for (int row = top; row <= bottom; ++row)
      for (int column = left; column <= right; ++column)
        f(static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
          static_cast<std::size_t>(column));
  }
  // Calls f with each run of the squares of `row` marked in `marked`, left
  // to right, none touching the next: the banded form a region takes at once.
  template <class F>
  void each_run(const std::vector<char>& marked, int row, F&& f) const {
    const auto at = [&](int column) { return static_cast<std::size_t>(row * columns + column); };
    for (int column = 0; column < columns;) {
      if (marked[at(column)] == 0) {
        ++column;
        continue;
      }
      const int first = column;
      while (column < columns && marked[at(column)] != 0) ++column;
      f(QRect(first * kTile, row * kTile, (column - first) * kTile, kTile));
    }
  }
  // The same for the picture of the dot at `dot`, `half` its side.
  template <class F>
  void each_under(Point dot, int half, F&& f) const {
    each({dot.x - half, dot.y - half}, {dot.x + half - 1, dot.y + half - 1}, f);
  }
};

// A number for a dot's place, added up over the dots on each square: a
// square whose sum differs from the last frame's has dots that moved.
std::uint64_t place_key(Point p) {
  std::uint64_t key =
      static_cast<std::uint64_t>(static_cast<std::uint32_t>(p.x)) << 32 | static_cast<std::uint32_t>(p.y);
  key ^= key >> 33;
  key *= 0xff51afd7ed558ccdULL;
  key ^= key >> 33;
  key *= 0xc4ceb9fe1a85ec53ULL;
  return key ^ key >> 33;
}

}  // namespace

CurrentDotLayer::CurrentDotLayer(QWidget* canvas, Services& services)
    : QWidget(canvas), cover_(1, 1, kDotsUncovered), dot_(dot_picture(view_.zoom)), services_(services) {
  setObjectName(QStringLiteral("电流动画层"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_OpaquePaintEvent);
  hide();
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.setInterval(kFrameMilliseconds);
  connect(&timer_, &QTimer::timeout, this, &CurrentDotLayer::next_frame);
  canvas->installEventFilter(this);
  window()->installEventFilter(this);
}

void CurrentDotLayer::show_paths(std::vector<CurrentPath> paths, int animation) {
  if (paths.empty() || animation == kCurrentAnimationOff) {
    stop();
    return;
  }
  if (paths_.empty()) {
    // A new animation: 30 frames a second until its own frames say otherwise.
    seconds_ = shown_seconds_ = frame_clock_ = shown_clock_ = services_.seconds();
    pace_ = DotPace(kFrameMilliseconds);
    frame_cost_ = mean_frame_cost_ = 0.0;
    frame_paint_due_ = false;
    timer_.setInterval(kFrameMilliseconds);
  }
  paths_ = std::move(paths);
  animation_ = animation;
  steps_.clear();
  at_phase_.clear();
  over_kept_.clear();
  cover_canvas();
  // Over the canvas's picture, under the widgets on it (the annotation box).
  lower();
  show();
  show_frame(seconds_);
  shown_due_ = true;
  // The layer is opaque, so the canvas's own repaint of the new picture is
  // clipped away beneath it: the layer repaints all of it instead.
  update();
  run_when_seen();
}

void CurrentDotLayer::keep_clear_of(const QMargins& covered) {
  covered_ = covered;
  cover_canvas();
}

void CurrentDotLayer::cover_canvas() { setGeometry(parentWidget()->rect().marginsRemoved(covered_)); }

void CurrentDotLayer::set_view(const BoardView& view) {
  if (view.zoom != view_.zoom) dot_ = dot_picture(view.zoom);
  view_ = view;
  steps_.clear();
  at_phase_.clear();
}

QImage CurrentDotLayer::canvas_picture() const {
  const auto* canvas = qobject_cast<const QLabel*>(parentWidget());
  // The picture the canvas shows shares the scene's pixels: no copy.
  const QImage scene = canvas != nullptr ? canvas->pixmap().toImage() : QImage();
  return scene.isNull() || scene.format() == QImage::Format_RGB32
             ? scene
             : scene.convertToFormat(QImage::Format_RGB32);
}

void CurrentDotLayer::keep_over(const QRegion& region, const QImage& scene) {
  if (cover_.blank()) return;
  const QImage& cover = cover_.image();
  if (scene.size() != cover.size()) {
    over_ = QImage();
    return;
  }
  if (over_.size() != cover.size()) over_ = QImage(cover.size(), QImage::Format_ARGB32_Premultiplied);
  const int columns = over_.width() / kTile + 1;
  const int rows = over_.height() / kTile + 1;
  over_kept_.resize(static_cast<std::size_t>(columns * rows), 0);
  const QRgb uncovered = qt_colour(kDotsUncovered).rgb();
  for (const QRect& r : region) {
    const QRect wanted = r & over_.rect();
    for (int row = wanted.top() / kTile; row <= wanted.bottom() / kTile; ++row)
      for (int column = wanted.left() / kTile; column <= wanted.right() / kTile; ++column) {
        char& kept = over_kept_[static_cast<std::size_t>(row * columns + column)];
        if (kept != 0) continue;
        kept = 1;
        const QRect square = QRect(column * kTile, row * kTile, kTile, kTile) & over_.rect();
        for (int y = square.top(); y <= square.bottom(); ++y) {
          const auto* s = reinterpret_cast<const QRgb*>(scene.constScanLine(y));
          const auto* c = reinterpret_cast<const QRgb*>(cover.constScanLine(y));
          auto* o = reinterpret_cast<QRgb*>(over_.scanLine(y));
          for (int x = square.left(); x <= square.right(); ++x) {
            o[x] = (c[x] | 0xFF000000U) != uncovered ? (s[x] | 0xFF000000U) : 0U;
            if (o[x] != 0U) kept = 2;  // something stays over the dots in this square
          }
        }
      }
  }
}

void CurrentDotLayer::stop() {
  timer_.stop();
  paths_.clear();
  at_phase_.clear();
  dots_.clear();
  sums_.clear();
  over_ = QImage();
  over_kept_.clear();
  frame_region_ = QRegion();
  hide();
}

void CurrentDotLayer::show_frame(double seconds) {
  // No path's dots moved since the last frame: nothing to place or repaint.
  steps_now_.clear();
  for (const CurrentPath& path : paths_) steps_now_.push_back(std::floor(pace_.run(path.speed, seconds)));
  if (steps_now_ == steps_ && size() == placed_size_) {
    frame_region_ = QRegion();
    return;
  }
  steps_.swap(steps_now_);
  const Squares squares(*this);
  const int half = dot_half(view_.zoom);
  // Dots beyond the window (with a dot's reach) are neither placed nor painted.
  // Each path's dots are placed once for each phase, when a frame first
  // reaches it, and kept until the paths, the view or the size change: a
  // path's dots stand where they stood at any other time of the phase.
  const auto spacing = static_cast<std::size_t>(dot_spacing(view_.zoom));
  if (at_phase_.size() != paths_.size() * spacing || placed_size_ != size()) {
    at_phase_.assign(paths_.size() * spacing, {});
    phase_placed_.assign(at_phase_.size(), 0);
  }
  placed_size_ = size();
  const DotSight sight{{-half, -half}, {width() + half, height() + half}, view_};
  placed_.clear();
  for (std::size_t path = 0; path < paths_.size(); ++path) {
    const std::size_t at = path * spacing + static_cast<std::size_t>(dot_phase(steps_[path], view_.zoom));
    if (phase_placed_[at] == 0) {
      place_path_dots(paths_[path], steps_[path], animation_, at_phase_[at], sight);
      phase_placed_[at] = 1;
    }
    placed_.push_back(&at_phase_[at]);
  }
  // Each square's sum of place_key, and the dots by the row of squares
  // their tops lie on (those of row r from dots_[row_starts_[r]] on), which
  // a paint event lays row by row.
  const auto row_of = [&](const Point& dot) {
    return static_cast<std::size_t>(std::clamp((dot.y - half) / kTile, 0, squares.rows - 1));
  };
  placed_sums_.assign(squares.count(), 0);
  row_starts_.assign(static_cast<std::size_t>(squares.rows) + 1, 0);
  for (const std::vector<Point>* path_dots : placed_)
    for (const Point& dot : *path_dots) {
      const std::uint64_t key = place_key(dot);
      squares.each_under(dot, half, [&](std::size_t square) { placed_sums_[square] += key; });
      ++row_starts_[row_of(dot) + 1];
    }
  for (std::size_t row = 1; row < row_starts_.size(); ++row) row_starts_[row] += row_starts_[row - 1];
  dots_.resize(static_cast<std::size_t>(row_starts_.back()));
  next_.assign(row_starts_.begin(), row_starts_.end() - 1);
  for (const std::vector<Point>* path_dots : placed_)
    for (const Point& dot : *path_dots) dots_[static_cast<std::size_t>(next_[row_of(dot)]++)] = dot;
  // The squares whose dots moved, or all of them when the layer's size changed.
  tiles_.assign(squares.count(), 0);
  for (std::size_t square = 0; square < squares.count(); ++square)
    tiles_[square] = sums_.size() != placed_sums_.size() || sums_[square] != placed_sums_[square];
  sums_.swap(placed_sums_);
  runs_.clear();
  for (int row = 0; row < squares.rows; ++row)
    squares.each_run(tiles_, row, [&](const QRect& run) { runs_.push_back(run); });
  frame_region_ = QRegion();
  frame_region_.setRects(runs_.data(), static_cast<int>(runs_.size()));
  if (!frame_region_.isEmpty()) update(frame_region_);
}

void CurrentDotLayer::next_frame() {
  if (window()->isMinimized() || !window()->isVisible()) {
    timer_.stop();
    return;
  }
  // The frames' cost, smoothed over the last few, sets how long the next
  // one waits: 30 frames a second while they take at most their share of a
  // core, fewer as they cost more, so that a board of thousands of dots on
  // a slow machine moves them less smoothly instead of taking the machine.
  mean_frame_cost_ += (frame_cost_ - mean_frame_cost_) / 4.0;
  frame_cost_ = 0.0;
  const int wait =
      static_cast<int>(std::ceil(std::clamp(1000.0 * mean_frame_cost_ / kFrameShare,
                                            double{kFrameMilliseconds}, double{kSlowestFrameMilliseconds})));
  // This frame shows the dots moved on by the time that passed since the
  // last one, but never more than one interval's worth, however late the
  // timer came, so that none moves on more than a third of its spacing
  // (DotPace); a frame that comes soon after a late one moves them on as
  // little, not an interval more. Nor does it move them further from the
  // last frame the screen showed than the time since that frame's repaint
  // and the time this one takes to reach the screen (the frames' smoothed
  // cost): when the repaints are starved, a frame whose repaint came late
  // is not followed a few milliseconds later by the next interval's step,
  // and a frame never painted is not overtaken by a second step. The next
  // comes `wait` on, the dots paced for it.
  const double now = services_.seconds();
  const double interval = timer_.interval() / 1000.0;
  seconds_ = std::max(
      seconds_, std::min(seconds_ + std::clamp(now - frame_clock_, 0.0, interval),
                         shown_seconds_ + std::clamp(now + mean_frame_cost_ - shown_clock_, 0.0, interval)));
  frame_clock_ = now;
  if (wait != timer_.interval()) {
    pace_.set_frames(seconds_, wait);
    timer_.setInterval(wait);
  }
  show_frame(seconds_);
  frame_cost_ += services_.seconds() - now;
  frame_paint_due_ = !frame_region_.isEmpty();
  if (frame_paint_due_) {
    shown_due_ = true;
  } else if (!shown_due_) {
    // Nothing to repaint, nothing waiting: the screen shows this frame already.
    shown_seconds_ = seconds_;
    shown_clock_ = now;
  }
}

void CurrentDotLayer::run_when_seen() {
  if (!paths_.empty() && window()->isVisible() && !window()->isMinimized()) {
    if (!timer_.isActive()) timer_.start();
  } else {
    timer_.stop();
  }
}

void CurrentDotLayer::paintEvent(QPaintEvent* event) {
  const bool frame = frame_paint_due_ && event->region().subtracted(frame_region_).isEmpty();
  frame_paint_due_ = false;
  const double started = frame ? services_.seconds() : 0.0;
  paint(*event);
  if (!frame && !shown_due_) return;
  const double ended = services_.seconds();
  if (frame) frame_cost_ += ended - started;
  if (std::exchange(shown_due_, false)) {
    shown_seconds_ = seconds_;
    shown_clock_ = ended;
  }
}

void CurrentDotLayer::paint(const QPaintEvent& event) {
  QPainter painter(this);
  const QImage scene = canvas_picture();
  const Squares squares(*this);
  repainted_.assign(squares.count(), 0);
  for (const QRect& r : event.region())
    squares.each({r.left(), r.top()}, {r.right(), r.bottom()},
                 [&](std::size_t square) { repainted_[square] = 1; });
  // Labels, meters and annotations stay over the dots.
  keep_over(event.region(), scene);
  // Each row of squares is made in band_, its pixels in the cache while it
  // is made, and then painted: the canvas's picture (painted by the layer,
  // so that the canvas below it is not painted as well), the dots that
  // reach the row, and what stays over them.
  if (band_.width() != width()) band_ = QImage(width(), kTile, QImage::Format_RGB32);
  const bool covered = !cover_.blank() && !over_.isNull();
  const int over_columns = over_.width() / kTile + 1;
  std::vector<QRect> runs;
  for (int row = 0; row < squares.rows; ++row) {
    const int top = row * kTile;
    runs.clear();
    squares.each_run(repainted_, row, [&](const QRect& r) {
      if (const QRect run = r & rect(); !run.isEmpty()) runs.push_back(run.translated(0, -top));
    });
    if (runs.empty()) continue;
    const Band band{pixels_of(band_, 0), band_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb)), top,
                    std::min(kTile, height() - top), width()};
    const char* repainted = repainted_.data() + static_cast<std::ptrdiff_t>(row) * squares.columns;
    copy_scene(band, runs, scene);
    lay_dots(dots_reaching(row), band, dot_, dot_half(view_.zoom), repainted);
    if (covered && row < over_.height() / kTile + 1)
      lay_over(band, over_, over_kept_.data() + static_cast<std::ptrdiff_t>(row) * over_columns, repainted,
               std::min(over_columns, squares.columns));
    show_band(painter, band_, top, runs);
  }
}

std::span<const Point> CurrentDotLayer::dots_reaching(int row) const {
  // The rows of squares below the one its top lies on that a dot reaches.
  const int reach = (2 * dot_half(view_.zoom) + kTile - 1) / kTile;
  // The dots placed for the layer's size when the last frame was made.
  const int placed_rows = std::max(static_cast<int>(row_starts_.size()) - 1, 0);
  const auto bucket = [&](int r) {
    return static_cast<std::size_t>(row_starts_[static_cast<std::size_t>(std::clamp(r, 0, placed_rows))]);
  };
  return std::span(dots_).subspan(bucket(row - reach), bucket(row + 1) - bucket(row - reach));
}

bool CurrentDotLayer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) {
    cover_canvas();
  } else if (watched == window() && (event->type() == QEvent::WindowStateChange ||
                                     event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
    run_when_seen();
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace amp
