#pragma once
// A vector indexed from 1, as the circuit code numbers its arrays. An index
// outside 1..size() is a programming error: it stops the program at once
// (in every build), it is never a behaviour.

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <utility>
#include <vector>

namespace amp {

[[noreturn]] inline void index_out_of_range(std::size_t index, std::size_t size) {
  std::fprintf(stderr, "internal error: index %zu outside 1..%zu\n", index, size);
  std::abort();
}

// Checked access from 1 to a list's items, for any list that gives data()
// and size(): OneBased's, and that of lists keeping items past their size.
template <typename List, typename T>
class FromOne {
 public:
  T& at(std::size_t i) { return self().data()[checked(i) - 1]; }
  const T& at(std::size_t i) const { return self().data()[checked(i) - 1]; }
  T& operator[](std::size_t i) { return at(i); }
  const T& operator[](std::size_t i) const { return at(i); }
  T& front() { return at(1); }
  T& back() { return at(self().size()); }
  const T& front() const { return at(1); }
  const T& back() const { return at(self().size()); }

  bool empty() const { return self().size() == 0; }
  // True when i is a valid index: lets callers test input before indexing.
  bool contains_index(long long i) const { return static_cast<std::size_t>(i) - 1 < self().size(); }

  bool operator==(const FromOne&) const = default;

 protected:
  // i, stopping the program when it is outside 1..size().
  std::size_t checked(std::size_t i) const {
    if (i - 1 >= self().size()) index_out_of_range(i, self().size());  // i = 0 wraps round
    return i;
  }

 private:
  List& self() { return static_cast<List&>(*this); }
  const List& self() const { return static_cast<const List&>(*this); }
};

template <typename T>
class OneBased : public FromOne<OneBased<T>, T> {
 public:
  using value_type = T;
  using iterator = typename std::vector<T>::iterator;
  using const_iterator = typename std::vector<T>::const_iterator;

  OneBased() = default;
  explicit OneBased(std::size_t count, const T& value = T()) : items_(count, value) {}
  OneBased(std::initializer_list<T> items) : items_(items) {}

  std::size_t size() const { return items_.size(); }
  T* data() { return items_.data(); }
  const T* data() const { return items_.data(); }

  void push_back(T value) { items_.push_back(std::move(value)); }
  template <typename... Args>
  T& emplace_back(Args&&... args) {
    return items_.emplace_back(std::forward<Args>(args)...);
  }
  // Removes element i; the later ones move down by one.
  void erase(std::size_t i) {
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(this->checked(i) - 1));
  }
  // Inserts before position i (i = size() + 1 appends).
  void insert(std::size_t i, T value) {
    if (i < 1 || i > items_.size() + 1) index_out_of_range(i, items_.size());
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(i - 1), std::move(value));
  }
  void clear() { items_.clear(); }
  void reserve(std::size_t n) { items_.reserve(n); }
  void resize(std::size_t n, const T& value = T()) { items_.resize(n, value); }
  void fill(const T& value) { std::fill(items_.begin(), items_.end(), value); }

  iterator begin() { return items_.begin(); }
  iterator end() { return items_.end(); }
  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }

  const std::vector<T>& vector() const { return items_; }
  bool operator==(const OneBased&) const = default;

 private:
  std::vector<T> items_;
};

}  // namespace amp
