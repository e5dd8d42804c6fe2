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
  std::vector<double> along;  // distance from the first point to each point, pixels
  double amperes = 0.0;       // the current it carries, never negative
  double speed = 0.0;         // pixels a second
};

// The smallest current given dots, how far apart they run and how large they are.
inline constexpr double kSmallestShownCurrent = 1e-4;
inline constexpr double kDotSpacing = 14.0;
inline constexpr int kDotRadius = 3;
// Dot speeds, pixels a second: the largest current of the circuit runs at
// kLargestCurrentDots and every other in proportion, so that a branch with
// half the current moves at half the speed, but never slower than
// kSlowestDots; a short circuit races at kShortCircuitDots everywhere.
inline constexpr double kLargestCurrentDots = 120.0;
inline constexpr double kSlowestDots = 8.0;
inline constexpr double kShortCircuitDots = 180.0;

// The speed of the dots for `amperes` (either sign) in a circuit whose
// largest current is `largest`.
double dot_speed(double amperes, double largest);

// The paths of the experiment's current, as it is drawn now, from the flows
// of its last computation: each drawn wire and each part (a closed switch or
// an ideal ammeter as much as a lamp) that carries at least the smallest
// current shown. A part runs between the ends of the wires (or the probes'
// tips) at its two terminals, below the print on a row of dry cells. The
// multimeter's current runs along its probes and leads instead: in at the
// red probe's tip, up to the body, and out down the black lead to the black
// tip. Nothing is computed here: the board may have moved since.
std::vector<CurrentPath> current_paths(const AppState& state, std::span<const CurrentFlow> flows);

// A box of the board, its edges included: where dots can be seen.
struct DotSight {
  Point from{INT_MIN, INT_MIN};
  Point to{INT_MAX, INT_MAX};
};

// Appends the dots of `paths` at `seconds` into the animation, for the
// setting `animation` (kCurrentAnimationConventional or ...Electrons): on
// each path kDotSpacing apart, moved on by speed × seconds in the
// direction of the setting. Only the dots within `sight` are appended, and a
// path that lies wholly beyond it costs no more than a look at its points.
void place_dots(std::span<const CurrentPath> paths, int animation, double seconds, std::vector<Point>& dots,
                const DotSight& sight = {});

}  // namespace amp
