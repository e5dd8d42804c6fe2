#pragma once
// A few kept values, most recently used first: a recompute looks its inputs
// up here, and the oldest value goes when one more comes past the capacity.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace amp {

template <typename T, std::size_t Capacity>
class MemoList {
 public:
  // The first value `matches` accepts, moved to the front; nullptr when none is.
  template <typename Match>
  T* find(Match matches) {
    const auto found = std::find_if(items_.begin(), items_.end(),
                                    [&](const std::unique_ptr<T>& item) { return matches(*item); });
    if (found == items_.end()) return nullptr;
    std::rotate(items_.begin(), found, found + 1);
    return items_.front().get();
  }

  // The first value `matches` accepts, left where it stands; nullptr when none is.
  template <typename Match>
  const T* peek(Match matches) const {
    for (const std::unique_ptr<T>& item : items_)
      if (matches(*item)) return item.get();
    return nullptr;
  }

  // Calls f on every value, the most recent first.
  template <typename F>
  void for_each(F f) {
    for (const std::unique_ptr<T>& item : items_) f(*item);
  }

  // The place in front for a new value: a default-made one while there is
  // room, else the oldest value as it stands, whose lists keep their room
  // for the new one. The caller writes all of it.
  T& front_slot() {
    if (items_.size() < Capacity)
      items_.insert(items_.begin(), std::make_unique<T>());
    else
      std::rotate(items_.begin(), items_.end() - 1, items_.end());
    return *items_.front();
  }

 private:
  std::vector<std::unique_ptr<T>> items_;  // each value in a place of its own, so that reordering moves none
};

// What a recompute keeps of its input (the components' catalog; the
// wiring has keep_or_make_wiring()): `kept` stays when it still describes
// `input`, else it becomes one made from it.
template <typename Kept, typename Input>
const Kept& keep_or_make(std::shared_ptr<const Kept>& kept, const Input& input) {
  if (!kept || !kept->describes(input)) kept = std::make_shared<const Kept>(input);
  return *kept;
}

}  // namespace amp
