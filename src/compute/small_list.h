#pragma once
// A list that keeps its first few items in place and moves to the heap only
// when it outgrows them: the index keeps one such list per terminal (its
// places), per element (its pair links) and per pair of nets (the elements
// joining it), nearly all of them of one or two items, and empties them
// for the next build rather than making them anew.

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace amp {

template <typename T, std::size_t N>
class SmallList {
 public:
  // The items are in place while there are at most N, all in more_ after.
  const T* begin() const { return count_ <= N ? in_place_.data() : more_.data(); }
  const T* end() const { return begin() + count_; }
  T* begin() { return count_ <= N ? in_place_.data() : more_.data(); }
  T* end() { return begin() + count_; }
  bool empty() const { return count_ == 0; }
  std::size_t size() const { return count_; }
  // Item i, from 0.
  const T& operator[](std::size_t i) const { return begin()[i]; }
  friend bool operator==(const SmallList& a, const SmallList& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

  // Kept small so that it is inlined; the heap's part is out of line.
  void push_back(const T& value) {
    if (count_ < N) {
      in_place_[count_++] = value;
      return;
    }
    push_back_more(value);
  }
  // Removes one occurrence of `value`, which is there; the others keep their order.
  void erase(const T& value) {
    T* at = std::find(begin(), end(), value);
    std::copy(at + 1, end(), at);
    if (count_-- <= N) return;
    more_.pop_back();
    if (count_ <= N) {
      std::copy(more_.begin(), more_.end(), in_place_.begin());
      more_.clear();
    }
  }
  // The heap's part holds items only past N, so a list in place leaves it be.
  void clear() {
    if (count_ > N) more_.clear();
    count_ = 0;
  }
  // The same, for a list kept made from user to user (ReusedList).
  void reuse() { clear(); }

 private:
  void push_back_more(const T& value) {
    if (count_ == N) more_.assign(in_place_.begin(), in_place_.end());
    more_.push_back(value);
    ++count_;
  }

  std::array<T, N> in_place_{};
  std::vector<T> more_;  // all items once there are more than N
  std::size_t count_ = 0;
};

}  // namespace amp
