#include "diagram/pairs/three_terminal_pair_rules.h"

namespace amp {

int reduce_three_terminal_pairs(NetList&, PseudoRegistry&, int&) { return 0; }

}  // namespace amp
