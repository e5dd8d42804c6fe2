#include "lesson/lesson_reach.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>

#include "lesson/lesson_checks.h"
#include "lesson/lesson_editing.h"
#include "lesson/meter_scales.h"
#include "lesson/wired_topology.h"
#include "model/numbers.h"

namespace amp {
namespace {

// What the pupil can still change in a part that joins or parts nets, by
// kind: the states (word 4) the hand puts it in whatever the locks (a
// switch's two, a double-throw switch's throws, a slider at either end and
// between) and a diode's two, which the circuit sets. A multimeter's
// selector joins nets on its current ranges and drives a current of its own
// on its resistance ranges, and a resistance box or test bench set to no
// resistance joins its posts unless the parameters are locked: with one of
// those on the board no setting is taken as the last word.
struct HandStates {
  Kind kind;
  std::array<int, 4> states;
  std::size_t count;  // 0: too many to try
  bool typed;         // joins its posts by a value typed in, fixed while the parameters are locked
};
constexpr std::array<HandStates, 7> kHandStates{{
    {Kind::Switch, {0, 1}, 2, false},
    {Kind::DoubleThrowSwitch, {0, 1, 2, 3}, 4, false},
    {Kind::Rheostat, {0, 50, 100}, 3, false},
    {Kind::Diode, {0, 1}, 2, false},
    {Kind::Multimeter, {}, 0, false},
    {Kind::ResistanceBox, {}, 0, true},
    {Kind::TestBench, {}, 0, true},
}};

// More settings than this are not tried: the task is taken as within reach.
constexpr std::size_t kMostSettings = 4096;

const HandStates* hand_states(Kind kind) {
  const auto found = std::ranges::find(kHandStates, kind, &HandStates::kind);
  return found == kHandStates.end() ? nullptr : &*found;
}

// Whether `met` holds in some setting of the parts the pupil can still
// change (those of `fixed` kept as they are); nullopt when there are too
// many to try.
std::optional<bool> met_in_some_setting(const GlobalState& state, const LessonLocks& locks,
                                        const std::vector<std::string>& fixed,
                                        const std::function<bool(GlobalState&)>& met) {
  GlobalState board = state;
  std::vector<std::pair<ComponentRecord*, const HandStates*>> set;
  std::size_t settings = 1;
  for (ComponentRecord& part : board.experiment_components) {
    const HandStates* row = hand_states(part.kind);
    if (row == nullptr || (row->typed && locks.parameters) ||
        std::ranges::find(fixed, part.name) != fixed.end())
      continue;
    if (row->count == 0 || settings * row->count > kMostSettings) return std::nullopt;
    settings *= row->count;
    set.emplace_back(&part, row);
  }
  for (std::size_t setting = 0; setting < settings; ++setting) {
    std::size_t rest = setting;
    for (auto& [part, row] : set) {
      part->word4 = row->states[rest % row->count];
      rest /= row->count;
    }
    if (met(board)) return true;
  }
  return false;
}

// The wiring stays as it is: no wire changes, and no part goes with its wires.
bool wiring_fixed(const LessonLocks& locks) { return locks.wires && locks.parts; }

}  // namespace

bool count_out_of_reach(const GlobalState& state, const LessonLocks& locks, const LessonCheck& check) {
  if (check.kind != CheckKind::AtLeast) return false;
  // Wires locked, no part is joined that is not joined now (one added lies
  // unwired); parts locked, those lying apart may still be wired in.
  if (locks.wires) return count_of_kind(state, check.type_key) < check.count;
  if (locks.parts) return count_of_kind_on_board(state, check.type_key) < check.count;
  return false;
}

bool wiring_out_of_reach(const GlobalState& state, const LessonLocks& locks, const LessonCheck& check) {
  if (check.kind != CheckKind::InSeries && check.kind != CheckKind::InParallel) return false;
  if (!wiring_fixed(locks) || find_part(state, check.part) == nullptr ||
      find_part(state, check.other) == nullptr)
    return false;
  // The parts the task names count as wired whatever their state.
  const std::optional<bool> met = met_in_some_setting(
      state, locks, parts_named(check), [&](GlobalState& board) { return check_met(board, check); });
  return met.has_value() && !*met;
}

bool reading_out_of_reach(const GlobalState& state, const LessonLocks& locks, const LessonCheck& check) {
  if (check.kind != CheckKind::Reading || !wiring_fixed(locks) || !locks.parameters) return false;
  // The side of zero the range lies on: 1 above, -1 below, 0 across zero,
  // which an open circuit's zero may meet.
  const double side = approx_gt(check.low, 0.0) ? 1.0 : approx_lt(check.high, 0.0) ? -1.0 : 0.0;
  if (side == 0.0) return false;
  for (const std::string& meter : parts_named(check)) {
    const std::optional<bool> turns_that_way = met_in_some_setting(state, locks, {}, [&](GlobalState& board) {
      compute_unseen(board);
      const std::optional<double> value = needle_value(board, meter);
      return value && approx_gt(*value * side, 0.0);
    });
    if (turns_that_way.has_value() && !*turns_that_way) return true;
  }
  return false;
}

std::vector<std::string> tasks_out_of_reach(const GlobalState& state, const LessonLocks& locks,
                                            const std::vector<LessonTask>& tasks) {
  std::vector<std::string> texts;
  for (const LessonTask& task : tasks)
    if (count_out_of_reach(state, locks, task.check) || wiring_out_of_reach(state, locks, task.check) ||
        reading_out_of_reach(state, locks, task.check))
      texts.push_back(task.text);
  return texts;
}

}  // namespace amp
