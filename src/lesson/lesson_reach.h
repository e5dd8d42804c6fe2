#pragma once
// Whether a task can still be met once the lesson's locks hold. The ways a
// pupil changes the board, each with the lock that guards it, are model's
// kLessonChanges; what the locks leave open is tried on copies of the board:
// what the hand sets (compute's kHandRows: switches, sliders, the selector,
// a resistance box's knobs and a test bench's clips, the multimeter's probes
// on any two terminals), the parts a change can join at their posts (a
// short, no resistance, an ammeter made ideal: the computation's links table
// says which states and values join which posts), the parts the pupil may
// delete, and a lamp that burnt in one setting left burnt in all others. A
// task is out of reach only when it is met in none of them.
// Only the parts that can make a difference are tried: a switch check reads
// its own part alone, and where the source's posts hold their voltage
// whatever the pupil does (source_sections.h), a task the computation decides
// reads only the sections of the board its parts lie in. A resistance the hand
// sets is searched for one reading by its ends and by halving between them:
// a reading follows one resistance monotonically.
//
// Where that cannot be tried out, the task is taken as within reach, so that
// a warning never stands where a pupil could meet the task: any wire free
// (the pupil rewires at will; only a count of parts, with parts locked, is
// then bounded; a switch check reads no wire), and for the tasks the
// computation decides (readings, lamps, motors, bells) values free, the
// multimeter's probes (a meter the pupil can put anywhere), a resistance the
// hand sets for any task but one reading or along which a lamp burns, or
// more settings than kMostBoardsTried.

#include <cstddef>
#include <string>
#include <vector>

#include "lesson/lesson.h"
#include "model/global_state.h"

namespace amp {

// More boards than this are not tried for one task: a task they leave
// untried is taken as within reach. Each task has a search of its own, so
// that what is said of one never follows from the tasks before it.
inline constexpr std::size_t kMostBoardsTried = 512;
// The tasks tried all together, each board checking every task, take no
// more than this, so that the editor's gesture stays quick.
inline constexpr std::size_t kMostBoardsTriedTogether = 256;

// True when no board the locks leave the pupil meets `check`.
bool task_out_of_reach(const GlobalState& state, const LessonLocks& locks, const LessonCheck& check);

// What the reach says of a lesson's tasks, by their texts, in order: those
// the locks put out of reach, and tasks each within reach that no board
// the locks leave meets all at once (the pupil can never have them all
// done), narrowed to a set each of whose tasks the others can be met
// without; none where they can all be met together or that cannot be
// tried out.
struct TasksReach {
  std::vector<std::string> out_of_reach;
  std::vector<std::string> never_together;
};
TasksReach tasks_reach(const GlobalState& state, const LessonLocks& locks,
                       const std::vector<LessonTask>& tasks);

}  // namespace amp
