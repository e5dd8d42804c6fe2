#include "model/part_values.h"

#include "model/numbers.h"

namespace amp {

bool within_range(const ValueRange& range, double value) {
  if (!(value > 0.0 || (range.zero_held && value == 0.0))) return false;
  return range.most == 0 || !approx_gt(value, range.most);
}

bool holds_part_values(const ComponentRecord& record) {
  for (const ValueRange& range : kValueRanges)
    if (range.kind == record.kind && !within_range(range, word_value(record, range.word))) return false;
  return true;
}

}  // namespace amp
