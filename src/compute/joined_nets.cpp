/*
 * Keeps nets as numbered groups whose texts form linked chains in shared arrays, so merging two
 * nets relinks one chain instead of copying texts. The constructor and join both add texts through
 * add_text, which also records the group under the text's number. Lookups turn those recorded
 * groups into current roots, and net_list walks the chain of each root.
 */
#include "compute/joined_nets.h"

#include <algorithm>

namespace amp {

JoinedNets::JoinedNets(const NetList& nets) : numbers_(2 * nets.size()) {
  for (const Net& net : nets) {
    const std::size_t group = new_group();
    for (const std::string& text : net) add_text(group, text);
  }
}

std::size_t JoinedNets::new_group() {
  head_.push_back(kNone);
  tail_.push_back(kNone);
  return static_cast<std::size_t>(groups_.add());
}

void JoinedNets::add_text(std::size_t group, std::string_view text) {
  // A new text takes the next index of holders_, so its row must be appended at once to keep
  // numbers and rows aligned.
  const auto [number, fresh] = numbers_.try_emplace(text, holders_.size());
  if (fresh) holders_.emplace_back();
  std::vector<std::size_t>& holders = holders_[number];
  if (holders.empty() || holders.back() != group) holders.push_back(group);
  const std::size_t node = texts_.size();
  texts_.push_back(text);
  next_.push_back(kNone);
  (tail_[group] == kNone ? head_[group] : next_[tail_[group]]) = node;
  tail_[group] = node;
}

std::size_t JoinedNets::first_holding(std::string_view text) const {
  const std::size_t number = numbers_.find(text);
  if (number == TextIndex::kAbsent) return kNone;
  std::size_t first = kNone;
  // Recorded groups may since have been merged, hence root; kNone is the largest size_t, so any
  // real group replaces it.
  for (const std::size_t group : holders_[number]) first = std::min(first, root(group));
  return first;
}

void JoinedNets::join(std::string_view a, std::string_view b) {
  const std::size_t net_a = first_holding(a);
  const std::size_t net_b = first_holding(b);
  // The views in texts_ outlive the call, so they must point at copies; a deque does not move its
  // elements when appending.
  const auto kept = [&](std::string_view text) { return std::string_view(added_.emplace_back(text)); };
  if (net_a == kNone && net_b == kNone) {
    const std::size_t group = new_group();
    add_text(group, kept(a));
    add_text(group, kept(b));
  } else if (net_b == kNone) {
    add_text(net_a, kept(b));
  } else if (net_a == kNone) {
    add_text(net_b, kept(a));
  } else if (net_a != net_b) {
    const std::size_t first = std::min(net_a, net_b), later = std::max(net_a, net_b);
    if (head_[later] != kNone) {
      (tail_[first] == kNone ? head_[first] : next_[tail_[first]]) = head_[later];
      tail_[first] = tail_[later];
    }
    // The chain now hangs from first, so first must remain the root.
    groups_.join(static_cast<int>(first), static_cast<int>(later));
  }
}

NetList JoinedNets::net_list() const {
  NetList nets;
  for (std::size_t group = 0; group < groups_.size(); ++group) {
    // A merged group's head_ still points into the surviving chain, so visiting it would list
    // those texts twice.
    if (root(group) != group) continue;
    Net net;
    for (std::size_t node = head_[group]; node != kNone; node = next_[node]) net.emplace_back(texts_[node]);
    nets.push_back(std::move(net));
  }
  return nets;
}

}  // namespace amp
