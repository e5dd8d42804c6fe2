#pragma once
// Replacing the board empties the controls and fills them again: every
// panel field is cleared and rewritten, every part button is enabled as the
// old lesson ends and disabled as the new one begins. Each of those is an
// event to a screen reader, and a screen reader that gets many at once takes
// them for a flood and drops the rest, the sentence that says what happened
// with them (Orca prunes its queue past 50 events). While held, a control's
// text and its being enabled are told once, as they end, and only when they
// end otherwise than they began.

class QAccessibleEvent;

namespace amp {

class HeldAccessibleEvents {
 public:
  HeldAccessibleEvents();
  ~HeldAccessibleEvents();
  HeldAccessibleEvents(const HeldAccessibleEvents&) = delete;
  HeldAccessibleEvents& operator=(const HeldAccessibleEvents&) = delete;
};

// Whether `event` is kept back by a hold (Qt's accessibility update
// handler asks before passing an event on).
bool held_back(const QAccessibleEvent* event);

}  // namespace amp
