#pragma once
// What looks amiss in a lesson over its experiment, though it can be kept:
// the teacher is warned of it before saving, and told of parts no longer on
// the board when a lesson is opened.

#include <string>
#include <vector>

#include "lesson/lesson.h"
#include "model/global_state.h"

namespace amp {

// The parts the tasks name that the experiment does not hold, each once, in order.
std::vector<std::string> missing_parts(const GlobalState& state, const std::vector<LessonTask>& tasks);

// The sentence naming such parts, shown when a lesson naming them is saved or opened.
std::string missing_parts_text(const std::vector<std::string>& names);

// What to warn of before the lesson is saved over the experiment as it is:
// tasks all met before the pupil starts, parts no longer on the board. Empty
// when nothing is amiss.
std::vector<std::string> lesson_save_warnings(const GlobalState& state, const std::vector<LessonTask>& tasks);

}  // namespace amp
