#pragma once
// The index of pairs of nets that a parallel group can merge: for each pair
// of nets i < j, the elements that join them (a terminal of the element in
// i, its other end in j), and the pairs that qualify, in order.
//
// Nearly every element is two ends standing once each, joining one pair at
// most: a change of a place of one of its ends changes its link at once.
// Any other element's links (the pairs it joins) are taken again whenever a
// change touches one of its terminals: the change marks it stale, and every
// stale element is taken again once, before the next search.

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "compute/interned_terminals.h"
#include "compute/net_store.h"
#include "compute/pair_links.h"
#include "compute/small_list.h"

namespace amp {

class ParallelPairs {
 public:
  // Nothing indexed; the room of every table is kept.
  void reset();
  bool ready() const { return ready_; }
  // Room for the links of every element below `count`, once built.
  void track_elements(std::size_t count) {
    if (ready_ && elements_.size() < count) elements_.resize(count);
  }
  // The links of every element, taken from the nets as they stand.
  void build(const NetStore& nets, const InternedTerminals& terminals);
  // Terminal t left a place: its element, if it was two ends standing once
  // each, joins no pair any more.
  void left(TerminalId t, const NetStore& nets, const InternedTerminals& terminals) {
    const int e = terminals.element(t);
    // One that still stands elsewhere may still join a pair.
    if (nets.places(t).empty() && stands_simply(e, nets, terminals))
      drop_links(e);
    else
      mark_stale(e);
    if (t == terminals.no_terminal()) mark_unmarked(terminals);
  }
  // Terminal t now stands in net n: its element, if it is two ends standing
  // once each, joins the pair of n and the other end's net.
  void placed(TerminalId t, NetId n, const NetStore& nets, const InternedTerminals& terminals) {
    const int e = terminals.element(t);
    if (stands_simply(e, nets, terminals))
      link_simply(e, t, n, nets, terminals);
    else
      mark_stale(e);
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
  // Whether the element, not stale, is just two ends, each standing once
  // at most.
  bool stands_simply(int e, const NetStore& nets, const InternedTerminals& terminals) const {
    const TerminalId up = terminals.element_up(e);
    const TerminalId down = terminals.element_down(e);
    return !elements_[static_cast<std::size_t>(e)].stale && !terminals.has_unmarked(e) && up != kNone &&
           down != kNone && nets.places(up).size() <= 1 && nets.places(down).size() <= 1;
  }
  // Element e, two ends standing once each at most, has its end t in net
  // n: it joins the pair of n and its other end's net, if that end stands.
  void link_simply(int e, TerminalId t, NetId n, const NetStore& nets, const InternedTerminals& terminals) {
    const PlaceList& at_other = nets.places(terminals.other(t));
    if (at_other.empty()) return;
    const NetId m = at_other.begin()->net;
    // The end in the earlier net must join.
    if (n < m ? terminals.joins(t) : m < n && terminals.joins(terminals.other(t)))
      add_link(e, std::min(n, m), std::max(n, m), nets);
  }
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
  std::vector<ElementLinks> elements_;  // by element
  std::vector<int> stale_;             // elements whose links are to be taken again
  // The pairs that qualified when their links last changed, largest first,
  // so that the smallest is at the back; a pair that no longer qualifies is
  // dropped when it comes to the back (nets only shrink, so it qualifies
  // again only once its links change, which lists it anew).
  std::vector<ListedPair> listed_;
  std::vector<NewLink> scratch_added_;  // the links the stale elements are to be given
};

}  // namespace amp
