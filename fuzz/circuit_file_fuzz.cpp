// libFuzzer entry: every input goes through the reading, the computation and
// the diagram builder (circuit_file_check.h). Run it with -timeout so that an
// input that computes slowly counts as a failure.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "circuit_file_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (!amp::fuzz::check_circuit_file_input(bytes)) __builtin_trap();
  return 0;
}
