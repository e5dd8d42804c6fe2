#pragma once
// Reading a file the user names, by every path that reads one: only a
// regular file is opened, so that a named pipe, a device or a folder never
// holds the program waiting or reading without end.

#include <cstddef>
#include <string>

#include "model/services.h"

namespace amp {

// The bytes of the regular file at `path`, of at most `limit` bytes; or, in
// the user's words and naming the path, why it was not read: it is missing or
// cannot be read, it is not a regular file (asked before it is opened, and
// again of what was opened), it holds more than `limit` bytes, or its name
// would reach the file system as another name.
FileRead read_regular_file(const std::string& path, std::size_t limit);

}  // namespace amp
