#pragma once
// The list of element results of a computation, with the look-ups its
// readers share.

#include <string_view>

#include "compute/netlist.h"

namespace amp {

using ElementResults = OneBased<ElementResult>;

// The first result named `name`, or nullptr.
const ElementResult* find_result(const ElementResults& results, std::string_view name);

// Appends the results of `more`, in order.
void append_results(ElementResults& results, const ElementResults& more);

// a / b when |b| > 1e-7. Otherwise 0 when |a| ≤ 1e-7, else the infinite
// value with the sign of a: what a current through no resistance becomes.
double divide_or_infinite(double a, double b);

}  // namespace amp
