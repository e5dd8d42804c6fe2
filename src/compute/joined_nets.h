#pragma once
// A net list to which pairs of terminals are joined one after another, as
// the voltmeters see it: joining two texts puts them in one net, making a
// new net at the end of the list, extending the first net that holds one of
// them, or merging the two nets that hold them (the later one's texts
// appended to the earlier one, which keeps its place). Each join finds its
// nets through a text index and merges through a union-find, so n joins on
// a list of T texts cost about (n + T) log T, not n × T.

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "compute/net_forest.h"
#include "compute/netlist.h"
#include "compute/text_index.h"

namespace amp {

class JoinedNets {
 public:
  // Starts from `nets`, which must stay in place while this is used (so
  // never a temporary).
  explicit JoinedNets(const NetList& nets);
  explicit JoinedNets(NetList&& nets) = delete;
  // Joins the nets of `a` and `b`: the first net holding each, in list order.
  void join(std::string_view a, std::string_view b);
  // The nets in list order, each with its texts in order.
  NetList net_list() const;

 private:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::size_t root(std::size_t group) const {
    return static_cast<std::size_t>(groups_.root(static_cast<int>(group)));
  }
  // The first net in list order that holds `text`; kNone when none does.
  std::size_t first_holding(std::string_view text) const;
  void add_text(std::size_t group, std::string_view text);
  std::size_t new_group();

  // Groups are the nets in the order they were made: a merged net keeps the
  // earlier one's place, so a root's number is its place in the list. The
  // forest halves its paths as it is read, hence mutable.
  mutable NetForest groups_;
  std::vector<std::size_t> head_, tail_;  // each group's texts, linked through next_
  std::vector<std::string_view> texts_;
  std::vector<std::size_t> next_;
  std::deque<std::string> added_;                  // texts that came with joins, kept in place for the views
  TextIndex numbers_;                              // text to its number
  std::vector<std::vector<std::size_t>> holders_;  // by number: the groups the text was put in
};

}  // namespace amp
