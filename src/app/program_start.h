#pragma once

#include <string_view>

namespace amp {

// The program's name as its desktop entry lists it, and as assistive technology reads it.
inline constexpr std::string_view kProgramName = "Ampelune";

// The names the program gives itself: organisation and application (the
// settings' and the cache's folders; on X11 the application's name is the
// windows' class, which the desktop entry names as StartupWMClass) and the
// desktop entry's (the windows' application id on Wayland). A desktop ties the
// windows to their launcher by these. Assistive technology reads the
// program's own name.
void name_application();

// The program's entry: state, main window, message loop. Returns the exit code.
int program_start(int argc, char** argv);

}  // namespace amp
