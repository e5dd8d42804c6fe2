#pragma once
// The slips the lesson editor refuses, each with the field its message stands
// beside.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lesson/lesson.h"
#include "model/global_state.h"

namespace amp {

// The editor's fields a refusal can stand beside.
enum class LessonField { Title, Tasks, Part, Other, MoreParts, Low, High, Count };
inline constexpr std::size_t kLessonFieldCount = 8;

struct Refusal {
  LessonField field;
  std::string text;
  bool operator==(const Refusal&) const = default;
};

// Why a task with this check cannot be made: no part on the board for it to
// name, a part named twice, a reading of the multimeter on no range it reads
// off its dial, a range whose lower end lies above its upper end,
// a range wholly past either end of what its meter can show, a count that
// is always met. Nothing when it can.
std::optional<Refusal> check_refusal(const GlobalState& state, const LessonCheck& check);

// What the editor notes beside a reading task's upper end, though the task
// can be kept: a two-range meter that the wires lock holds on the post it is
// wired at shows nothing above that post's full scale, so that part of the
// range never counts. Nothing otherwise.
std::optional<std::string> range_note(const GlobalState& state, const LessonLocks& locks,
                                      const LessonCheck& check);

// Why a lesson cannot be kept: a title of blanks only, a title or a task's
// text with a control character, or the first task of the list that is
// refused (at the list, by its number). The lesson file's reader refuses the
// same.
std::optional<Refusal> lesson_refusal(const GlobalState& state, std::string_view title,
                                      const std::vector<LessonTask>& tasks);

}  // namespace amp
