#pragma once
// What a pupil's hand sets on a part of each kind: switches thrown, a
// slider, a resistance box's knobs, a test bench's clips, the multimeter's
// selector and probes, a needle's zero. Each gesture is one of the lesson's
// changes (model's kLessonChanges says which lock guards it); the gesture
// handlers, the area's slide keys and the lessons' reach all read this
// table, so that a part takes no gesture the locks and the reach do not know.

#include <array>
#include <cstddef>
#include <optional>

#include "model/component_factory.h"
#include "model/lesson_changes.h"
#include "model/type_keys.h"

namespace amp {

// What a gesture sets, as the lessons' reach tries it.
enum class HandSets {
  State,       // word 4, over the range model's kWordRanges gives it
  Resistance,  // the resistance, from none to its highest in the steps the hand makes
  Probes,      // the multimeter's probes on any two terminals
  NeedleZero,  // where a needle rests: nothing a task checks
};

struct HandGesture {
  LessonChange change;
  HandSets sets;
};

// The changes that are the hand's gestures, each with what it sets.
inline constexpr std::array<HandGesture, 7> kHandGestures{{
    {LessonChange::Switch, HandSets::State},
    {LessonChange::Slider, HandSets::State},
    {LessonChange::Knobs, HandSets::Resistance},
    {LessonChange::Clips, HandSets::Resistance},
    {LessonChange::Selector, HandSets::State},
    {LessonChange::Probes, HandSets::Probes},
    {LessonChange::NeedleZero, HandSets::NeedleZero},
}};

// A kind's gestures; a row with none is a part the hand only moves.
struct HandRow {
  Kind kind;
  std::array<std::optional<LessonChange>, 3> gestures = {};
  // For a Resistance gesture, the steps from none (step 0) to its highest,
  // each the least the hand moves: a box's tenth of an ohm, a clip's pixel.
  int resistance_steps = 0;
};

inline constexpr std::array<HandRow, kKindCount> kHandRows{{
    {Kind::PowerSource},
    {Kind::Switch, {LessonChange::Switch}},
    {Kind::Lamp},
    {Kind::Resistor},
    {Kind::Rheostat, {LessonChange::Slider}},
    {Kind::Motor},
    {Kind::TwoRangeAmmeter, {LessonChange::NeedleZero}},
    {Kind::Ammeter, {LessonChange::NeedleZero}},
    {Kind::TwoRangeVoltmeter, {LessonChange::NeedleZero}},
    {Kind::Voltmeter, {LessonChange::NeedleZero}},
    {Kind::Galvanometer, {LessonChange::NeedleZero}},
    {Kind::ResistanceBox, {LessonChange::Knobs}, kResistanceBoxTenths},
    {Kind::Multimeter, {LessonChange::Selector, LessonChange::Probes, LessonChange::NeedleZero}},
    {Kind::DoubleThrowSwitch, {LessonChange::Switch}},
    {Kind::Bell},
    {Kind::Diode},
    {Kind::BindingPost},
    {Kind::TemperatureLamp},
    {Kind::TestBench, {LessonChange::Clips}, kRightClipMax - kLeftClipMin - kClipGap},
    {Kind::Flask},
}};
static_assert(rows_in_kind_order(kHandRows));

// Whether `change` is a gesture of the hand. (A sanitized build cannot fold a
// row's address compared with null at compile time, so no lookup returns one.)
constexpr bool is_hand_gesture(LessonChange change) {
  for (const HandGesture& gesture : kHandGestures)
    if (gesture.change == change) return true;
  return false;
}

// The set that `change`, a gesture of the hand, makes.
constexpr HandSets hand_sets(LessonChange change) {
  for (const HandGesture& gesture : kHandGestures)
    if (gesture.change == change) return gesture.sets;
  return HandSets{};
}

// The hand's gestures are exactly the changes no lock guards (a lock on one
// would need the reach to try it locked), each is some kind's, and a kind
// has steps of resistance exactly when a gesture of it sets them.
constexpr bool gestures_are_the_unguarded_changes() {
  for (const LessonChangeRow& row : kLessonChanges) {
    if (is_hand_gesture(row.change) == row.lock.has_value()) return false;
    bool used = row.lock.has_value();
    for (const HandRow& kind : kHandRows)
      for (const std::optional<LessonChange>& gesture : kind.gestures) used = used || gesture == row.change;
    if (!used) return false;
  }
  for (const HandRow& kind : kHandRows) {
    bool resistance = false;
    for (const std::optional<LessonChange>& gesture : kind.gestures) {
      if (gesture && !is_hand_gesture(*gesture)) return false;
      resistance = resistance || (gesture && hand_sets(*gesture) == HandSets::Resistance);
    }
    if (resistance != (kind.resistance_steps > 0)) return false;
  }
  return true;
}
static_assert(gestures_are_the_unguarded_changes());

// Whether the hand makes `change` on a part of `kind`.
constexpr bool hand_takes(Kind kind, LessonChange change) {
  if (kind == Kind::None) return false;
  for (const std::optional<LessonChange>& gesture : kHandRows[kind_index(kind)].gestures)
    if (gesture == change) return true;
  return false;
}

// The steps of resistance the hand gives a part of `kind`; 0 for none.
constexpr int hand_resistance_steps(Kind kind) {
  return kind == Kind::None ? 0 : kHandRows[kind_index(kind)].resistance_steps;
}
// Sets the part as the hand leaves it at `step` of its resistances.
void set_hand_resistance(ComponentRecord& part, int step);

// Puts the bench's clips at offsets `left` and `right` (words 4 and 5): the
// wire between them sets its length and resistance.
void set_clips(ComponentRecord& bench, int left, int right);

}  // namespace amp
