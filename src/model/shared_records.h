#pragma once
// A board's record group as the edit history keeps it: the record lists as
// shared pointers to immutable records, the rest of the group as a value.
// Entries next to each other in a history differ by one action, so a new
// entry takes over its neighbour's pointer wherever a record is unchanged,
// and 200 entries of a large board cost little more than one copy of it.

#include <cstddef>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "model/one_based.h"

namespace amp {

// The record lists of a group that entries share record by record, as a
// tuple of member pointers to its OneBased lists. A group without a
// specialisation is kept whole in every entry.
template <typename Records>
struct SharedRecordLists {
  static constexpr std::tuple<> lists{};
};

template <typename T>
using SharedList = std::vector<std::shared_ptr<const T>>;

template <typename Records>
class SharedRecords {
 public:
  // Takes the group apart; `near`, an entry one action away, lends its
  // records wherever they are equal.
  SharedRecords(Records records, const SharedRecords* near) : rest_(std::move(records)) {
    share_lists(near, kEveryList);
  }

  Records restore() const {
    Records records = rest_;
    restore_lists(records, kEveryList);
    return records;
  }

 private:
  static constexpr auto kLists = SharedRecordLists<Records>::lists;
  using ListMembers = std::remove_const_t<decltype(kLists)>;
  static constexpr auto kEveryList = std::make_index_sequence<std::tuple_size_v<ListMembers>>{};

  template <std::size_t K>
  using ListOf = SharedList<
      typename std::remove_reference_t<decltype(std::declval<Records&>().*std::get<K>(kLists))>::value_type>;
  template <std::size_t... K>
  static auto list_tuple(std::index_sequence<K...>) -> std::tuple<ListOf<K>...>;

  template <std::size_t... K>
  void share_lists([[maybe_unused]] const SharedRecords* near, std::index_sequence<K...>) {
    (share_list<K>(near), ...);
  }
  template <std::size_t K>
  void share_list(const SharedRecords* near) {
    auto& list = rest_.*std::get<K>(kLists);
    std::get<K>(lists_) = share(list, near ? &std::get<K>(near->lists_) : nullptr);
    list = {};  // frees the copy's storage, which clear() would keep
  }

  template <std::size_t... K>
  void restore_lists([[maybe_unused]] Records& records, std::index_sequence<K...>) const {
    (restore_list(records.*std::get<K>(kLists), std::get<K>(lists_)), ...);
  }
  template <typename T>
  static void restore_list(OneBased<T>& list, const SharedList<T>& shared) {
    list.reserve(shared.size());
    for (const std::shared_ptr<const T>& record : shared) list.push_back(*record);
  }

  // The records of `list` as shared pointers. A record equal to the one at
  // the same place in `near`, or at the place shifted by the lists' length
  // difference (records after one insertion or deletion), is taken over.
  template <typename T>
  static SharedList<T> share(const OneBased<T>& list, const SharedList<T>* near) {
    SharedList<T> shared;
    shared.reserve(list.size());
    const std::size_t shift = near ? near->size() - list.size() : 0;  // wraps round when the list grew
    for (std::size_t i = 0; i < list.size(); ++i) {
      const T& record = list.vector()[i];
      const std::shared_ptr<const T>* same = near ? equal_at(*near, i, record) : nullptr;
      if (!same && near) same = equal_at(*near, i + shift, record);
      shared.push_back(same ? *same : std::make_shared<const T>(record));
    }
    return shared;
  }
  template <typename T>
  static const std::shared_ptr<const T>* equal_at(const SharedList<T>& near, std::size_t i, const T& record) {
    return i < near.size() && *near[i] == record ? &near[i] : nullptr;
  }

  Records rest_;  // the group with its shared lists emptied
  decltype(list_tuple(kEveryList)) lists_;
};

}  // namespace amp
