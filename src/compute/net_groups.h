#pragma once
// Nets of the terminal table's numbers merged in one pass as they are
// added, for the usual list: one in which no net joins two groups begun
// apart. Each net then either shares no text with the nets before it, and
// begins a group, or shares texts with one group only, and joins it.
// Merging such a list by the plain rule ("merge the first pair of nets
// that share a text, then start again") takes each group's nets in list
// order, each bringing the texts it holds first (a text twice in it comes
// twice), the groups in the order they began: so each place of the merged
// list follows from its text's group and rank there alone, with no queue
// of nets and no list of the places holding each text. A list with a net
// that joins two groups is left to the general merge.
//
// Wires laid node by node, as most are, add each group's nets one after
// another, never returning to a group once the next began: the merged list
// is then the places in the order they are added, each text numbered as
// it first comes. Such nets are written straight into the merged list;
// at the first net that returns to an earlier group, what is written is
// taken apart into groups and ranks, and the adding goes on so.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "compute/numbered_net_list.h"
#include "compute/terminal_table.h"

namespace amp {

class NetGroups {
 public:
  // Empty, for the numbers of a table of `table_size` terminals, with room
  // for `most_places` places in `most_nets` nets; the lists keep their memory.
  void reset(std::size_t table_size, std::size_t most_places, std::size_t most_nets);

  // Adds, in list order, the net of the two terminals ends[e] and
  // ends[e + 1] for every even e when both are below the table's size; a
  // pair with an end `none` makes no net. False when a pair has another
  // end (a text the table lacks) or a net joins two groups: the groups are
  // then of no use. The first `same` ends are those the last call had,
  // since a reset for a table of this size: what those gave, while they
  // came in order, is taken again rather than added.
  bool add_pairs(std::span<const std::size_t> ends, std::size_t none, std::size_t same = 0);
  // Adds the net of `terminals` (each below the table's size); false when
  // it joins two groups.
  bool add(std::span<const std::size_t> terminals);

  // The merged nets, numbered through `table`, whose terminals the nets
  // added hold. Once after the last add: it lets the texts go.
  NumberedNetList merged(std::shared_ptr<const TerminalTable> table);

 private:
  static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
  // A terminal's group (kNone before a net holds it) and its rank among
  // its group's texts; while the nets are written straight (in_order_),
  // its number in the merged list in place of the rank.
  struct Text {
    std::uint32_t group;
    std::uint32_t rank;
  };
  // How many texts and places a group has; merged() turns them into where
  // its numbers and places begin.
  struct Group {
    std::uint32_t texts;
    std::uint32_t places;
  };
  // A place of the merged list, in the order of the nets added.
  struct Written {
    std::uint32_t terminal;
    std::uint32_t group;
    std::uint32_t rank;
  };
  // The lists and counts as the adding loops hold them, in registers.
  struct Adding {
    Text* texts;
    Group* groups;
    Written* written;
    std::uint32_t group_count;
    std::uint32_t places;
  };
  Adding adding() { return {texts_.data(), groups_.data(), written_.data(), group_count_, places_}; }
  void added(const Adding& a) {
    group_count_ = a.group_count;
    places_ = a.places;
  }
  template <std::size_t Extent>
  static bool add_net(Adding& a, std::span<const std::size_t, Extent> terminals);
  // add_pairs() from the pair at ends[e] on, while the nets come in
  // order; the place of the first pair that does not, or ends.size().
  std::size_t add_pairs_in_order(std::span<const std::size_t> ends, std::size_t e, std::size_t none);
  // add() while the nets come in order; false when this one does not.
  bool add_in_order(std::span<const std::size_t> terminals);
  // Takes the nets written straight apart into groups and ranks, for the
  // adding to go on as for any list.
  void take_apart();
  // Takes again what the last adding of pairs wrote straight for its
  // first `pairs` pairs (at most in_order_pairs_; none for 0), after a
  // reset, and lets go of every other text left numbered.
  void take_again(std::size_t pairs);

  // By terminal; every group kNone between builds but those a build
  // merged straight leaves (left_numbered_).
  std::vector<Text> texts_;
  // Sized at reset and only grown: the counts say how many are used.
  std::vector<Group> groups_;     // in the order they began
  std::vector<Written> written_;  // in the order of the nets added
  std::uint32_t group_count_ = 0;
  std::uint32_t places_ = 0;
  // While the nets come in order, they are written straight as the merged
  // list's: every place's number, every number's terminal and where each
  // group's places begin, `numbered_` texts so far. Sized at reset for the
  // most places and nets and only grown, so that a build writes in place.
  bool in_order_ = true;
  std::uint32_t numbered_ = 0;
  std::vector<std::size_t> numbers_, order_, bounds_;
  // Of the last adding of pairs: how many it wrote straight, and before
  // each of them the places and groups written, so that a list whose first
  // pairs are the same takes up from there. The lists above keep what
  // those wrote until a pair so written is written again.
  std::size_t in_order_pairs_ = 0;
  // After a build merged straight, its texts still hold their groups and
  // numbers: those numbered below this.
  std::uint32_t left_numbered_ = 0;
  struct Mark {
    std::uint32_t places;
    std::uint32_t groups;
  };
  std::vector<Mark> marks_;
};

}  // namespace amp
