/*
 * Finds a result by name, scanning from the front so the earliest duplicate wins, and appends
 * lists entry by entry.
 */
#include "compute/element_results.h"

namespace amp {

const ElementResult* find_result(const ElementResults& results, std::string_view name) {
  for (const ElementResult& result : results)
    if (result.name == name) return &result;
  return nullptr;
}

void append_results(ElementResults& results, const ElementResults& more) {
  for (const ElementResult& result : more) results.push_back(result);
}

}  // namespace amp
