#pragma once
// The elements joining each pair of nets i < j, found by the pair: an
// open-addressing table of the pairs ever joined, each with its list.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "compute/net_ids.h"
#include "compute/reused_list.h"
#include "compute/small_list.h"

namespace amp {

class PairLinks {
 public:
  using List = SmallList<int, 2>;
  // The number of the pair's list, made empty when the pair is new.
  std::size_t of(NetId i, NetId j);
  List& list(std::size_t number) { return lists_.data()[number]; }
  const List& list(std::size_t number) const { return lists_.data()[number]; }
  // The list of the pair, nullptr when the pair was never joined.
  List* find(NetId i, NetId j);
  // No pair listed, with room for this many pairs without growing.
  void reset(std::size_t pairs);

 private:
  static constexpr std::uint32_t kFree = ~std::uint32_t{0};
  struct Slot {
    std::uint64_t key = 0;
    std::uint32_t list = kFree;
  };
  std::size_t slot_of(std::uint64_t key) const;
  void grow(std::size_t slots);
  std::vector<Slot> slots_;  // a power of two, at most half full
  ReusedList<List> lists_;
};

}  // namespace amp
