#pragma once
// What the open lesson keeps a pupil from doing. The gesture handlers ask
// here at the point where they would change what a lock holds; a refused
// gesture changes nothing, and the hint box says why.

#include "platform/app_context.h"

namespace amp {

enum class LessonChange { AddPart, DeletePart, Wire, MovePart, Parameter };

// True when no open lesson locks the change; otherwise shows the lock's
// message in the hint box and returns false.
bool lesson_allows(AppContext& context, LessonChange change);

}  // namespace amp
