/*
 * Tells by brute force whether some way of setting a board by hand meets a lesson's checks. The
 * constructor turns the gestures each part offers into dials, each a number of settings and a
 * function that puts the n-th of them on a board. A single number then stands for one position of
 * all the dials together, so a search can simply count through them. That search works on copies
 * of the board and goes through the numbers again for each set of burnt lamps it comes upon.
 */
#include "reach_reference.h"

#include <algorithm>
#include <deque>
#include <set>
#include <string>

#include "compute/compute_circuit.h"
#include "compute/loads.h"
#include "lesson/lesson_checks.h"
#include "model/file_values.h"
#include "model/hand_settings.h"
#include "model/needle_geometry.h"
#include "model/part_families.h"
#include "model/terminals.h"

namespace amp::test {

EverySetting::EverySetting(const GlobalState& board) {
  std::vector<std::string> terminals;
  for (const ComponentRecord& part : board.experiment_components)
    if (part.kind != Kind::Multimeter)
      for (const std::string_view mark : terminal_marks(part.kind))
        terminals.push_back(part.name + std::string(mark));
  // Dials keep the part's position, not a reference, so they work on any copy of the board with
  // its parts in the same order.
  for (std::size_t p = 1; p <= board.experiment_components.size(); ++p) {
    const Kind kind = board.experiment_components.at(p).kind;
    for (const std::optional<LessonChange>& gesture : kHandRows[kind_index(kind)].gestures) {
      if (!gesture) continue;
      switch (hand_sets(*gesture)) {
        case HandSets::State: {
          const WordRange range = *word_range(kind, Word::w4);
          const int lo = static_cast<int>(range.lo);
          dials_.push_back(
              {static_cast<std::size_t>(range.hi - range.lo) + 1, [=](GlobalState& b, std::size_t n) {
                 b.experiment_components.at(p).word4 = lo + static_cast<int>(n);
               }});
          break;
        }
        case HandSets::Resistance:
          dials_.push_back(
              {static_cast<std::size_t>(hand_resistance_steps(kind)) + 1, [=](GlobalState& b, std::size_t n) {
                 set_hand_resistance(b.experiment_components.at(p), static_cast<int>(n));
               }});
          break;
        case HandSets::Probes:
          // As they lie, or probe 1 on one terminal and probe 2 on another or the same.
          dials_.push_back({1 + terminals.size() * terminals.size(), [=](GlobalState& b, std::size_t n) {
                              // Also the only setting when there are no terminals, so the
                              // divisions below never meet a size of zero.
                              if (n == 0) return;
                              OneBased<WireRecord> kept;
                              for (const WireRecord& w : b.experiment_wires)
                                if (!is_probe_wire(w)) kept.push_back(w);
                              // With 4 terminals there are 17 settings; n = 7 gives 6 / 4 = 1 for
                              // probe 1 and 6 % 4 = 2 for probe 2.
                              for (const auto& [probe, at] :
                                   {std::pair{kProbe1Terminal, terminals[(n - 1) / terminals.size()]},
                                    std::pair{kProbe2Terminal, terminals[(n - 1) % terminals.size()]}}) {
                                WireRecord w;
                                w.end_a = probe;
                                w.end_b = at;
                                kept.push_back(w);
                              }
                              b.experiment_wires = std::move(kept);
                            }});
          break;
        case HandSets::NeedleZero:
          // The pupil zeroes the needle and adjusts the ohms knob to their marks.
          if (kind == Kind::Multimeter)
            dials_.push_back({1, [=](GlobalState& b, std::size_t) {
                                // One setting takes no part in the numbering, yet it is written
                                // each time the dials are set.
                                b.experiment_components.at(p).word8 = kMultimeterRest;
                                b.experiment_components.at(p).resistance = kOhmKnobAdjusted;
                              }});
          break;
      }
    }
  }
}

std::size_t EverySetting::count(std::size_t most) const {
  std::size_t count = 1;
  for (const Dial& dial : dials_) {
    // Dividing keeps the product from overflowing: with `most` 100 and 34 so far, a dial of 3
    // stops here, as 34 > 33. The result then only means "too many".
    if (count > most / dial.count) return most + 1;
    count *= dial.count;
  }
  return count;
}

// The first dial turns fastest: with dials of 2 and 3 settings, number 5 puts the first at 1 and
// the second at 2.
void EverySetting::set(GlobalState& board, std::size_t number) const {
  for (const Dial& dial : dials_) {
    dial.set(board, number % dial.count);
    number /= dial.count;
  }
}

// Draws each dial by itself, so it also serves boards with too many settings to number.
void EverySetting::set_at_random(GlobalState& board, std::mt19937& random) const {
  for (const Dial& dial : dials_)
    dial.set(board, std::uniform_int_distribution<std::size_t>(0, dial.count - 1)(random));
}

// `most` bounds the settings tried for each set of burnt lamps, not the computations in all;
// beyond it there is no answer.
std::optional<bool> met_on_some_setting(const GlobalState& board, std::span<const LessonCheck> checks,
                                        std::size_t most) {
  const EverySetting settings(board);
  const std::size_t count = settings.count(most);
  if (count > most) return std::nullopt;
  // Every set of lamps burnt that some order of settings leaves.
  std::set<std::set<std::string>> seen{{}};
  std::deque<std::set<std::string>> left{{}};
  RecomputeMemo memo;  // the same results, sooner
  while (!left.empty()) {
    const std::set<std::string> burnt = left.front();
    left.pop_front();
    for (std::size_t n = 0; n < count; ++n) {
      // A fresh copy each time, since setting and computing both change the board. Burnt lamps are
      // marked after the dials, so no dial can mend one.
      GlobalState b = board;
      settings.set(b, n);
      for (ComponentRecord& part : b.experiment_components)
        if (burnt.contains(part.name)) part.word4 = kLampBurnt;
      compute_unseen(b, memo);
      if (std::ranges::all_of(checks, [&](const LessonCheck& c) { return check_met(b, c); })) return true;
      // Starting from `burnt`, a set can only grow, and `seen` lets each in once, so the search
      // ends.
      std::set<std::string> now = burnt;
      for (const ComponentRecord& part : b.experiment_components)
        if (part_family(part.kind) == PartFamily::Lamp && part.word4 == kLampBurnt) now.insert(part.name);
      if (seen.insert(now).second) left.push_back(std::move(now));
    }
  }
  return false;
}

}  // namespace amp::test
