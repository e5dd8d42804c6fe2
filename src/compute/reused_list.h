#pragma once
// A list whose items stay made when it is emptied: the next user takes
// them again, each set back to new by its own reuse() (which keeps any room
// the item holds), so that a list filled
// and emptied over and over makes and destroys its items once instead of
// every time.

#include <cstddef>
#include <utility>
#include <vector>

namespace amp {

template <typename T>
class ReusedList {
 public:
  ReusedList() = default;
  // A copy holds the list's items only.
  ReusedList(const ReusedList& other)
      : items_(other.begin(), other.end()), size_(other.size_), made_(other.size_) {}
  ReusedList& operator=(const ReusedList& other) {
    if (this != &other) *this = ReusedList(other);
    return *this;
  }
  // A list moved from holds no item, made or not.
  ReusedList(ReusedList&& other) noexcept
      : items_(std::move(other.items_)),
        size_(std::exchange(other.size_, 0)),
        made_(std::exchange(other.made_, 0)) {}
  ReusedList& operator=(ReusedList&& other) noexcept {
    items_ = std::move(other.items_);
    size_ = std::exchange(other.size_, 0);
    made_ = std::exchange(other.made_, 0);
    return *this;
  }

  std::size_t size() const { return size_; }
  T* data() { return items_.data(); }
  const T* data() const { return items_.data(); }
  T* begin() { return items_.data(); }
  T* end() { return items_.data() + size_; }
  const T* begin() const { return items_.data(); }
  const T* end() const { return items_.data() + size_; }
  void reserve(std::size_t count) { items_.reserve(count); }

  // A new item at the end: a former one set back to new when there is one.
  T& emplace_back() {
    if (size_ < made_) {
      T& item = items_.data()[size_++];
      item.reuse();
      return item;
    }
    ++size_;
    ++made_;
    return items_.emplace_back();
  }
  // No item; the items made stay for the next user.
  void clear() { size_ = 0; }

 private:
  std::vector<T> items_;  // the first size_ are the list's
  std::size_t size_ = 0;
  std::size_t made_ = 0;  // items_.size(), kept apart so that no size is divided out
};

}  // namespace amp
