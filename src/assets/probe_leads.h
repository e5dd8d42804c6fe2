#pragma once
// The multimeter's two probe leads at rest, as offsets (dx, dy) from the
// socket where each leaves the body: x and y alternate, one pair per point.

#include <vector>

namespace amp {

inline constexpr int kRedLeadPointCount = 285;
inline constexpr int kBlackLeadPointCount = 295;

// The red lead: from its socket, up and round to the right, then down and
// left to the red probe's handle at (-23, 86).
std::vector<int> red_lead_offsets_at_rest();
// The black lead: from its socket, out to the left and down to the black
// probe's handle at (-40, 83).
std::vector<int> black_lead_offsets_at_rest();

}  // namespace amp
