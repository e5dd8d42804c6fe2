#pragma once
// Random net lists for the randomized tests of the diagram passes.

#include <random>
#include <utility>

#include "compute/netlist.h"

namespace amp::testing {

// fewest_nets + random() % more_nets nets, each of fewest_texts +
// random() % more_texts texts drawn by `text`, in that order of draws.
template <typename Text>
NetList random_net_list(std::mt19937& random, int fewest_nets, int more_nets, int fewest_texts,
                        int more_texts, Text text) {
  NetList nets;
  for (int n = fewest_nets + static_cast<int>(random() % more_nets); n > 0; --n) {
    Net net;
    for (int t = fewest_texts + static_cast<int>(random() % more_texts); t > 0; --t) net.push_back(text());
    nets.push_back(std::move(net));
  }
  return nets;
}

}  // namespace amp::testing
