#pragma once
// Where random integers come from. The program's generator is never seeded,
// so every run draws the same sequence; tests replace it with fixed values.

#include <random>

namespace amp {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A uniformly drawn integer in lo..hi (both included).
  virtual int uniform(int lo, int hi) = 0;
};

class DefaultRandom final : public RandomSource {
 public:
  int uniform(int lo, int hi) override {
    return std::uniform_int_distribution<int>(lo, hi)(engine_);
  }

 private:
  std::mt19937 engine_;  // default seed on purpose
};

}  // namespace amp
