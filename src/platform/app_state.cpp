/*
 * Keeps the single program state between init_globals and free_globals; a second init_globals
 * while it lives, or app_state() without it, aborts with a message on stderr.
 */
#include "platform/app_state.h"

#include <cstdio>
#include <cstdlib>

namespace amp {
namespace {
std::unique_ptr<AppState> g_state;

[[noreturn]] void lifetime_error(const char* what) {
  std::fprintf(stderr, "internal error: %s\n", what);
  std::abort();
}
}  // namespace

void init_globals() {
  if (g_state) lifetime_error("init_globals called twice");
  g_state = std::make_unique<AppState>();
}

// Does nothing when no state is held; init_globals may run again afterwards.
void free_globals() { g_state.reset(); }

AppState& app_state() {
  if (!g_state) lifetime_error("state used outside its lifetime");
  return *g_state;
}

bool app_state_exists() { return g_state != nullptr; }

bool lesson_holds(const AppState& state, Lock lock) {
  const std::optional<Lesson>& lesson = state.lesson_progress.lesson;
  return lesson && lesson->locks.holds(lock);
}

}  // namespace amp
