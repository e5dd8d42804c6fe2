#pragma once
// The ways a pupil changes the board, each with the lock that guards it: the
// gesture handlers refuse a guarded change while its lock holds, and the
// lesson's reach reasons from the same rows about what stays open. The
// changes no lock guards are the hand's gestures (hand_settings.h beside it).

#include <array>
#include <cstddef>
#include <optional>

#include "model/lesson_locks.h"

namespace amp {

enum class LessonChange {
  AddPart,     // a part from the tool box
  DeletePart,  // a part, with the wires ending at it
  DeleteNote,  // a note the lesson opened with: its instructions
  Wire,        // a drawn wire drawn, moved, fastened, freed or deleted
  MovePart,    // a part's place on the area
  Parameter,   // values and states set in the settings panel or the parameter dialog, renaming
  Short,       // the right button's short of a part's ends: a change of the wiring
  Switch,      // a switch or double-throw switch thrown
  Slider,      // a rheostat's slider
  Knobs,       // a resistance box's knobs
  Selector,    // the multimeter's selector
  Probes,      // the multimeter's probes put on a terminal or on each other
  Clips,       // a test bench's clips slid along its wire
  NeedleZero,  // a needle's zero screw or the multimeter's ohm-adjust knob
};

struct LessonChangeRow {
  LessonChange change;
  std::optional<Lock> lock;  // nothing: no lock guards it
};

inline constexpr std::array<LessonChangeRow, 14> kLessonChanges{{
    {LessonChange::AddPart, Lock::Parts},
    {LessonChange::DeletePart, Lock::Parts},
    {LessonChange::DeleteNote, Lock::Parts},
    {LessonChange::Wire, Lock::Wires},
    {LessonChange::MovePart, Lock::Moves},
    {LessonChange::Parameter, Lock::Parameters},
    {LessonChange::Short, Lock::Wires},
    {LessonChange::Switch, std::nullopt},
    {LessonChange::Slider, std::nullopt},
    {LessonChange::Knobs, std::nullopt},
    {LessonChange::Selector, std::nullopt},
    {LessonChange::Probes, std::nullopt},
    {LessonChange::Clips, std::nullopt},
    {LessonChange::NeedleZero, std::nullopt},
}};

constexpr bool rows_in_change_order() {
  for (std::size_t i = 0; i < kLessonChanges.size(); ++i)
    if (static_cast<std::size_t>(kLessonChanges[i].change) != i) return false;
  return true;
}
static_assert(rows_in_change_order());

// The lock that guards `change`; nothing for a change no lock guards.
constexpr std::optional<Lock> guarding_lock(LessonChange change) {
  return kLessonChanges[static_cast<std::size_t>(change)].lock;
}

// Whether `locks` leave the pupil `change`.
inline bool change_open(const LessonLocks& locks, LessonChange change) {
  const std::optional<Lock> lock = guarding_lock(change);
  return !lock || !locks.holds(*lock);
}

}  // namespace amp
