#pragma once
// The list of element results of a computation, with the look-ups its
// readers share.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

#include "compute/netlist.h"
#include "model/numbers.h"
#include "model/text.h"

namespace amp {

using ElementResults = OneBased<ElementResult>;

// The first result named `name`, or nullptr.
const ElementResult* find_result(const ElementResults& results, std::string_view name);

// Appends the results of `more`, in order.
void append_results(ElementResults& results, const ElementResults& more);

// Where a solve found the component of a result's element: the first
// component so named, as the catalog with serial `catalog` found it
// (ComponentCatalog::serial); 0 for either when not known. A run keeps these
// beside its results, entry for entry, so that the loads and the burnt-lamp
// check reach a result's components without looking its name up; the
// results themselves stay what was computed.
// Trivial, so that lists of them are copied as blocks: FoundComponent{}
// is the one not known.
struct FoundComponent {
  std::size_t component;
  std::uint64_t catalog;
};
static_assert(std::is_trivial_v<FoundComponent>);
using FoundComponents = std::vector<FoundComponent>;

// Writes a solve's results over the list an earlier solve left, entry by
// entry, and cuts what is left of that list when it goes: the list ends as
// if it had been emptied and the results appended, but an entry that
// already holds its name keeps its text, so that a recompute of the same
// circuit copies no names. Given a list of found components, it keeps that
// list beside the results: the components put with the results, the others
// not known; it ends as long as the results.
class ResultWriter {
 public:
  explicit ResultWriter(ElementResults& results) : results_(results), earlier_(results.size()) {}
  ResultWriter(ElementResults& results, FoundComponents& found) : ResultWriter(results) {
    found_ = &found;
    found.clear();
  }
  ResultWriter(const ResultWriter&) = delete;
  ResultWriter& operator=(const ResultWriter&) = delete;
  ~ResultWriter() {
    results_.resize(written_);
    if (found_ != nullptr) found_->resize(written_);
  }

  // The next result, its component found at `found`.
  void put(FoundComponent found, std::string_view name, double up, double down, double amperes,
           int ohmmeter_flag = 0) {
    if (found_ != nullptr) {
      if (found_->size() != written_) found_->resize(written_);
      found_->push_back(found);
    }
    put(name, up, down, amperes, ohmmeter_flag);
  }
  // The next result, written over the earlier solve's entry at its place
  // when there is one.
  void put(std::string_view name, double up, double down, double amperes, int ohmmeter_flag = 0) {
    if (written_ < earlier_) {
      ElementResult& result = results_.begin()[static_cast<std::ptrdiff_t>(written_)];
      if (result.name != name) result.name.assign(name);
      result.potential_up = up;
      result.potential_down = down;
      result.current = amperes;
      result.ohmmeter = ohmmeter_flag;
    } else {
      results_.emplace_back(name, up, down, amperes, ohmmeter_flag);
    }
    ++written_;
  }

 private:
  ElementResults& results_;
  FoundComponents* found_ = nullptr;  // kept beside the results when given
  const std::size_t earlier_;         // entries the earlier solve left
  std::size_t written_ = 0;
};

// What a / b gives over no resistance: 0 when |a| ≤ 1e-7, else the
// infinite value with the sign of a.
inline double zero_or_infinite(double a) {
  if (approx_zero(a)) return 0.0;
  return a > 0 ? kInfiniteValue : -kInfiniteValue;
}
// a / b when |b| > 1e-7, else zero_or_infinite(a): what a current through
// no resistance becomes.
inline double divide_or_infinite(double a, double b) {
  if (std::fabs(b) > kTolerance) return a / b;
  return zero_or_infinite(a);
}

}  // namespace amp
