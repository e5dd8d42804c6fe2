#pragma once
// A merged net list as the reduction reads it: the texts numbered once.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "compute/netlist.h"
#include "compute/terminal_table.h"

namespace amp {

// A merged net list with its texts numbered: every distinct text is kept
// once, numbered in the order it first stands in the list, as its number
// in the components' terminal table or, for a text the table lacks, with
// its hash (TextIndex::hash_of) past the table's; the nets hold the numbers.
class NumberedNetList {
 public:
  std::size_t size() const { return std::max<std::size_t>(bounds_.size(), 1) - 1; }
  // Net i's (0-based) numbers in order.
  std::span<const std::size_t> net(std::size_t i) const {
    return std::span<const std::size_t>(numbers_).subspan(bounds_[i], bounds_[i + 1] - bounds_[i]);
  }
  std::size_t occurrences() const { return numbers_.size(); }
  // Every net's numbers, net after net: net i's are numbers()[start(i) .. start(i + 1)).
  std::span<const std::size_t> numbers() const { return numbers_; }
  std::size_t start(std::size_t i) const { return bounds_[i]; }
  std::string_view text(std::size_t number) const {
    const std::size_t t = order_[number];
    if (t < table_size_) return table_->text(t);
    const Other& other = others_[t - table_size_];
    return std::string_view(other_texts_).substr(other.start, other.size);
  }
  std::uint64_t hash(std::size_t number) const {
    const std::size_t t = order_[number];
    return t < table_size_ ? table_->hash(t) : others_[t - table_size_].hash;
  }
  // The table the texts were numbered through (nullptr when none was).
  const std::shared_ptr<const TerminalTable>& terminal_table() const { return table_; }
  // The text's number in terminal_table(); TerminalTable::kAbsent for a
  // text it does not hold.
  std::size_t table_terminal(std::size_t number) const {
    const std::size_t t = order_[number];
    return t < table_size_ ? t : TerminalTable::kAbsent;
  }
  NetList net_list() const;

 private:
  friend class NetMerge;
  struct Other {
    std::uint64_t hash;
    std::uint32_t start;  // in other_texts_
    std::uint32_t size;
  };
  std::shared_ptr<const TerminalTable> table_;
  std::size_t table_size_ = 0;        // of table_
  std::string other_texts_;           // the texts the table lacks, one after the other
  std::vector<Other> others_;         // by their number past the table's
  std::vector<std::size_t> order_;    // by number: the table's terminal, or table_size_ + an other's
  std::vector<std::size_t> numbers_;  // every net's numbers, net after net
  // Net i is numbers_[bounds_[i] .. bounds_[i + 1]); empty, as made, for no
  // net, so that a list made to be written over allocates nothing.
  std::vector<std::size_t> bounds_;
};

}  // namespace amp
