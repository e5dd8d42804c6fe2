#pragma once
// Nets joined into groups, by their positions: each group is a tree whose
// root names it, so that joining two groups and finding a net's group cost
// about as little as a few steps up the tree.

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <utility>
#include <vector>

namespace amp {

class NetForest {
 public:
  // Every net below `count` alone in its group; the room stays.
  void reset(std::size_t count) {
    parent_.resize(count);
    std::iota(parent_.begin(), parent_.end(), 0);
    joins_ = 0;
  }
  // A net alone in a group of its own, numbered next.
  int add() {
    parent_.push_back(static_cast<int>(parent_.size()));
    return parent_.back();
  }
  std::size_t size() const { return parent_.size(); }
  // The root of n's group; the path walked is halved on the way.
  int root(int n) {
    int* const parent = parent_.data();
    while (parent[n] != n) n = parent[n] = parent[parent[n]];
    return n;
  }
  // The groups of a and b become one, under the earlier root, which keeps
  // the paths short where many elements end on one net.
  void join(int a, int b) {
    int joined = root(b);
    join_to_root(a, joined);
  }
  // The same for a group whose root the caller holds, `root` set to the
  // root of the two joined: a loop joining one net to many others finds
  // its own root once.
  void join_to_root(int a, int& root) {
    a = this->root(a);
    if (a == root) return;
    parent_.data()[std::max(a, root)] = std::min(a, root);
    root = std::min(a, root);
    ++joins_;
  }
  // How many times two groups became one since the reset.
  std::size_t joins() const { return joins_; }
  // Traded with an index's room as each index comes and goes.
  friend void swap(NetForest& a, NetForest& b) noexcept {
    a.parent_.swap(b.parent_);
    std::swap(a.joins_, b.joins_);
  }

 private:
  std::vector<int> parent_;
  std::size_t joins_ = 0;
};

}  // namespace amp
