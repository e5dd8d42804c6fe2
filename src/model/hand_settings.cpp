/*
 * Turns a hand gesture into a part's stored resistance, for a bench by way of its clips.
 */
#include "model/hand_settings.h"

namespace amp {

void set_hand_resistance(ComponentRecord& part, int step) {
  if (part.kind == Kind::ResistanceBox) {
    part.resistance = step / 10.0;  // divided, as the knobs' digits make it
  } else if (part.kind == Kind::TestBench) {
    set_clips(part, kLeftClipMin, kLeftClipMin + kClipGap + step);
  }
}

void set_clips(ComponentRecord& bench, int left, int right) {
  bench.word4 = left;
  bench.word5 = right;
  // The length goes first, since the resistance below is computed from word14.
  bench.word14 = test_bench_wire_length(left, right);
  bench.resistance = wire_resistance(static_cast<int>(bench.word8), bench.word14, bench.word12);
}

}  // namespace amp
