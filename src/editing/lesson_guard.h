#pragma once
// What the open lesson keeps a pupil from doing. The gesture handlers ask
// here at the point where they would change what a lock holds; a refused
// gesture changes nothing, and the hint box and a tip beside the pointer say
// why until the next gesture begins.

#include <cstddef>
#include <string_view>

#include "model/lesson_changes.h"
#include "platform/app_context.h"

namespace amp {

// Opens `lesson` over the experiment as the board holds it now: its locks
// hold from here, its tasks unmarked, and the parts on the board are the
// lesson's own.
void begin_lesson(AppState& state, Lesson lesson);

// Whether an open lesson's lock guards `change`, without a word to the pupil.
bool lesson_locks_change(const AppState& state, LessonChange change);

// True when no open lesson locks the change (model's kLessonChanges names
// the lock that guards it); otherwise shows the change's message and returns
// false.
bool lesson_allows(AppContext& context, LessonChange change);

// Moving the part named `part`: under the moves lock a part the pupil added
// (one the lesson's experiment did not open with) moves all the same.
bool lesson_allows_move(AppContext& context, std::string_view part);

// Lifting the multimeter's probe that touches `probe` (its terminal) off
// what it touches: the probes touch terminals under no lock, but a drawn
// wire fastened to the tip is the wiring, which the wires lock keeps.
bool lesson_allows_probe_lifted(AppContext& context, std::string_view probe);

// Deleting the experiment's note numbered `note` (from 1): under the parts
// lock a note the pupil wrote (one after those the lesson opened with) goes
// all the same.
bool lesson_allows_note_deleted(AppContext& context, std::size_t note);

// A new gesture begins: the last refusal leaves the hint box, which shows the
// circuit's hint again.
void clear_lesson_refusal(AppContext& context);

}  // namespace amp
