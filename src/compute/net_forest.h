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
    joins_ = 0;
  }
  // The root of n's group; the path walked is halved on the way.
  int root(int n) {
    int* const parent = parent_.data();
    while (parent[n] != n) n = parent[n] = parent[parent[n]];
    return n;
  }
  // The groups of a and b become one, under the earlier root, which keeps
  // the paths short where many elements end on one net.
  void join(int a, int b) {
    a = root(a);
    b = root(b);
    if (a == b) return;
    parent_.data()[std::max(a, b)] = std::min(a, b);
    ++joins_;
  }
  // How many times two groups became one since the reset.
  std::size_t joins() const { return joins_; }

 private:
  std::vector<int> parent_;
  std::size_t joins_ = 0;
};

}  // namespace amp
