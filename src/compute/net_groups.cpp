#include "compute/net_groups.h"

#include <algorithm>
#include <array>
#include <utility>

namespace amp {

void NetGroups::reset(std::size_t table_size, std::size_t most_places, std::size_t most_nets) {
  if (texts_.size() != table_size) {
    texts_.assign(table_size, {kNone, kNone});
  } else {
    // Only the texts the last nets held have a group, each written; the
    // merge let them go, and so only nets given up on leave them here.
    for (std::uint32_t w = 0; w < places_; ++w) texts_[written_[w].terminal].group = kNone;
  }
  if (groups_.size() < most_nets) groups_.resize(most_nets);
  if (written_.size() < most_places) written_.resize(most_places);
  group_count_ = 0;
  places_ = 0;
}

template <std::size_t Extent>
[[gnu::always_inline]] inline bool NetGroups::add_net(Adding& a,
                                                      std::span<const std::size_t, Extent> terminals) {
  std::uint32_t group = kNone;
  for (const std::size_t t : terminals)
    if (const std::uint32_t g = a.texts[t].group; g != kNone) {
      if (group != kNone && g != group) return false;
      group = g;
    }
  if (group == kNone) {
    group = a.group_count++;
    a.groups[group] = {0, 0};
  }
  Group& into = a.groups[group];
  // The group's texts before this net are ranked below these.
  const std::uint32_t held = into.texts;
  for (const std::size_t t : terminals) {
    Text& text = a.texts[t];
    if (text.group == kNone)
      text = {group, into.texts++};
    else if (text.rank < held)
      continue;
    a.written[a.places++] = {static_cast<std::uint32_t>(t), group, text.rank};
    ++into.places;
  }
  return true;
}

bool NetGroups::add_pairs(std::span<const std::size_t> ends, std::size_t none) {
  const std::size_t size = texts_.size();
  Adding a = adding();
  bool all = true;
  for (std::size_t e = 0; e + 1 < ends.size(); e += 2) {
    const std::size_t t = ends[e], u = ends[e + 1];
    if (std::max(t, u) >= size) {
      if (t == none || u == none) continue;
      all = false;
      break;
    }
    // kNone is above every group: the lower is a group when either is.
    const std::uint32_t f = a.texts[t].group, s = a.texts[u].group;
    const std::uint32_t low = std::min(f, s);
    if (std::max(f, s) != kNone) {
      // Both held: the net joins nothing new, or two groups.
      if (f != s) {
        all = false;
        break;
      }
    } else if (low == kNone) {
      // Both new: a group of their own, or of one text twice.
      const std::uint32_t group = a.group_count++;
      const std::uint32_t rank = t == u ? 0 : 1;
      a.texts[t] = {group, 0};
      a.texts[u] = {group, rank};
      a.groups[group] = {rank + 1, 2};
      a.written[a.places++] = {static_cast<std::uint32_t>(t), group, 0};
      a.written[a.places++] = {static_cast<std::uint32_t>(u), group, rank};
    } else {
      // One new, joining the other's group.
      Group& into = a.groups[low];
      const std::uint32_t rank = into.texts++;
      ++into.places;
      const std::size_t text = f == kNone ? t : u;
      a.texts[text] = {low, rank};
      a.written[a.places++] = {static_cast<std::uint32_t>(text), low, rank};
    }
  }
  added(a);
  return all;
}

bool NetGroups::add(std::span<const std::size_t> terminals) {
  Adding a = adding();
  const bool joined = add_net(a, terminals);
  added(a);
  return joined;
}

NumberedNetList NetGroups::merged(std::shared_ptr<const TerminalTable> table) {
  NumberedNetList list;
  list.table_size_ = table->size();
  list.table_ = std::move(table);
  // Each group's numbers and places follow those of the groups before it.
  list.bounds_.resize(group_count_ + 1);
  std::size_t* const bounds = list.bounds_.data();
  Group* const groups = groups_.data();
  std::uint32_t texts = 0;
  std::uint32_t places = 0;
  bounds[0] = 0;
  for (std::uint32_t g = 0; g < group_count_; ++g) {
    const Group counts = groups[g];
    groups[g] = {texts, places};
    texts += counts.texts;
    places += counts.places;
    bounds[g + 1] = places;
  }
  list.order_.resize(texts);
  list.numbers_.resize(places);
  std::size_t* const order = list.order_.data();
  std::size_t* const numbers = list.numbers_.data();
  Text* const all = texts_.data();
  for (std::uint32_t w = 0; w < places_; ++w) {
    const Written& place = written_[w];
    Group& group = groups[place.group];
    const std::uint32_t number = group.texts + place.rank;
    numbers[group.places++] = number;
    order[number] = place.terminal;
    all[place.terminal].group = kNone;  // for the next nets
  }
  places_ = 0;
  return list;
}

}  // namespace amp
