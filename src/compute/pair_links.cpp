/*
 * Numbers the list of each net pair through a hash table; growing moves slots but keeps list
 * numbers. Reset must come before any look-up, because the probe mask needs a non-empty table.
 */
#include "compute/pair_links.h"

#include <bit>

namespace amp {

namespace {
std::uint64_t pair_key(NetId i, NetId j) {
  return static_cast<std::uint64_t>(static_cast<std::uint32_t>(i)) << 32 | static_cast<std::uint32_t>(j);
}
}  // namespace

// Fibonacci hashing of the pair's key, then linear probing.
std::size_t PairLinks::slot_of(std::uint64_t key) const {
  const std::size_t mask = slots_.size() - 1;
  std::size_t at = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & mask;
  while (slots_[at].list != kFree && slots_[at].key != key) at = (at + 1) & mask;
  return at;
}

std::size_t PairLinks::of(NetId i, NetId j) {
  const std::uint64_t key = pair_key(i, j);
  std::size_t at = slot_of(key);
  if (slots_[at].list != kFree) return slots_[at].list;
  // Counts the new pair too: with 8 slots a fifth gives 10 > 8 and doubles the table, so probing
  // still meets a free slot.
  if (2 * (lists_.size() + 1) > slots_.size()) {
    grow(slots_.size() * 2);
    at = slot_of(key);
  }
  slots_[at] = {key, static_cast<std::uint32_t>(lists_.size())};
  lists_.emplace_back();
  return lists_.size() - 1;
}

void PairLinks::grow(std::size_t slots) {
  std::vector<Slot> old(slots);
  old.swap(slots_);
  for (const Slot& slot : old)
    if (slot.list != kFree) slots_[slot_of(slot.key)] = slot;
}

void PairLinks::reset(std::size_t pairs) {
  lists_.clear();
  lists_.reserve(pairs);
  // The + 2 leaves two slots even for 0 pairs; 3 pairs give 8.
  slots_.assign(std::bit_ceil(2 * pairs + 2), Slot{});
}

PairLinks::List* PairLinks::find(NetId i, NetId j) {
  const Slot& slot = slots_[slot_of(pair_key(i, j))];
  return slot.list != kFree ? &list(slot.list) : nullptr;
}

}  // namespace amp
