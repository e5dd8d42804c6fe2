// Feeds arbitrary bytes to the file reader of both boards: once as a whole
// file (deciphering, GBK, parsing) and once straight to the parser, since
// random bytes almost never pass the cipher's acceptance test. Whatever is
// read must write back without trouble.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/circuit_file.h"
#include "model/text.h"
#include "support/fake_services.h"

namespace {

void load_both_boards(std::string_view text, bool as_file) {
  for (const amp::Board mode : {amp::Board::Experiment, amp::Board::Drawing}) {
    amp::GlobalState state;
    amp::test_support::FakeServices services;
    if (as_file) {
      amp::load_circuit_file_bytes(state, mode, text, amp::kDefaultFileKey);
    } else {
      amp::parse_circuit_text(state, text, mode);
    }
    // What was read writes back and reads again to the same text.
    const std::string written = amp::build_circuit_text(state, mode);
    amp::GlobalState again;
    amp::parse_circuit_text(again, written, mode);
    if (amp::build_circuit_text(again, mode) != written) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  load_both_boards(bytes, true);
  load_both_boards(amp::gbk_to_utf8(bytes), false);
  return 0;
}
