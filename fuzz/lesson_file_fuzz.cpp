// libFuzzer entry: every input is read as a lesson file, written back and
// graded against (lesson_file_check.h).

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "lesson_file_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (!amp::fuzz::check_lesson_file_input(bytes)) __builtin_trap();
  return 0;
}
