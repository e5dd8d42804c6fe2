#pragma once
// Whether a task can still be met once the lesson's locks hold. A pupil who
// may not add parts cannot count more than the board holds; one who may
// change no wire counts no more than are wired now. One who may change
// neither wires nor parts (deleting a part takes its wires along) keeps the
// circuit as wired, with only what the hand sets whatever the locks:
// switches, double-throw switches, sliders (and the values typed into parts,
// unless the parameters are locked). With the parameters locked too, the
// source cannot be turned round, so a meter wired the wrong way round stays
// so. Where the locks leave the pupil more than that, or the board more
// settings than are worth trying, a task is taken as within reach: a
// warning never stands where the pupil could still meet the task.

#include <string>
#include <vector>

#include "lesson/lesson.h"
#include "model/global_state.h"

namespace amp {

// A count of a kind higher than the parts the pupil can ever join to the circuit.
bool count_out_of_reach(const GlobalState& state, const LessonLocks& locks, const LessonCheck& check);

// Two parts in series or in parallel that no setting of what the pupil can
// still change puts so, with wires and parts locked.
bool wiring_out_of_reach(const GlobalState& state, const LessonLocks& locks, const LessonCheck& check);

// A reading on one side of zero asked of a meter whose needle, with wires,
// parts and parameters locked, turns that way in no setting of what the
// pupil can still change: a meter wired the wrong way round for it.
bool reading_out_of_reach(const GlobalState& state, const LessonLocks& locks, const LessonCheck& check);

// The texts of the tasks the locks put out of reach, in order.
std::vector<std::string> tasks_out_of_reach(const GlobalState& state, const LessonLocks& locks,
                                            const std::vector<LessonTask>& tasks);

}  // namespace amp
