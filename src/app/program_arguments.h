#pragma once
// The command line that opens the window: at most the file to open (an
// experiment, a hand drawing or a lesson), once the toolkit has taken its own
// options out. Reading it needs no toolkit.

#include <string>
#include <vector>

namespace amp {

// Why the arguments (without the program's name) cannot open the window: an
// option the program does not know, told with the usage of every form of the
// command line. Empty when they can.
std::string window_arguments_error(const std::vector<std::string>& arguments);

}  // namespace amp
