#pragma once
// What a lesson keeps pupils from changing in its experiment. Every gesture
// that would change what a lock holds is refused with the lock's message;
// switches, sliders, knobs, the multimeter's selector, meter windows and the
// hint box always work.

#include <array>
#include <string_view>
#include "model/ui_text.h"

namespace amp {

enum class Lock { Parts, Wires, Moves, Parameters };

struct LessonLocks {
  bool parts = false;       // no part added or deleted
  bool wires = false;       // no wire drawn, moved or deleted, no part shorted by the right button
  bool moves = false;       // no part moved
  bool parameters = false;  // no value changed in the settings panel or the parameter dialog, no renaming
  bool operator==(const LessonLocks&) const = default;

  bool holds(Lock lock) const { return this->*flag(lock); }
  void set(Lock lock, bool on) { this->*flag(lock) = on; }

 private:
  static constexpr bool LessonLocks::*flag(Lock lock) {
    switch (lock) {
      case Lock::Parts:
        return &LessonLocks::parts;
      case Lock::Wires:
        return &LessonLocks::wires;
      case Lock::Moves:
        return &LessonLocks::moves;
      case Lock::Parameters:
        break;
    }
    return &LessonLocks::parameters;
  }
};

// The locks as the lesson editor offers them, in the order of Lock.
struct LockTitle {
  Lock lock;
  std::string_view title;
};
inline constexpr std::array<LockTitle, 4> kLockTitles{{
    {Lock::Parts, AMP_TEXT("Lesson", "不能添加或删除元件")},
    {Lock::Wires, AMP_TEXT("Lesson", "不能改动导线")},
    {Lock::Moves, AMP_TEXT("Lesson", "不能移动元件")},
    {Lock::Parameters, AMP_TEXT("Lesson", "不能修改参数")},
}};

}  // namespace amp
