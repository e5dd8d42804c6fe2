#pragma once
// A set of net positions, for the indexes that list nets (those that can
// start a series chain, those that may hold a shorted element).

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "compute/net_ids.h"

namespace amp {

// A set of net positions in which the first member at or after a position
// is found without a search tree: one bit per net, and one bit per word of
// those telling which words hold any.
class NetSet {
 public:
  NetSet() = default;
  explicit NetSet(std::size_t size) { reset(size); }
  // Empty, for positions below `size`; the room stays.
  void reset(std::size_t size) {
    bits_.assign((size + 63) / 64, 0);
    words_.assign((bits_.size() + 63) / 64, 0);
  }
  void insert(NetId n) {
    const auto at = static_cast<std::size_t>(n);
    std::uint64_t& word = bits_[at / 64];
    word |= std::uint64_t{1} << (at % 64);
    words_[at / 4096] |= std::uint64_t{1} << (at / 64 % 64);
  }
  void erase(NetId n) {
    const auto at = static_cast<std::size_t>(n);
    std::uint64_t& word = bits_[at / 64];
    const std::uint64_t bit = std::uint64_t{1} << (at % 64);
    word &= ~bit;
    if (word == 0) words_[at / 4096] &= ~(std::uint64_t{1} << (at / 64 % 64));
  }
  // The first member at or after n, kNone when none.
  NetId first_from(NetId n) const;

 private:
  std::vector<std::uint64_t> bits_;
  std::vector<std::uint64_t> words_;
};

inline NetId NetSet::first_from(NetId n) const {
  const auto at = static_cast<std::size_t>(n);
  std::size_t word = at / 64;
  if (word >= bits_.size()) return kNone;
  if (const std::uint64_t here = bits_[word] & (~std::uint64_t{0} << (at % 64)); here != 0)
    return static_cast<NetId>(word * 64 + static_cast<std::size_t>(std::countr_zero(here)));
  // The next word that holds any, through the summary.
  ++word;
  for (std::size_t group = word / 64; group < words_.size(); ++group) {
    std::uint64_t any = words_[group];
    if (group == word / 64) any &= ~std::uint64_t{0} << (word % 64);
    if (any == 0) continue;
    const std::size_t found = group * 64 + static_cast<std::size_t>(std::countr_zero(any));
    return static_cast<NetId>(found * 64 + static_cast<std::size_t>(std::countr_zero(bits_[found])));
  }
  return kNone;
}

}  // namespace amp
