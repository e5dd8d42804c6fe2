#pragma once
// The tasks' checks over a computed experiment: the loads' and meters'
// words the last computation wrote, the switches' states, how the parts are
// wired and how many of a kind there are.

#include <string_view>
#include <vector>

#include "lesson/lesson.h"
#include "model/global_state.h"

namespace amp {

struct RecomputeMemo;

// The experiment's part named so; nullptr for none.
const ComponentRecord* find_part(const GlobalState& state, std::string_view name);

// The parts in the source's circuit as wired that the tool box's item making
// the kind of `type_key` makes: a two-range ammeter switched to one range is
// still the pupil's ammeter, and one lying apart is not counted.
int count_of_kind(const GlobalState& state, std::string_view type_key);
// The same, on the board whether wired or not.
int count_of_kind_on_board(const GlobalState& state, std::string_view type_key);

// Computes the experiment as the program would, with nothing to draw.
void compute_unseen(GlobalState& state);
// The same, keeping in `memo` what a next computation of a board changed
// only in its values reuses, and the results of the elements.
void compute_unseen(GlobalState& state, RecomputeMemo& memo);

// True when the experiment, as last computed, meets the check, for its part
// and each of its more parts. A check that names a part the experiment does
// not hold, or a part of another kind, is not met.
bool check_met(const GlobalState& state, const LessonCheck& check);

// One mark per task, in order.
std::vector<bool> tasks_met(const GlobalState& state, const std::vector<LessonTask>& tasks);

}  // namespace amp
