#pragma once
// The moving dots of the current animation, without the toolkit: the paths
// the current runs along (each wire's drawn points, each conducting part
// from one terminal to the other) with the current each carries, and where
// the dots along them stand at a given time.

#include <climits>
#include <span>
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
// Dot speeds, window pixels a second at every zoom, on one scale for every
// circuit: a current runs at kDotsPerAmpere for each ampere it carries, so
// that the same current always looks the same and three times the current
// runs three times as fast, up to kFastestDots; a small current still
// creeps along at kSlowestDots, and a short circuit races at
// kShortCircuitDots everywhere.
inline constexpr double kDotsPerAmpere = 100.0;
inline constexpr double kFastestDots = 170.0;
inline constexpr double kSlowestDots = 8.0;
inline constexpr double kShortCircuitDots = 180.0;

// The speed of the dots for `amperes` (either sign).
double dot_speed(double amperes);

// How far apart the dots run in the window at `zoom`: kDotSpacing window
// pixels at 100 % and below, so that seeing more of the board does not
// crowd more dots into the window; zoomed in, as far as the picture
// magnifies it, so that the dots, drawn at the zoom, keep apart.
int dot_spacing(int zoom);

// How many whole window pixels the dots of `path` have moved on at
// `seconds` into the animation: they stand still while it stays the same.
double dot_step(const CurrentPath& path, double seconds);

// Where in the dot_spacing(zoom) window pixels between two of its dots the
// dots of `path` stand at `seconds`: dot_step wrapped round the spacing. The
// dots of a path stand where they stood at any other time of the same phase.
int dot_phase(const CurrentPath& path, double seconds, int zoom);

std::vector<CurrentPath> current_paths(const AppState& state, std::span<const CurrentFlow> flows);

// Where dots can be seen: a box of the window, its edges included, over the
// board as the window shows it.
struct DotSight {
  Point from{INT_MIN, INT_MIN};
  Point to{INT_MAX, INT_MAX};
  BoardView view;
};

// Appends the window pixels where the dots of `paths` stand at `seconds`
// into the animation, for the setting `animation`
// (kCurrentAnimationConventional or ...Electrons): on each path as seen
// through `sight.view`, dot_spacing apart, moved on by speed × seconds
// window pixels, rounded down, in the direction of the setting. Only the dots within
// `sight` are appended, and a path that lies wholly beyond it costs no more
// than a look at its points.
void place_dots(std::span<const CurrentPath> paths, int animation, double seconds, std::vector<Point>& dots,
                const DotSight& sight = {});

}  // namespace amp
