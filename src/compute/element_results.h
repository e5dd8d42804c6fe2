#pragma once
// The list of element results of a computation, with the look-ups its
// readers share.

#include <cmath>
#include <string_view>

#include "compute/netlist.h"
#include "model/numbers.h"

namespace amp {

using ElementResults = OneBased<ElementResult>;

// The first result named `name`, or nullptr.
const ElementResult* find_result(const ElementResults& results, std::string_view name);

// Appends the results of `more`, in order.
void append_results(ElementResults& results, const ElementResults& more);

// a / b when |b| > 1e-7. Otherwise 0 when |a| ≤ 1e-7, else the infinite
// value with the sign of a: what a current through no resistance becomes.
inline double divide_or_infinite(double a, double b) {
  if (std::fabs(b) > kTolerance) return a / b;
  if (approx_zero(a)) return 0.0;
  return a > 0 ? kInfiniteValue : -kInfiniteValue;
}

}  // namespace amp
