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
// pass: each text is numbered as it is added (equal texts, equal numbers),
// and a text new to a group puts the nets holding it in the group's
// queue, which hands out the earliest first.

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
  // itself), for at most `most_places` texts in `most_nets` nets, which
  // are written in place. The lists keep their memory from merge to merge.
  void reset(std::shared_ptr<const TerminalTable> table, std::size_t most_places, std::size_t most_nets);

  // Adds the table's terminal `t` to the net being added.
  void add_terminal(std::size_t t);
  // Adds `text`, the table's terminal when it has it; any other text is
  // viewed, so it must stay in place until merged() returns.
  void add(std::string_view text);
  // Ends the net being added.
  void end_net();
  // Adds the net of the table's terminals `a` and `b`, as a wire makes one.
  void add_pair(std::size_t a, std::size_t b);

  // The nets added, merged, their texts numbered in the order they first
  // stand in the merged list.
  NumberedNetList merged();

 private:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  // Links each text's places, for the queue to find the nets holding it.
  void link_places();
  // Merges the group whose first net is `first` into `list`.
  void take_group(std::size_t first, NumberedNetList& list);

  std::shared_ptr<const TerminalTable> table_;
  std::size_t table_size_ = 0;
  struct Other {
    std::string_view text;
    std::uint64_t hash;
  };
  std::vector<Other> others_;  // the texts the table lacks, by number past its own
  TextIndex other_numbers_;
  // The texts' numbers, net after net: net i holds numbers_[start_[i] ..
  // start_[i + 1]), `places_` in `nets_` nets so far.
  std::vector<std::size_t> numbers_;
  std::vector<std::size_t> start_{0};
  std::size_t places_ = 0;
  std::size_t nets_ = 0;

  // The merge's lists: each number's in the merged list (kNone before it
  // stands there), each place's net and the places holding each text (from
  // first_place_ on, through next_place_), whether each net is free,
  // queued or taken, and a bit per net queued.
  enum : std::uint8_t { kFree, kQueued, kTaken };
  std::vector<std::size_t> renumbered_;
  std::vector<std::size_t> place_net_, first_place_, next_place_;
  std::vector<std::uint8_t> state_;
  std::vector<std::uint64_t> queued_;
};

}  // namespace amp
