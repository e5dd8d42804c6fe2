#pragma once
// A merged net list as the reduction reads it: the texts numbered once.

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
// once, numbered in the order it first stands in the list, with its hash
// (TextIndex::hash_of) and, for a text of the components' terminal table,
// its number there; the nets hold the numbers.
class NumberedNetList {
 public:
  std::size_t size() const { return bounds_.size() - 1; }
  // Net i's (0-based) numbers in order.
  std::span<const std::size_t> net(std::size_t i) const {
    return std::span<const std::size_t>(numbers_).subspan(bounds_[i], bounds_[i + 1] - bounds_[i]);
  }
  std::size_t occurrences() const { return numbers_.size(); }
  // Every net's numbers, net after net: net i's are numbers()[start(i) .. start(i + 1)).
  std::span<const std::size_t> numbers() const { return numbers_; }
  std::size_t start(std::size_t i) const { return bounds_[i]; }
  std::size_t text_count() const { return texts_.size(); }
  std::string_view text(std::size_t number) const {
    const Text& t = texts_[number];
    if (t.terminal != TerminalTable::kAbsent) return table_->text(t.terminal);
    return std::string_view(others_).substr(t.start, t.size);
  }
  std::uint64_t hash(std::size_t number) const { return texts_[number].hash; }
  // The table the texts were numbered through (nullptr when none was).
  const std::shared_ptr<const TerminalTable>& terminal_table() const { return table_; }
  // The text's number in terminal_table(); TerminalTable::kAbsent for a
  // text it does not hold.
  std::size_t table_terminal(std::size_t number) const { return texts_[number].terminal; }
  NetList net_list() const;

 private:
  friend class NumberedNetsBuilder;
  struct Text {
    std::uint64_t hash;
    std::size_t terminal;  // in table_, or kAbsent: then viewed in others_
    std::uint32_t start;   // in others_
    std::uint32_t size;
  };
  std::shared_ptr<const TerminalTable> table_;
  std::string others_;                  // the texts the table lacks, one after the other
  std::vector<Text> texts_;             // by number
  std::vector<std::size_t> numbers_;    // every net's numbers, net after net
  std::vector<std::size_t> bounds_{0};  // net i is numbers_[bounds_[i] .. bounds_[i + 1])
};

}  // namespace amp
