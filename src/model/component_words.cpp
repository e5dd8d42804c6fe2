/*
 * Maps word numbers to members of a component record, so that tables can name a word as data. Two
 * lookups, one for int members and one for real members, return a pointer or null; reading and
 * writing try the int lookup first and then the real one. A word belongs in just one of them.
 */
#include "model/component_words.h"

#include "model/numbers.h"

namespace amp {
namespace {

// The int member behind an int word, or nullptr for a real word. Serves const
// and non-const records alike.
template <typename Record>
auto int_word(Record& record, Word word) -> decltype(&record.word4) {
  switch (word) {
    case Word::w4:
      return &record.word4;
    case Word::w5:
      return &record.word5;
    case Word::w18:
      return &record.resistance_hidden;
    case Word::w19:
      return &record.word19;
    case Word::w20:
      return &record.red_probe_x;
    case Word::w21:
      return &record.red_probe_y;
    case Word::w22:
      return &record.black_probe_x;
    case Word::w23:
      return &record.black_probe_y;
    default:
      // Null sends the caller on to the real words.
      return nullptr;
  }
}

template <typename Record>
auto real_word(Record& record, Word word) -> decltype(&record.word8) {
  switch (word) {
    case Word::w8:
      return &record.word8;
    case Word::w10:
      return &record.resistance;
    case Word::w12:
      return &record.word12;
    case Word::w14:
      return &record.word14;
    case Word::w16:
      return &record.word16;
    case Word::w28:
      return &record.multimeter_reading;
    default:
      return nullptr;
  }
}

}  // namespace

double word_value(const ComponentRecord& record, Word word) {
  if (const int* value = int_word(record, word)) return *value;
  if (const double* value = real_word(record, word)) return *value;
  // Reached for Word::none, and for a word that neither lookup lists.
  return 0.0;
}

void set_word(ComponentRecord& record, Word word, double value) {
  // The int branch converts, so 2.9 is stored as 2, while a real member takes the value unchanged.
  if (int* target = int_word(record, word)) {
    *target = saturate_to_int(value);
  } else if (double* target = real_word(record, word)) {
    *target = value;
  }
}

}  // namespace amp
