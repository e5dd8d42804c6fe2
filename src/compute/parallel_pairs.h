#pragma once
// The index of pairs of nets that a parallel group can merge: for each pair
// of nets i < j, the elements that join them (a terminal of the element in
// i, its other end in j), and the pairs that qualify, in order.
//
// An element's links (the pairs it joins) are taken again whenever a change
// touches one of its terminals: the change marks it stale, and every stale
// element is taken again once, before the next search.

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "compute/interned_terminals.h"
#include "compute/net_store.h"
#include "compute/pair_links.h"
#include "compute/reused_list.h"
#include "compute/small_list.h"

namespace amp {

class ParallelPairs {
 public:
  // Nothing indexed; the room of every table is kept.
  void reset();
  bool ready() const { return ready_; }
  // Room for the links of every element below `count`, once built.
  void track_elements(std::size_t count) {
    if (ready_) elements_.grow_to(count);
  }
  // The links of every element, taken from the nets as they stand.
  void build(const NetStore& nets, const InternedTerminals& terminals);
  // A place of terminal t changed: its element's links are taken again
  // before the next search.
  void touched(TerminalId t, const InternedTerminals& terminals) {
    mark_stale(terminals.element(t));
    if (t == terminals.no_terminal()) mark_unmarked(terminals);
  }
  // The first pair i < j of nets of more than two terminals each, joined by
  // two or more distinct mergeable elements; {kNone, kNone} when none.
  // Nets only shrink, so a listed pair that no longer qualifies never will
  // again.
  std::pair<NetId, NetId> first_pair(const NetStore& nets, const InternedTerminals& terminals);
  // The distinct elements joining nets i < j, in order, as listed until the
  // next change.
  std::span<const int> joining_elements(NetId i, NetId j, const NetStore& nets,
                                        const InternedTerminals& terminals);

 private:
  // A pair of nets i < j an element joins, with the number of the pair's
  // list of joining elements.
  struct Link {
    NetId i = kNone;
    NetId j = kNone;
    std::size_t list = 0;
  };
  struct ElementLinks {
    SmallList<Link, 1> links;  // as last taken
    bool stale = false;        // listed in stale_
    void reuse() {
      links.clear();
      stale = false;
    }
  };
  // A pair of nets i < j with the number of its list, ordered as the pairs
  // are (i first, then j).
  struct ListedPair {
    NetId i;
    NetId j;
    std::size_t list;
    friend bool operator>(const ListedPair& x, const ListedPair& y) {
      return x.i != y.i ? x.i > y.i : x.j > y.j;
    }
  };
  void mark_stale(int e) {
    ElementLinks& links = elements_[static_cast<std::size_t>(e)];
    if (links.stale) return;
    links.stale = true;
    stale_.push_back(e);
  }
  void mark_unmarked(const InternedTerminals& terminals);
  // A link an element is to be given: it joins nets i < j.
  struct NewLink {
    int element;
    NetId i;
    NetId j;
    bool operator==(const NewLink&) const = default;
  };
  void refresh_stale(const NetStore& nets, const InternedTerminals& terminals);
  // Takes the element's links again from where its terminals stand: the
  // old ones go when they changed, and the new ones are added to `added`.
  void take_links(int e, const NetStore& nets, const InternedTerminals& terminals,
                  std::vector<NewLink>& added);
  // The element's links go from their pairs' lists.
  void drop_links(int e);
  // The element joins the pair i < j too.
  void add_link(int e, NetId i, NetId j, const NetStore& nets);
  void list_pair(const ListedPair& pair);
  // Whether the pair, with these joining elements, qualifies.
  static bool qualifies(NetId i, NetId j, const PairLinks::List& joining, const NetStore& nets) {
    return joining.size() >= 2 && nets.alive(i) && nets.alive(j) && nets.size(i) > 2 && nets.size(j) > 2;
  }

  bool ready_ = false;
  PairLinks links_;
  ReusedList<ElementLinks> elements_;  // by element, kept made from index to index
  std::vector<int> stale_;             // elements whose links are to be taken again
  // The pairs that qualified when their links last changed, largest first,
  // so that the smallest is at the back; a pair that no longer qualifies is
  // dropped when it comes to the back (nets only shrink, so it qualifies
  // again only once its links change, which lists it anew).
  std::vector<ListedPair> listed_;
  std::vector<NewLink> scratch_added_;  // the links the stale elements are to be given
};

}  // namespace amp
