#include "model/file_values.h"

#include <algorithm>
#include <cmath>

#include "model/component_factory.h"
#include "model/numbers.h"

namespace amp {

int file_int(std::string_view field) {
  return std::clamp(saturate_to_int(parse_number(field)), -kFileIntLimit, kFileIntLimit);
}

double file_real(std::string_view field) {
  const double value = parse_number(field);  // "1e999" gives infinity
  if (!std::isfinite(value)) return 0.0;
  return std::clamp(value, -kFileRealLimit, kFileRealLimit);
}

int file_colour(std::string_view field) {
  return std::clamp(saturate_to_int(parse_number(field)), 0, kMaxColour);
}

int file_truth(std::string_view field) { return field == "真" ? 1 : 0; }

void repair_component_words(ComponentRecord& record, Board board) {
  for (const WordRange& range : kWordRanges) {
    if (range.key != record.type_key || (range.experiment_only && board != Board::Experiment)) continue;
    const double value = word_value(record, range.word);
    if (value < range.lo || value > range.hi) set_word(record, range.word, range.repair);
  }
  if (board == Board::Drawing && (record.word19 < 1 || record.word19 > 64)) {
    const FactoryRow* row = find_factory_row(record.type_key);
    record.word19 = row != nullptr ? row->picture_drawing : 1;
  }
}

}  // namespace amp
