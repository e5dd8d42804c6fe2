/*
 * Returns 0 for any arguments, leaving the state untouched.
 */
#include "diagram/simplified_diagram.h"

#include "model/global_state.h"

namespace amp {

int build_simplified_diagram(GlobalState&, int) { return 0; }

}  // namespace amp
