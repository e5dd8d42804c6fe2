#pragma once
// The reach's rules, written here alone (the folder's README and
// lesson_reach_values.h point here).
// Whether a task can still be met once the lesson's locks hold. The ways a
// pupil changes the board, each with the lock that guards it, are model's
// kLessonChanges; what the locks leave open is tried on copies of the board:
// what the hand sets (model's kHandRows: switches, sliders, the selector,
// a resistance box's knobs and a test bench's clips, the multimeter's probes
// on any two terminals), the parts a change can join at their posts (a
// short, no resistance, an ammeter made ideal: the computation's links table
// says which states and values join which posts), the parts the pupil may
// delete, and a lamp that burnt in one setting left burnt in all others. A
// task is out of reach only when it is met in none of them.
// Only the parts that can make a difference are tried, and the search
// follows the circuit rather than every combination of settings:
// - a switch check reads its own part alone, and where the source's posts
//   hold their voltage whatever the pupil does (source_sections.h), a task
//   the computation decides reads only the sections of the board its parts
//   lie in;
// - switches in a row with nothing else joined between them carry one
//   current: the row is tried all closed or all open, as one switch;
// - a value the hand sets (a resistance box's, a test bench's, a slider's
//   with one end of its coil on no wire) is not tried step by step: a
//   reading follows it monotonically, and so does the voltage across a
//   lamp, bell or motor, which sets what it shows (a lamp lit or dark,
//   met between two sizes of it, only while the voltage keeps one way
//   round; a lamp a task alone asks after may burn along the way), so each
//   is searched by its ends and by halving between them
//   (lesson_reach_values.h), within each setting of the rest and, for
//   several values, each within the others' search; several tasks along
//   one value are each met on one stretch of it, found the same way;
// - the multimeter's selector and probes are tried as one: a position
//   measuring nothing or a voltage no task reads leaves the probes out of
//   the circuit; a current range joins them on any two posts (one terminal
//   of each net), one way round; every resistance range drives its
//   battery's current through what they touch, both ways round, as a range
//   a task reads is read; a voltage or current range a task reads stands
//   for every range of its kind (they leave the circuit alike), the task
//   met on any of them and otherwise below where any shows it below. It is
//   read with its needle and ohm-adjust knob on their marks, as the pupil
//   sets them.
//
// The tasks are searched all at once first (the boards each task's own
// search would try are among theirs), each board recording which it
// missed: where that search decides, its records tell of every task and of
// the tasks together; otherwise each task has a search of its own and those
// within reach one together (kMostBoardsTriedTogether).
//
// With the wires free the pupil joins the parts at will: a task the search
// would have to follow through every wiring is taken as within reach (only a
// count of parts, with parts locked, is then bounded; a switch check reads
// no wire). With the parameters free, the values the panel sets are tried
// as they stand: a task the computation decides met on none of those boards
// is undecided. Wherever else the search cannot tell (a value the hand sets for a task that is not
// searched along it, a lamp burnt along a value, a reading that falls
// between two steps of a value within another value's search, a lamp's
// voltage turning round along a value, more boards than kMostBoardsTried), the task is listed as undecided
// with why, never taken as met in silence.

#include <cstddef>
#include <string>
#include <vector>

#include "lesson/lesson.h"
#include "model/global_state.h"

namespace amp {

// More boards than this are not tried for one task: settings past it are
// given up at once, a search of values that runs past it where it does, and
// a task they leave untried is listed as undecided. Each task has a search of its own, so
// that what is said of one never follows from the tasks before it.
inline constexpr std::size_t kMostBoardsTried = 512;
// Where the settings make more boards than the search may try, the first
// this many are tried all the same, for a board that meets the task.
inline constexpr std::size_t kMostBoardsTriedPastTheBudget = 64;
// The tasks tried all together, each board checking every task, take no
// more than this, so that the editor's gesture stays quick.
inline constexpr std::size_t kMostBoardsTriedTogether = 256;

// True when no board the locks leave the pupil meets `check`.
bool task_out_of_reach(const GlobalState& state, const LessonLocks& locks, const LessonCheck& check);

// What the reach says of a lesson's tasks, by their texts, in order: those
// the locks put out of reach, and tasks each within reach that no board
// the locks leave meets all at once (the pupil can never have them all
// done), narrowed to a set each of whose tasks the others can be met
// without; none where they can all be met together. Where the tasks cannot
// be tried together, each is listed undecided (ReachUndecided::Together).
// Why the search could not tell whether a task is within reach.
enum class ReachUndecided {
  TooManyBoards,        // more boards than the search tries
  ParametersFree,       // met on no board, but the pupil may set any value in the panel
  LampBurnsAlongValue,  // a lamp burns as a value the hand sets is turned
  AlongValue,           // the task cannot be searched along a value the hand sets
  Together,             // whether it can be met with the others
};
struct UndecidedTask {
  std::string task;
  ReachUndecided why;
  bool operator==(const UndecidedTask&) const = default;
};
// Tasks the search could not decide are listed in `undecided` (and neither
// out of reach nor never together), so that a teacher can tell "checked,
// within reach" from "not checked".
struct TasksReach {
  std::vector<std::string> out_of_reach;
  std::vector<std::string> never_together;
  std::vector<UndecidedTask> undecided;
};
// The tests hold the search to one that tries every setting, written apart
// (tests/lesson/reach_reference.h).
TasksReach tasks_reach(const GlobalState& state, const LessonLocks& locks,
                       const std::vector<LessonTask>& tasks);

}  // namespace amp
