/*
 * Tests a record's numeric words against the rows of the range table that carry its kind, stopping
 * at the first value outside.
 */
#include "model/part_values.h"

#include "model/numbers.h"

namespace amp {

bool within_range(const ValueRange& range, double value) {
  switch (range.held) {
    case Held::Above:
      // The lower test is exact: 1e-9 passes a `lo` of 0, but 0 itself does not.
      return value > range.lo && !approx_gt(value, range.hi);
    case Held::From:
      return approx_ge(value, range.lo) && !approx_gt(value, range.hi);
    case Held::OneOf:
      return approx_eq(value, range.lo) || approx_eq(value, range.hi);
  }
  return false;
}

// A kind without rows, such as Switch, passes.
bool holds_part_values(const ComponentRecord& record) {
  for (const ValueRange& range : kValueRanges)
    if (range.kind == record.kind && !within_range(range, word_value(record, range.word))) return false;
  return true;
}

}  // namespace amp
