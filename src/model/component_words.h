#pragma once
// Access to the numeric words of a ComponentRecord by word number, for the
// tables that give defaults and valid ranges per kind.

#include "model/records.h"

namespace amp {

enum class Word {
  none = 0,  // no word: an unused entry of a table
  w4 = 4,
  w5 = 5,
  w8 = 8,
  w10 = 10,
  w12 = 12,
  w14 = 14,
  w16 = 16,
  w18 = 18,
  w19 = 19,
  w20 = 20,
  w21 = 21,
  w22 = 22,
  w23 = 23,
  w28 = 28,
};

// The word's value (an int word as a double; Word::none gives 0).
double word_value(const ComponentRecord& record, Word word);
// Sets the word; an int word takes the value truncated toward zero (saturated).
// Setting Word::none does nothing.
void set_word(ComponentRecord& record, Word word, double value);

}  // namespace amp
