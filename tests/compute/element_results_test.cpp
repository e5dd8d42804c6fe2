// Writing a solve's results over those of an earlier one.

#include "compute/element_results.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace amp::test {
namespace {

// Whatever the earlier list held, it ends as the results written, in order.
TEST(ResultWriter, ListEndsAsTheResultsWritten) {
  const ElementResults written{{"电阻1", 3.0, 1.0, 0.5, 0, 2, 7}, {"电阻2左", 1.0, 0.0, 0.25, 1, 0, 7}};
  const std::vector<ElementResults> earlier{
      {},
      {{"电阻1", 9.0, 9.0, 9.0, 1, 5, 3}},
      {{"电灯1", 9.0, 9.0, 9.0, 0, 1, 3}, {"电阻2左", 0.0, 0.0, 0.0, 0, 0, 0}, {"电源1", 6.0, 0.0, -1.0, 0}},
  };
  for (const ElementResults& before : earlier) {
    ElementResults results = before;
    {
      ResultWriter writer(results);
      writer.reserve(written.size());
      for (const ElementResult& r : written)
        writer.put(r.name, r.potential_up, r.potential_down, r.current, r.ohmmeter, r.component, r.catalog);
    }
    EXPECT_EQ(results, written) << before.size() << " earlier";
  }
}

}  // namespace
}  // namespace amp::test
