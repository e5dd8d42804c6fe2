#pragma once
// Nets joined into groups, by their positions: each group is a tree whose
// root names it, so that joining two groups and finding a net's group cost
// about as little as a few steps up the tree.

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <vector>

namespace amp {

class NetForest {
 public:
  // Every net below `count` alone in its group; the room stays.
  void reset(std::size_t count) {
    parent_.resize(count);
    std::iota(parent_.begin(), parent_.end(), 0);
  }
  // A net alone in a group of its own, numbered next.
  int add() {
    parent_.push_back(static_cast<int>(parent_.size()));
    return parent_.back();
  }
  std::size_t size() const { return parent_.size(); }
  // The root of n's group; the path walked is halved on the way.
  int root(int n) {
    while (parent_[n] != n) n = parent_[n] = parent_[parent_[n]];
    return n;
  }
  // The groups of a and b become one, under the earlier root, which keeps
  // the paths short where many elements end on one net.
  void join(int a, int b) {
    a = root(a);
    b = root(b);
    parent_[std::max(a, b)] = std::min(a, b);
  }

 private:
  std::vector<int> parent_;
};

}  // namespace amp
