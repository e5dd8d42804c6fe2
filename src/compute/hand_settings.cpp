/*
 * Sets a part's resistance from a whole-number step, leaving kinds other than the two handled
 * unchanged.
 */
#include "compute/hand_settings.h"

namespace amp {

void set_hand_resistance(ComponentRecord& part, int step) {
  if (part.kind == Kind::ResistanceBox) {
    part.resistance = step / 10.0;  // divided, as the knobs' digits make it
  } else if (part.kind == Kind::TestBench) {
    part.word4 = kLeftClipMin;
    part.word5 = kLeftClipMin + kClipGap + step;
    // word14 is worked out after both clip positions, since the resistance below reads it.
    part.word14 = test_bench_wire_length(part.word4, part.word5);
    part.resistance = wire_resistance(static_cast<int>(part.word8), part.word14, part.word12);
  }
}

}  // namespace amp
