#pragma once
// A terminal in words, as the wire chooser lists it and a screen reader
// reads a part's connections: "左接线柱", "正极", "0.6A接线柱".

#include <string>
#include <string_view>

#include "model/records.h"

namespace amp {

// The words for the terminal text `terminal` of `part` (its name followed by
// the mark). `post` picks a dual-range meter's "∧" post; without one, the
// post the meter has taken. A mark the kind has no words for reads "接线柱".
std::string terminal_words(const ComponentRecord& part, std::string_view terminal, int post);

// Where the terminal stands among its part's: the order of the words
// (positive before negative, left before right), which a part's polarity
// and its place on the board do not change.
std::size_t terminal_rank(const ComponentRecord& part, std::string_view terminal, int post);

// The part's label as shown (its name when it has none) and the terminal's
// words, as one phrase: "电源1正极"; "的" keeps a label's number from running
// into the words' ("A1的0.6A接线柱").
std::string terminal_title(const ComponentRecord& part, std::string_view terminal, int post);

}  // namespace amp
