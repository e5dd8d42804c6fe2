#include "diagram/rules3/three_terminal_part_rules.h"

namespace amp {

int reduce_three_terminal_part(NetList&, PseudoRegistry&, int&) { return 0; }

}  // namespace amp
