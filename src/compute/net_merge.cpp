/*
 * Unites nets that share texts, directly or through other nets, into one net per connected group.
 * After reset(), each text is added as a number and end_net() closes each net; merged() then links
 * equal numbers together and walks the nets in list order. Each net still free there starts a
 * group, and take_group() draws in the rest of it through the queue.
 */
#include "compute/net_merge.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace amp {
namespace {

// The nets waiting to join a group, handed out earliest first: a bit per
// net, none below `lowest_`.
class Queue {
 public:
  Queue(std::vector<std::uint64_t>& bits, std::size_t nets) : bits_(bits.data()), lowest_(nets) {}
  bool empty() const { return waiting_ == 0; }
  void put(std::size_t net) {
    bits_[net / 64] |= std::uint64_t{1} << (net % 64);
    ++waiting_;
    // A net earlier than the last one taken can still arrive: after net 7, a text of it may bring
    // net 3, so the bound moves back.
    lowest_ = std::min(lowest_, net);
  }
  std::size_t take() {
    std::size_t word = lowest_ / 64;
    while (bits_[word] == 0) ++word;
    const std::size_t net = word * 64 + static_cast<std::size_t>(std::countr_zero(bits_[word]));
    bits_[word] &= bits_[word] - 1;
    --waiting_;
    lowest_ = net + 1;
    return net;
  }

 private:
  std::uint64_t* bits_;
  std::size_t waiting_ = 0;
  std::size_t lowest_;
};

}  // namespace

void NetMerge::reset(std::shared_ptr<const TerminalTable> table, std::size_t most_places,
                     std::size_t most_nets) {
  table_ = std::move(table);
  table_size_ = table_ == nullptr ? 0 : table_->size();
  // Through a table, other texts are few, and mostly none.
  other_numbers_.reset(table_ == nullptr ? most_places : 0);
  others_.clear();
  // Sized for the most and only grown, so that adding writes in place.
  if (numbers_.size() < most_places) numbers_.resize(most_places);
  if (start_.size() < most_nets + 1) start_.resize(most_nets + 1);
  places_ = 0;
  nets_ = 0;
}

void NetMerge::add_terminal(std::size_t t) { numbers_[places_++] = t; }

void NetMerge::end_net() { start_[++nets_] = places_; }

void NetMerge::add_pair(std::size_t a, std::size_t b) {
  add_terminal(a);
  add_terminal(b);
  end_net();
}

// With a table of 10 terminals, the first text it lacks becomes 10 and the next different one 11,
// so no number stands for two texts.
void NetMerge::add(std::string_view text) {
  const std::uint64_t hash = TextIndex::hash_of(text);
  if (table_ != nullptr)
    if (const std::size_t t = table_->find(text, hash); t != TerminalTable::kAbsent) return add_terminal(t);
  std::size_t number = other_numbers_.find(text, hash);
  if (number == TextIndex::kAbsent) {
    number = table_size_ + others_.size();
    other_numbers_.try_emplace(text, hash, number);
    others_.push_back({text, hash});
  }
  add_terminal(number);
}

NumberedNetList NetMerge::merged() {
  const std::size_t numbers = table_size_ + others_.size();
  renumbered_.assign(numbers, kNone);
  link_places();
  state_.assign(nets_, kFree);
  queued_.assign(nets_ / 64 + 1, 0);
  NumberedNetList list;
  list.table_ = table_;
  list.table_size_ = table_size_;
  list.order_.reserve(numbers);
  list.numbers_.reserve(places_);
  list.bounds_.reserve(nets_ + 1);
  list.bounds_.push_back(0);
  for (std::size_t first = 0; first < nets_; ++first)
    if (state_[first] == kFree) {
      take_group(first, list);
      list.bounds_.push_back(list.numbers_.size());
    }
  for (const auto& [text, hash] : others_) {
    list.others_.push_back({hash, static_cast<std::uint32_t>(list.other_texts_.size()),
                            static_cast<std::uint32_t>(text.size())});
    list.other_texts_.append(text);
  }
  return list;
}

// Each place goes to the head of its text's chain: a text at places 0 and 3 is read 3, then 0. The
// queue orders the nets, so the chain's order does not matter.
void NetMerge::link_places() {
  place_net_.resize(places_);
  next_place_.resize(places_);
  first_place_.assign(table_size_ + others_.size(), kNone);
  for (std::size_t net = 0; net < nets_; ++net)
    for (std::size_t k = start_[net]; k < start_[net + 1]; ++k) {
      place_net_[k] = net;
      next_place_[k] = std::exchange(first_place_[numbers_[k]], k);
    }
}

// With nets {1,2}, {3,4}, {2,3}, net 0 queues net 2 through text 2, and net 2 queues net 1 through
// text 3, giving the texts 1, 2, 3, 4.
void NetMerge::take_group(std::size_t first, NumberedNetList& list) {
  Queue queue(queued_, nets_);
  for (std::size_t net = first;; net = queue.take()) {
    // Marked before its texts are scanned, or the group's first net would queue itself.
    state_[net] = kTaken;
    // The texts the group held before this net are numbered below `held`.
    const std::size_t held = list.order_.size();
    for (std::size_t k = start_[net]; k < start_[net + 1]; ++k) {
      const std::size_t number = numbers_[k];
      std::size_t& renumber = renumbered_[number];
      if (renumber == kNone) {
        renumber = list.order_.size();
        list.order_.push_back(number);
        // The nets holding a text new to the group wait to join it.
        for (std::size_t place = first_place_[number]; place != kNone; place = next_place_[place])
          if (const std::size_t holder = place_net_[place]; state_[holder] == kFree) {
            state_[holder] = kQueued;
            queue.put(holder);
          }
      } else if (renumber < held) {
        // An earlier net of the group brought this text. A number from `held` up came with this
        // net, so its repeat is kept: a lone net {5,5} gives 0, 0.
        continue;
      }
      list.numbers_.push_back(renumber);
    }
    if (queue.empty()) return;
  }
}

}  // namespace amp
