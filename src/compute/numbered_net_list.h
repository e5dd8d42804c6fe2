#pragma once
// A merged net list as the reduction reads it: the texts numbered once.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "compute/netlist.h"

namespace amp {

// A merged net list with its texts numbered: every distinct text is kept
// once, numbered in the order it first stands in the list, with its hash
// (TextIndex::hash_of); the nets hold the numbers.
class NumberedNetList {
 public:
  std::size_t size() const { return bounds_.size() - 1; }
  // Net i's (0-based) numbers in order.
  std::span<const std::size_t> net(std::size_t i) const {
    return std::span<const std::size_t>(numbers_).subspan(bounds_[i], bounds_[i + 1] - bounds_[i]);
  }
  std::size_t occurrences() const { return numbers_.size(); }
  std::size_t text_count() const { return hashes_.size(); }
  std::string_view text(std::size_t number) const {
    return std::string_view(texts_).substr(text_starts_[number],
                                           text_starts_[number + 1] - text_starts_[number]);
  }
  std::uint64_t hash(std::size_t number) const { return hashes_[number]; }
  NetList net_list() const;

 private:
  friend class NumberedNetsBuilder;
  std::string texts_;                        // the distinct texts one after the other
  std::vector<std::size_t> text_starts_{0};  // text n is texts_[text_starts_[n] .. text_starts_[n + 1])
  std::vector<std::uint64_t> hashes_;        // by number
  std::vector<std::size_t> numbers_;         // every net's numbers, net after net
  std::vector<std::size_t> bounds_{0};       // net i is numbers_[bounds_[i] .. bounds_[i + 1])
};

}  // namespace amp
