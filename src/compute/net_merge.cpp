#include "compute/net_merge.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace amp {

void NetMerge::reset(std::shared_ptr<const TerminalTable> table, std::size_t most_places,
                     std::size_t most_nets) {
  table_ = std::move(table);
  table_size_ = table_ == nullptr ? 0 : table_->size();
  first_place_.assign(table_size_, kEnd);
  // Through a table, other texts are few, and mostly none.
  other_numbers_.reset(table_ == nullptr ? most_places : 0);
  others_.clear();
  places_.clear();
  places_.reserve(most_places);
  start_.assign(1, 0);
  start_.reserve(most_nets + 1);
}

void NetMerge::add_terminal(std::size_t t) {
  places_.push_back({t, start_.size() - 1, first_place_[t]});
  first_place_[t] = places_.size() - 1;
}

void NetMerge::add(std::string_view text) {
  const std::uint64_t hash = TextIndex::hash_of(text);
  if (table_ != nullptr)
    if (const std::size_t t = table_->find(text, hash); t != TerminalTable::kAbsent) return add_terminal(t);
  std::size_t number = other_numbers_.find(text, hash);
  if (number == TextIndex::kAbsent) {
    number = first_place_.size();
    other_numbers_.insert(text, hash, number);
    others_.push_back({text, hash});
    first_place_.push_back(kEnd);
  }
  add_terminal(number);
}

void NetMerge::end_net() { start_.push_back(places_.size()); }

NumberedNetList NetMerge::merged() {
  const std::size_t nets = start_.size() - 1;
  renumbered_.assign(first_place_.size(), kEnd);
  state_.assign(nets, kFree);
  queued_.assign(nets / 64 + 1, 0);
  NumberedNetList list;
  list.table_ = table_;
  list.table_size_ = table_size_;
  list.order_.reserve(first_place_.size());
  list.numbers_.reserve(places_.size());
  list.bounds_.assign(1, 0);
  for (std::size_t first = 0; first < nets; ++first)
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

void NetMerge::take_group(std::size_t first, NumberedNetList& list) {
  waiting_ = 0;
  lowest_ = state_.size();
  for (std::size_t net = first;; net = take_earliest()) {
    state_[net] = kTaken;
    // The texts the group held before this net are numbered below `held`.
    const std::size_t held = list.order_.size();
    for (std::size_t k = start_[net]; k < start_[net + 1]; ++k) {
      const std::size_t number = places_[k].number;
      std::size_t& renumber = renumbered_[number];
      if (renumber == kEnd) {
        renumber = list.order_.size();
        list.order_.push_back(number);
        queue_holders(number);
      } else if (renumber < held) {
        continue;
      }
      list.numbers_.push_back(renumber);
    }
    if (waiting_ == 0) return;
  }
}

void NetMerge::queue_holders(std::size_t number) {
  for (std::size_t place = first_place_[number]; place != kEnd; place = places_[place].next)
    if (const std::size_t net = places_[place].net; state_[net] == kFree) {
      state_[net] = kQueued;
      queued_[net / 64] |= std::uint64_t{1} << (net % 64);
      ++waiting_;
      lowest_ = std::min(lowest_, net);
    }
}

std::size_t NetMerge::take_earliest() {
  std::size_t word = lowest_ / 64;
  while (queued_[word] == 0) ++word;
  const std::size_t net = word * 64 + static_cast<std::size_t>(std::countr_zero(queued_[word]));
  queued_[word] &= queued_[word] - 1;
  --waiting_;
  lowest_ = net + 1;
  return net;
}

}  // namespace amp
