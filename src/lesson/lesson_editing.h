#pragma once
// What the lesson editor offers and fills in: the parts of the board a check
// can name, the kinds a count can be of, and the task's text as the pupil
// first reads it, written from the check.

#include <string>
#include <vector>

#include "lesson/lesson.h"
#include "model/global_state.h"

namespace amp {

// One part the editor lists: its name (what the check keeps) and what the
// list shows, the label the pupil sees with the name beside it.
struct PartChoice {
  std::string name;
  std::string shown;
  bool operator==(const PartChoice&) const = default;
};

// The experiment's parts a check of this kind can name, in board order.
std::vector<PartChoice> parts_for_check(const GlobalState& state, CheckKind kind);

// The task's text from its check: the parts by their labels, the range in
// its unit, the kind by its name.
std::string default_task_text(const GlobalState& state, const LessonCheck& check);

}  // namespace amp
