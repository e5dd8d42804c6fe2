#include "compute/net_groups.h"

#include <algorithm>
#include <array>
#include <utility>

namespace amp {

void NetGroups::reset(std::size_t table_size, std::size_t most_places, std::size_t most_nets) {
  if (texts_.size() != table_size) {
    texts_.assign(table_size, {kNone, kNone});
    in_order_pairs_ = 0;
    left_numbered_ = 0;
  } else {
    // Only the texts the last nets held have a group, each written; the
    // merge let them go (a straight one leaves them to the next adding,
    // take_again()), and so only nets given up on (taken apart first)
    // leave them here.
    for (std::uint32_t w = 0; w < places_; ++w) texts_[written_[w].terminal].group = kNone;
  }
  if (groups_.size() < most_nets) groups_.resize(most_nets);
  if (written_.size() < most_places) written_.resize(most_places);
  group_count_ = 0;
  places_ = 0;
  in_order_ = true;
  numbered_ = 0;
  if (numbers_.size() < most_places) numbers_.resize(most_places);
  if (order_.size() < most_places) order_.resize(most_places);
  if (bounds_.size() < most_nets + 1) bounds_.resize(most_nets + 1);
  if (marks_.size() < most_nets + 1) marks_.resize(most_nets + 1);
}

void NetGroups::take_again(std::size_t pairs) {
  const Mark mark = marks_[pairs];
  const std::size_t* const numbers = numbers_.data();
  const std::size_t* const order = order_.data();
  // Each group begins with a pair of new texts: its first place holds its
  // first number. The last place written holds the last number.
  const std::uint32_t numbered =
      mark.places == 0 ? 0 : static_cast<std::uint32_t>(numbers[mark.places - 1]) + 1;
  // The texts a straight build left numbered are as these pairs numbered
  // them below `numbered`, and let go from there; any other build let all go.
  const bool left = left_numbered_ > 0;
  for (std::uint32_t n = numbered; n < left_numbered_; ++n) texts_[order[n]].group = kNone;
  left_numbered_ = 0;
  for (std::uint32_t g = 0; g < mark.groups; ++g) {
    const auto first = static_cast<std::uint32_t>(numbers[bounds_[g]]);
    groups_[g].texts = first;
    if (left) continue;
    const std::uint32_t next =
        g + 1 < mark.groups ? static_cast<std::uint32_t>(numbers[bounds_[g + 1]]) : numbered;
    for (std::uint32_t n = first; n < next; ++n) texts_[order[n]] = {g, n};
  }
  group_count_ = mark.groups;
  places_ = mark.places;
  numbered_ = numbered;
}

std::size_t NetGroups::add_pairs_in_order(std::span<const std::size_t> ends, std::size_t e,
                                          std::size_t none) {
  const std::size_t size = texts_.size();
  Text* const texts = texts_.data();
  Group* const groups = groups_.data();
  std::size_t* const numbers = numbers_.data();
  std::size_t* const order = order_.data();
  std::size_t* const bounds = bounds_.data();
  std::uint32_t group_count = group_count_;
  std::uint32_t places = places_;
  std::uint32_t numbered = numbered_;
  Mark* const marks = marks_.data();
  for (; e + 1 < ends.size(); e += 2) {
    marks[e / 2] = {places, group_count};
    const std::size_t t = ends[e], u = ends[e + 1];
    // A text the table lacks is left to the adding of any list, which
    // gives up on it.
    if (std::max(t, u) >= size) {
      if (t == none || u == none) continue;
      break;
    }
    const std::uint32_t f = texts[t].group, s = texts[u].group;
    const std::uint32_t low = std::min(f, s);
    if (std::max(f, s) != kNone) {
      // Both held: the net adds nothing, or joins two groups.
      if (f != s) break;
    } else if (low == kNone) {
      // Both new: the next group, its texts numbered from here on (its
      // first number kept for taking the nets apart).
      const std::uint32_t group = group_count++;
      bounds[group] = places;
      groups[group].texts = numbered;
      const std::uint32_t first = numbered++;
      const std::uint32_t second = t == u ? first : numbered++;
      texts[t] = {group, first};
      texts[u] = {group, second};
      order[first] = t;
      order[second] = u;
      numbers[places] = first;
      numbers[places + 1] = second;
      places += 2;
    } else {
      // One new, joining the other's group: in order only when that is the last begun.
      if (low != group_count - 1) break;
      const std::size_t text = f == kNone ? t : u;
      texts[text] = {low, numbered};
      order[numbered] = text;
      numbers[places++] = numbered++;
    }
  }
  marks[e / 2] = {places, group_count};  // after the last pair written straight
  group_count_ = group_count;
  places_ = places;
  numbered_ = numbered;
  in_order_pairs_ = e / 2;
  return e;
}

bool NetGroups::add_in_order(std::span<const std::size_t> terminals) {
  std::uint32_t group = kNone;
  for (const std::size_t t : terminals)
    if (const std::uint32_t g = texts_[t].group; g != kNone) {
      if (group != kNone && g != group) return false;
      group = g;
    }
  if (group == kNone) {
    group = group_count_++;
    bounds_[group] = places_;
    groups_[group].texts = numbered_;
  } else if (group != group_count_ - 1) {
    return false;
  }
  // The group's texts before this net are numbered below these.
  const std::uint32_t held = numbered_;
  for (const std::size_t t : terminals) {
    Text& text = texts_[t];
    if (text.group == kNone) {
      text = {group, numbered_};
      order_[numbered_++] = t;
    } else if (text.rank < held) {
      continue;
    }
    numbers_[places_++] = text.rank;
  }
  return true;
}

void NetGroups::take_apart() {
  in_order_ = false;
  const std::size_t* const numbers = numbers_.data();
  const std::size_t* const order = order_.data();
  std::size_t* const bounds = bounds_.data();
  bounds[group_count_] = places_;
  for (std::uint32_t g = 0; g < group_count_; ++g) {
    const std::uint32_t first = groups_[g].texts;
    const std::uint32_t next = g + 1 < group_count_ ? groups_[g + 1].texts : numbered_;
    for (std::uint32_t k = first; k < next; ++k) texts_[order[k]].rank = k - first;
    for (std::size_t w = bounds[g]; w < bounds[g + 1]; ++w)
      written_[w] = {static_cast<std::uint32_t>(order[numbers[w]]), g,
                     static_cast<std::uint32_t>(numbers[w]) - first};
    groups_[g] = {next - first, static_cast<std::uint32_t>(bounds[g + 1] - bounds[g])};
  }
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

bool NetGroups::add_pairs(std::span<const std::size_t> ends, std::size_t none, std::size_t same) {
  std::size_t from = 0;
  if (in_order_) {
    // The pairs the last adding wrote straight are written so again.
    const std::size_t again = std::min(same / 2, in_order_pairs_);
    take_again(again);
    from = add_pairs_in_order(ends, 2 * again, none);
    if (from + 1 >= ends.size()) return true;
    take_apart();
  }
  const std::size_t size = texts_.size();
  Adding a = adding();
  bool all = true;
  for (std::size_t e = from; e + 1 < ends.size(); e += 2) {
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
  if (left_numbered_ > 0) take_again(0);  // no pair added since the reset
  if (in_order_) {
    if (add_in_order(terminals)) return true;
    take_apart();
  }
  Adding a = adding();
  const bool joined = add_net(a, terminals);
  added(a);
  return joined;
}

NumberedNetList NetGroups::merged(std::shared_ptr<const TerminalTable> table) {
  NumberedNetList list;
  list.table_size_ = table->size();
  list.table_ = std::move(table);
  if (in_order_) {
    // Written as merged.
    bounds_[group_count_] = places_;
    list.bounds_.assign(bounds_.begin(), bounds_.begin() + group_count_ + 1);
    list.order_.assign(order_.begin(), order_.begin() + numbered_);
    list.numbers_.assign(numbers_.begin(), numbers_.begin() + places_);
    // The texts keep their groups and numbers: the next build takes up
    // those its first pairs number again and lets the others go.
    left_numbered_ = numbered_;
    places_ = 0;
    return list;
  }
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
