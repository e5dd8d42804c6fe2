#pragma once
// Nets merged by the plain rule: "merge the first pair of nets i < j that
// share a text, then start again from the first net". A merged net keeps
// the place of its earliest part, and each part it takes in brings the
// texts the net does not hold yet, in order (a text twice in that part
// comes twice).
//
// The restarts come to this: the first net of each group of connected
// nets, in list order, takes in, one at a time, the earliest later net
// that shares a text with what it holds so far. The merge does that in one
// pass: each text is numbered as it is added (equal texts, equal numbers)
// and its places are linked, so that a text new to a group puts the nets
// holding it in the group's queue, which hands out the earliest first.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "compute/numbered_net_list.h"
#include "compute/terminal_table.h"
#include "compute/text_index.h"

namespace amp {

class NetMerge {
 public:
  // Empty, numbering the texts through `table` (nullptr: each text by
  // itself), with room for `most_places` texts in `most_nets` nets. The
  // lists keep their memory from merge to merge.
  void reset(std::shared_ptr<const TerminalTable> table, std::size_t most_places, std::size_t most_nets);

  // Adds the table's terminal `t` to the net being added.
  void add_terminal(std::size_t t);
  // Adds `text`, the table's terminal when it has it; any other text is
  // viewed, so it must stay in place until merged() returns.
  void add(std::string_view text);
  // Ends the net being added.
  void end_net();

  // The nets added, merged, their texts numbered in the order they first
  // stand in the merged list.
  NumberedNetList merged();

 private:
  static constexpr std::size_t kEnd = static_cast<std::size_t>(-1);
  struct Place {
    std::size_t number;  // the table's terminal, or table_size_ + the other text's
    std::size_t net;
    std::size_t next;  // the next place holding the same text, latest first; kEnd for none
  };
  // Merges the group whose first net is `first` into `list`.
  void take_group(std::size_t first, NumberedNetList& list);
  // Puts the free nets holding text `number` in the queue.
  void queue_holders(std::size_t number);
  // The earliest net in the queue, taken out of it.
  std::size_t take_earliest();

  std::shared_ptr<const TerminalTable> table_;
  std::size_t table_size_ = 0;
  std::vector<std::size_t> first_place_;  // by number: its latest place, or kEnd
  struct Other {
    std::string_view text;
    std::uint64_t hash;
  };
  std::vector<Other> others_;  // the texts the table lacks, by number past its own
  TextIndex other_numbers_;
  std::vector<Place> places_;
  std::vector<std::size_t> start_{0};  // net i holds places_[start_[i] .. start_[i + 1])

  // The merge's lists: each number's in the merged list (kEnd before it
  // stands there), whether each net is free, queued or taken, and a bit
  // per net queued, the earliest at or past `lowest_`.
  enum : std::uint8_t { kFree, kQueued, kTaken };
  std::vector<std::size_t> renumbered_;
  std::vector<std::uint8_t> state_;
  std::vector<std::uint64_t> queued_;
  std::size_t waiting_ = 0;
  std::size_t lowest_ = 0;
};

}  // namespace amp
