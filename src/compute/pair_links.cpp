#include "compute/pair_links.h"

namespace amp {

namespace {
std::uint64_t pair_key(NetId i, NetId j) {
  return static_cast<std::uint64_t>(static_cast<std::uint32_t>(i)) << 32 | static_cast<std::uint32_t>(j);
}
}  // namespace

std::size_t PairLinks::of(NetId i, NetId j) {
  const auto [at, fresh] = numbers_.try_emplace(pair_key(i, j), lists_.size());
  if (fresh) lists_.emplace_back();
  return at->second;
}

void PairLinks::reset(std::size_t pairs) {
  lists_.clear();
  lists_.reserve(pairs);
  numbers_.clear();
  numbers_.reserve(pairs);
}

PairLinks::List* PairLinks::find(NetId i, NetId j) {
  const auto found = numbers_.find(pair_key(i, j));
  return found != numbers_.end() ? &lists_[found->second] : nullptr;
}

}  // namespace amp
