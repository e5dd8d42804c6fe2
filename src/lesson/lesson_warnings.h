#pragma once
// What looks amiss in a lesson over its experiment, though it can be kept:
// the teacher is warned of it before saving, and told of parts no longer on
// the board when a lesson is opened.

#include <string>
#include <vector>

#include "lesson/lesson.h"
#include "lesson/lesson_reach.h"
#include "model/global_state.h"

namespace amp {

// Opening tells of a lesson whose experiment reads only in part: its locks
// would keep the pupil from mending what is missing, so it opens without them.
inline constexpr std::string_view kLessonReadInPartMessage =
    AMP_TEXT("Lesson", "课堂任务中的实验文件已损坏，只读出了其中一部分：现作为普通实验打开，不加任何限制。");

// The texts of the tasks that name parts the experiment does not hold, in
// order: the teacher wrote them with the labels the board showed, which a
// part no longer there cannot tell.
std::vector<std::string> tasks_missing_parts(const GlobalState& state, const std::vector<LessonTask>& tasks);

// The sentence naming such tasks, shown when a lesson holding them is saved or opened.
std::string missing_parts_text(const std::vector<std::string>& task_texts);

// The sentence naming the tasks the locks keep out of the pupil's reach.
std::string tasks_out_of_reach_text(const std::vector<std::string>& task_texts);

// The sentence naming tasks the pupil can never have done all at once.
std::string tasks_never_together_text(const std::vector<std::string>& task_texts);

// The sentence naming the tasks the reach could not decide, each with why.
std::string tasks_undecided_text(const std::vector<UndecidedTask>& tasks);

// What the editor says while the teacher works: warnings of tasks the locks
// put out of the pupil's reach and of tasks never met all at once, and, on a
// line of its own, the tasks that could not be checked (empty when none).
struct ReachWarnings {
  std::vector<std::string> warnings;
  std::string undecided;
};
ReachWarnings lesson_reach_warnings(const GlobalState& state, const LessonLocks& locks,
                                    const std::vector<LessonTask>& tasks);

// What to warn of before the lesson is saved over the experiment as it is:
// tasks all met before the pupil starts, parts no longer on the board, and
// the reach's warnings and undecided tasks above. Empty when nothing is amiss.
std::vector<std::string> lesson_save_warnings(const GlobalState& state, const LessonLocks& locks,
                                              const std::vector<LessonTask>& tasks);

}  // namespace amp
