#pragma once
// What the circuit file fuzzer does with one input, shared with the replay
// test that runs it over the corpus in every build: the bytes are read into
// both boards, once as a whole file (deciphering, GBK, parsing) and once
// straight into the parser, since random bytes almost never pass the
// cipher's acceptance test. The experiment read is then computed, and both
// boards go through the diagram builder, as a user would take them. Before
// that, the experiment is solved again and again with one memo, as a slider
// dragged and values typed solve it, each value changed alone (nothing, five
// changes a kept solution is corrected for, one beyond what a correction
// takes, one just within it), and each kept solve is compared with a
// computation from nothing.

#include <string_view>

namespace amp::fuzz {

// False when something read does not write back and read again to the same
// text, when a kept solve differs from a fresh one, or when a general
// block's plan turned twice is not itself; crashes and hangs show
// themselves.
bool check_circuit_file_input(std::string_view bytes);

}  // namespace amp::fuzz
