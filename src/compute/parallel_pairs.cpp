#include "compute/parallel_pairs.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace amp {

void ParallelPairs::reset() {
  ready_ = false;
  // As the nets' places: emptied, not made again.
  for (ElementLinks& element : elements_) {
    element.links.clear();
    element.stale = false;
  }
  stale_.clear();
  listed_.clear();
}

void ParallelPairs::build(const NetStore& nets, const InternedTerminals& terminals) {
  ready_ = true;
  // An element joins one pair of nets nearly always: about one pair for
  // each two terminals.
  links_.reset(nets.terminal_count() / 2);
  elements_.resize(std::max(elements_.size(), static_cast<std::size_t>(terminals.element_count())));
  // An element of two ends standing once each is linked as a change links
  // it; any other is taken as a stale one is.
  for (int e = 0; e < terminals.element_count(); ++e) {
    if (!stands_simply(e, nets, terminals)) {
      mark_stale(e);
      continue;
    }
    const TerminalId up = terminals.element_up(e);
    if (!nets.places(up).empty()) link_simply(e, up, nets.places(up).begin()->net, nets, terminals);
  }
  refresh_stale(nets, terminals);
}

std::pair<NetId, NetId> ParallelPairs::first_pair(const NetStore& nets, const InternedTerminals& terminals) {
  if (!ready_) build(nets, terminals);
  if (!stale_.empty()) refresh_stale(nets, terminals);
  for (; !listed_.empty(); listed_.pop_back()) {
    const ListedPair& top = listed_.back();
    if (qualifies(top.i, top.j, links_.list(top.list), nets)) return {top.i, top.j};
  }
  return {kNone, kNone};
}

void ParallelPairs::drop_links(int e) {
  SmallList<Link, 1>& links = elements_[static_cast<std::size_t>(e)].links;
  for (const Link& link : links) links_.list(link.list).erase(e);
  links.clear();
}

void ParallelPairs::add_link(int e, NetId i, NetId j, const NetStore& nets) {
  const std::size_t list = links_.of(i, j);
  PairLinks::List& joining = links_.list(list);
  joining.push_back(e);
  elements_[static_cast<std::size_t>(e)].links.push_back({i, j, list});
  if (joining.size() == 2 && qualifies(i, j, joining, nets)) list_pair({i, j, list});
}

void ParallelPairs::mark_unmarked(const InternedTerminals& terminals) {
  for (const TerminalId g : terminals.unmarked()) mark_stale(terminals.element(g));
}

// Each pair's list is taken again after the last change of its links, so
// the pairs come out as if every change had taken them at once: nets only
// shrink, so a pair that no longer qualified then does not now. Every old
// link goes before any new one comes, so that a pair whose elements a step
// replaced is not listed for the moment both stand in it.
void ParallelPairs::refresh_stale(const NetStore& nets, const InternedTerminals& terminals) {
  std::vector<NewLink>& added = scratch_added_;
  added.clear();
  for (const int e : stale_) {
    elements_[static_cast<std::size_t>(e)].stale = false;
    take_links(e, nets, terminals, added);
  }
  stale_.clear();
  for (const NewLink& link : added) add_link(link.element, link.i, link.j, nets);
}

// The pairs of nets an element joins: a terminal g of it that joins in net
// i, its other end in a later net j. A pair qualifies only once its list
// grows to two elements (nets only shrink), and is listed then: one that
// qualifies with more did so when its list last reached two, and has stayed
// listed since, as has one that still qualifies once the element leaves it.
void ParallelPairs::take_links(int e, const NetStore& nets, const InternedTerminals& terminals,
                               std::vector<NewLink>& added) {
  const auto first_added = static_cast<std::ptrdiff_t>(added.size());
  terminals.for_each_terminal_of(e, [&](TerminalId g) {
    if (!terminals.joins(g)) return;
    for (const NetPlace& at_g : nets.places(g))
      for (const NetPlace& at_end : nets.places(terminals.other(g))) {
        const NewLink link{e, at_g.net, at_end.net};
        if (link.i < link.j && std::find(added.begin() + first_added, added.end(), link) == added.end())
          added.push_back(link);
      }
  });
  const SmallList<Link, 1>& links = elements_[static_cast<std::size_t>(e)].links;
  if (std::equal(added.begin() + first_added, added.end(), links.begin(), links.end(),
                 [](const NewLink& link, const Link& old) { return link.i == old.i && link.j == old.j; })) {
    added.erase(added.begin() + first_added, added.end());
    return;
  }
  drop_links(e);
}

void ParallelPairs::list_pair(const ListedPair& pair) {
  listed_.insert(std::upper_bound(listed_.begin(), listed_.end(), pair, std::greater<>()), pair);
}

std::span<const int> ParallelPairs::joining_elements(NetId i, NetId j, const NetStore& nets,
                                                     const InternedTerminals& terminals) {
  if (!ready_) build(nets, terminals);
  if (!stale_.empty()) refresh_stale(nets, terminals);
  PairLinks::List* joining = links_.find(i, j);
  if (joining == nullptr) return {};
  // Sorted where they are listed: nothing else reads their order.
  std::sort(joining->begin(), joining->end());
  return {joining->begin(), joining->size()};
}

}  // namespace amp
