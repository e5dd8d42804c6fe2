#pragma once
// The moving dots of the current animation, without the toolkit: the paths
// the current runs along (each wire's drawn points, each conducting part
// from one terminal to the other) with the current each carries, and where
// the dots along them stand at a given time.

#include <climits>
#include <span>
#include <utility>
#include <vector>

#include "compute/current_flows.h"
#include "platform/app_state.h"

namespace amp {

// A stretch the current runs along, its points in the direction of
// conventional current.
struct CurrentPath {
  std::vector<Point> points;
  std::vector<double> along;  // distance from the first point to each point, board pixels
  double amperes = 0.0;       // the current it carries, never negative
  double speed = 0.0;         // window pixels a second, at every zoom
};

// The smallest current given dots, how far apart they run at 100 % and how
// large they are there.
inline constexpr double kSmallestShownCurrent = 1e-4;
inline constexpr int kDotSpacing = 14;
inline constexpr int kDotRadius = 3;
// The most whole window pixels a dot moves on from one frame to the next:
// a third of the spacing of the closest dots. Alike dots that close
// together move on with the eye only while each frame moves them well
// short of half the way to the next; further, a dot seems to be its
// neighbour coming the other way.
inline constexpr int kMostDotStep = kDotSpacing / 3;
// Dot speeds, window pixels a second at every zoom, on one scale for every
// circuit: a current runs at kDotsPerAmpere for each ampere it carries, so
// that the same current always looks the same and three times the current
// runs three times as fast, up to kFastestDots; a small current still
// creeps along at kSlowestDots, and a short circuit races at
// kShortCircuitDots everywhere. At 30 frames a second none moves more than
// kMostDotStep a frame.
inline constexpr double kDotsPerAmpere = 100.0;
inline constexpr double kFastestDots = 110.0;
inline constexpr double kSlowestDots = 8.0;
inline constexpr double kShortCircuitDots = 120.0;

// The speed of the dots for `amperes` (either sign).
double dot_speed(double amperes);

// How far apart the dots run in the window at `zoom`: kDotSpacing window
// pixels at 100 % and below, so that seeing more of the board does not
// crowd more dots into the window; zoomed in, as far as the picture
// magnifies it, so that the dots, drawn at the zoom, keep apart.
int dot_spacing(int zoom);

// Where in the dot_spacing(zoom) window pixels between two of its dots the
// dots of a path stand once they have moved on `moved` whole window pixels:
// `moved` wrapped round the spacing. The dots of a path stand where they
// stood at any other time of the same phase.
int dot_phase(double moved, int zoom);

// How far the dots of each speed have run as the frames came: at their
// speed, but never more than kMostDotStep from one frame to the next, so
// that while frames come less often a current too fast for them runs at
// the most they show, and every slower one at its own speed. The same
// speed has run as far whatever path it runs on, so that paths made
// afresh by a redraw carry on where theirs stood.
class DotPace {
 public:
  // Frames from the animation's start on come `frame_milliseconds` apart.
  explicit DotPace(int frame_milliseconds) : milliseconds_(frame_milliseconds) {}
  // Frames from `seconds` into the animation on come `frame_milliseconds`
  // apart.
  void set_frames(double seconds, int frame_milliseconds);
  // The window pixels the dots of `speed` have run at `seconds` into the
  // animation, from the last set_frames on.
  double run(double speed, double seconds) const;

 private:
  // The animation's seconds with frames each so many milliseconds apart,
  // up to since_; milliseconds_ apart from then.
  std::vector<std::pair<int, double>> spent_;
  double since_ = 0.0;
  int milliseconds_;
};

std::vector<CurrentPath> current_paths(const AppState& state, std::span<const CurrentFlow> flows);

// Where dots can be seen: a box of the window, its edges included, over the
// board as the window shows it.
struct DotSight {
  Point from{INT_MIN, INT_MIN};
  Point to{INT_MAX, INT_MAX};
  BoardView view;
};

// Appends the window pixels where the dots of `path` stand once they have
// moved on `moved` whole window pixels, for the setting `animation`
// (kCurrentAnimationConventional or ...Electrons): on the path as seen
// through `sight.view`, dot_spacing apart, in the direction of the setting.
// Only the dots within `sight` are appended, and a path that lies wholly
// beyond it costs no more than a look at its points.
void place_path_dots(const CurrentPath& path, double moved, int animation, std::vector<Point>& dots,
                     const DotSight& sight = {});
// The same for each of `paths`, moved on speed × `seconds` window pixels,
// rounded down: as frames show them while none is too fast for them.
void place_dots(std::span<const CurrentPath> paths, int animation, double seconds, std::vector<Point>& dots,
                const DotSight& sight = {});

}  // namespace amp
