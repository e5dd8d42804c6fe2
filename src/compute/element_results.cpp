#include "compute/element_results.h"

#include <cmath>

#include "model/numbers.h"

namespace amp {

const ElementResult* find_result(const ElementResults& results, std::string_view name) {
  for (const ElementResult& result : results)
    if (result.name == name) return &result;
  return nullptr;
}

void append_results(ElementResults& results, const ElementResults& more) {
  for (const ElementResult& result : more) results.push_back(result);
}

double divide_or_infinite(double a, double b) {
  if (std::fabs(b) > kTolerance) return a / b;
  if (approx_zero(a)) return 0.0;
  return a > 0 ? kInfiniteValue : -kInfiniteValue;
}

}  // namespace amp
