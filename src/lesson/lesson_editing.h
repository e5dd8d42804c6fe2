#pragma once
// What the lesson editor offers and fills in: the parts of the board a check
// can name, the kinds a count can be of (as the tool box names them), the
// task's text as the pupil first reads it, written from the check, and what a
// check checks, as the task list shows it.

#include <string>
#include <string_view>
#include <vector>

#include "lesson/lesson.h"
#include "model/global_state.h"

namespace amp {

// One part the editor lists: its name (what the check keeps) and what the
// list shows, the label the pupil sees on the board (with the name beside it
// where two parts share a label).
struct PartChoice {
  std::string name;
  std::string shown;
  bool operator==(const PartChoice&) const = default;
};

// The experiment's parts a check of this kind can name, in board order.
std::vector<PartChoice> parts_for_check(const GlobalState& state, CheckKind kind);

// One kind a count can be of: the type key the check keeps and the caption
// of the tool box's item that places it.
struct KindChoice {
  std::string type_key;
  std::string shown;
  bool operator==(const KindChoice&) const = default;
};

// The kinds the tool box places, in its order.
std::vector<KindChoice> kinds_to_count();

// The type key of the entry of kinds_to_count() a count's kind is listed
// under (a type key that names no kind as it is).
std::string counted_type_key(std::string_view type_key);

// What the parts a check of this kind names are, together ("电表"); empty for a count.
std::string parts_name(CheckKind kind);

// The parts a check names, in order: its part, the other of two, its more
// parts; none for a count.
std::vector<std::string> parts_named(const LessonCheck& check);

// The label the pupil sees on the part named so; the name for a part not there.
std::string part_label(const GlobalState& state, std::string_view name);

// The labels of the parts named so, one after another ("L1、L2").
std::string part_labels(const GlobalState& state, const std::vector<std::string>& names);

// The task's text from its check: the parts by their labels, the range in
// its meter's unit, the kind by its name.
std::string default_task_text(const GlobalState& state, const LessonCheck& check);

// A reading of the meter named `part` in its unit ("1.45mA").
std::string reading_text(const GlobalState& state, std::string_view part, MultimeterKind dial, double value);

// A reading check's range in its meter's unit ("1.45mA～1.5mA").
std::string range_text(const GlobalState& state, const LessonCheck& check);

// What the check checks: its title and its parts, range or count, a count's
// kind named as the task's sentence names it ("电灯发光：L1、L2").
std::string check_summary(const GlobalState& state, const LessonCheck& check);

}  // namespace amp
