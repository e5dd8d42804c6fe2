#pragma once
// The reference the lessons' reach is held to: under all four locks, every
// setting the hand makes tried one board after another, written apart from
// the reach's search and sharing none of its shortcuts (no sections, no
// rows, no halving along values, no ranges read off another's board, no
// pairs of nets): every state of each switch and slider, every step of each
// box and bench, every position of the multimeter's selector with its
// probes as they lie or on every ordered pair of terminals, and the lamps
// that burn on one board left burnt on every later one.

#include <cstddef>
#include <functional>
#include <random>
#include <span>
#include <vector>

#include "lesson/lesson.h"
#include "model/global_state.h"

namespace amp::test {

class EverySetting {
 public:
  explicit EverySetting(const GlobalState& board);
  // How many settings the hand makes; past `most`, most + 1.
  std::size_t count(std::size_t most) const;
  // Setting `number` (0 to all of them, less one) put on `board`.
  void set(GlobalState& board, std::size_t number) const;
  // A setting at random put on `board`.
  void set_at_random(GlobalState& board, std::mt19937& random) const;

 private:
  // What the hand sets on one part: `count` ways, the way `n` put on a board.
  struct Dial {
    std::size_t count;
    std::function<void(GlobalState&, std::size_t)> set;
  };
  std::vector<Dial> dials_;
};

// Whether some setting meets all of `checks` at once, the lamps one setting
// burns left burnt in all others; nothing where the hand makes more than
// `most` settings.
std::optional<bool> met_on_some_setting(const GlobalState& board, std::span<const LessonCheck> checks,
                                        std::size_t most);

}  // namespace amp::test
