#pragma once

namespace amp {

// The program's entry: state, main window, message loop. Returns the exit code.
int program_start(int argc, char** argv);

}  // namespace amp
