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

template <typename T>
class OneBased {
 public:
  using value_type = T;
  using iterator = typename std::vector<T>::iterator;
  using const_iterator = typename std::vector<T>::const_iterator;

  OneBased() = default;
  explicit OneBased(std::size_t count, const T& value = T()) : items_(count, value) {}
  OneBased(std::initializer_list<T> items) : items_(items) {}

  T& at(std::size_t i) {
    check(i);
    return items_[i - 1];
  }
  const T& at(std::size_t i) const {
    check(i);
    return items_[i - 1];
  }
  T& operator[](std::size_t i) { return at(i); }
  const T& operator[](std::size_t i) const { return at(i); }

  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  // True when i is a valid index: lets callers test input before indexing.
  bool contains_index(long long i) const { return static_cast<std::size_t>(i) - 1 < items_.size(); }

  void push_back(T value) { items_.push_back(std::move(value)); }
  template <typename... Args>
  T& emplace_back(Args&&... args) {
    return items_.emplace_back(std::forward<Args>(args)...);
  }
  // Removes element i; the later ones move down by one.
  void erase(std::size_t i) {
    check(i);
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i - 1));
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

  T& front() { return at(1); }
  T& back() { return at(items_.size()); }
  const T& front() const { return at(1); }
  const T& back() const { return at(items_.size()); }

  iterator begin() { return items_.begin(); }
  iterator end() { return items_.end(); }
  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }

  const std::vector<T>& vector() const { return items_; }
  bool operator==(const OneBased&) const = default;

 private:
  void check(std::size_t i) const {
    if (i - 1 >= items_.size()) index_out_of_range(i, items_.size());  // i = 0 wraps round
  }
  std::vector<T> items_;
};

}  // namespace amp
