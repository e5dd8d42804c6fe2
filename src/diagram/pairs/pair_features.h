#pragma once
// What the pair rules test on an ordered pair (A, B) of three-terminal parts:
// where their terminals meet, the two-terminal elements that hang alone on
// their terminals (arms), where the far ends of those arms meet, and the
// third terminal of every node of exactly three entries.

#include <array>
#include <string>
#include <string_view>

#include "compute/netlist.h"
#include "diagram/diagram_nets.h"

namespace amp {

// Marks are indexed ○ 0, ◎ 1, ● 2; flags are [A's mark][B's mark].
using PairFlags = std::array<std::array<bool, 3>, 3>;

struct PairFeatures {
  std::string a, b;                         // the part names
  PairFlags joined{};                       // M: some node holds Ax and By
  PairFlags alone{};                        // E: some node is exactly {Ax, By}
  PairFlags arms_meet{};                    // F: some node holds a'(x) and b'(y)
  PairFlags part_meets_b{};                 // G: some node holds Ax and b'(y)
  PairFlags a_meets_part{};                 // H: some node holds a'(x) and By
  std::array<std::string, 3> arm_a, arm_b;  // a(x), b(y); "" for none
  // T: [A side][B side], a side being the mark (0..2) for the part's
  // terminal or the mark + 3 for its arm's far end.
  std::array<std::array<std::string, 6>, 6> third;
  bool operator==(const PairFeatures&) const = default;
};

// The features of (a, b) from the current nets. When several nodes qualify
// for one arm or third terminal, the last in net order gives it.
PairFeatures compute_pair_features(const NetList& nets, std::string_view a, std::string_view b);
// The same, reading only the nodes that `index` (of `nets` as they stand)
// names for the texts each test needs.
PairFeatures compute_pair_features(const NetList& nets, const NodesOfText& index, std::string_view a,
                                   std::string_view b);

}  // namespace amp
