// Writing a solve's results over those of an earlier one.

#include "compute/element_results.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace amp::test {
namespace {

// Whatever the earlier lists held, they end as the results written, in
// order, with each one's found component beside it: none known for the
// first, put alone, and those of the others put with them.
TEST(ResultWriter, ListsEndAsTheResultsWritten) {
  const ElementResults written{
      {"电源1", 5.0, 0.0, -0.5, 0}, {"电阻1", 3.0, 1.0, 0.5, 0}, {"电阻2左", 1.0, 0.0, 0.25, 1}};
  const FoundComponents written_found{{0, 0}, {2, 7}, {0, 7}};
  struct Earlier {
    ElementResults results;
    FoundComponents found;
  };
  const std::vector<Earlier> earlier{
      {{}, {}},
      {{{"电阻1", 9.0, 9.0, 9.0, 1}}, {{5, 3}}},
      {{{"电灯1", 9.0, 9.0, 9.0, 0}, {"电阻2左", 0.0, 0.0, 0.0, 0}, {"电源1", 6.0, 0.0, -1.0, 0}}, {{1, 3}}},
      {{{"电源1", 1.0, 0.0, 0.0, 0},
        {"电阻1", 0.0, 0.0, 0.0, 0},
        {"电阻2左", 0.0, 0.0, 0.0, 0},
        {"电阻3", 0.0, 0.0, 0.0, 0}},
       {{4, 4}, {4, 4}, {4, 4}, {4, 4}}},
  };
  for (const Earlier& before : earlier) {
    ElementResults results = before.results;
    FoundComponents found = before.found;
    {
      ResultWriter writer(results, found);
      for (std::size_t i = 0; i < written.size(); ++i) {
        const ElementResult& r = written.at(i + 1);
        if (i >= 1)
          writer.put(written_found[i], r.name, r.potential_up, r.potential_down, r.current, r.ohmmeter);
        else
          writer.put(r.name, r.potential_up, r.potential_down, r.current, r.ohmmeter);
      }
    }
    EXPECT_EQ(results, written) << before.results.size() << " earlier";
    ASSERT_EQ(found.size(), written_found.size()) << before.results.size() << " earlier";
    for (std::size_t i = 0; i < found.size(); ++i) {
      EXPECT_EQ(found[i].component, written_found[i].component) << i;
      EXPECT_EQ(found[i].catalog, written_found[i].catalog) << i;
    }
  }
}

}  // namespace
}  // namespace amp::test
