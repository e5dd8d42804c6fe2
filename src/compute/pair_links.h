#pragma once
// The elements joining each pair of nets i < j, found by the pair: the
// pairs ever joined, each with its list.

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "compute/net_ids.h"
#include "compute/small_list.h"

namespace amp {

class PairLinks {
 public:
  using List = SmallList<int, 2>;
  // The number of the pair's list, made empty when the pair is new.
  std::size_t of(NetId i, NetId j);
  List& list(std::size_t number) { return lists_[number]; }
  const List& list(std::size_t number) const { return lists_[number]; }
  // The list of the pair, nullptr when the pair was never joined.
  List* find(NetId i, NetId j);
  // No pair listed, with room for this many pairs without growing.
  void reset(std::size_t pairs);

 private:
  std::unordered_map<std::uint64_t, std::size_t> numbers_;  // by the pair, its list's number
  std::vector<List> lists_;
};

}  // namespace amp
