#pragma once
// Solutions of a matrix that differs from a factorised base matrix in a few
// rows, as a circuit's nodal matrix does after a slider: a changed
// resistance changes the four entries of its two nets, a rheostat's slider
// those of its two halves. The base's factors stay, and the solution is
// corrected by the Sherman–Morrison–Woodbury formula: for A = A0 + E C,
// where E picks the changed rows and C holds their changes,
//
//   x = x0 − W (I + C W)⁻¹ C x0,   x0 = A0⁻¹ b,   W = A0⁻¹ E,
//
// at the cost of one solve with the base's factors per changed row, the
// first time it changes. The columns of W and x0 are kept until the next
// base, so a slider dragged again costs a few passes over the unknowns:
// no factorisation, and no solve. Whether the result is close enough to
// the true matrix's is for the caller to check (the formula cancels when
// the change makes the matrix nearly singular).

#include <Eigen/Dense>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace amp {

// One entry of the matrix minus the same entry of the base.
struct EntryChange {
  std::size_t row;
  std::size_t column;
  double delta;
};

class LowRankUpdate {
 public:
  // A base takes at most this many changed rows (two sliders of rheostats
  // and a resistor); beyond that the caller factorises a new base.
  static constexpr std::size_t kMaxRows = 8;

  // Overwrites its argument with A0⁻¹ times it; false when that fails.
  using BaseSolve = std::function<bool(Eigen::VectorXd&)>;

  // A new base, whose solution for `b` is `x`.
  void rebase(const Eigen::VectorXd& b, const Eigen::VectorXd& x);

  // The solution of (A0 + changes) x = b. Empty when more than kMaxRows rows
  // have changed since the base, or when a solve with the base fails.
  std::optional<Eigen::VectorXd> solve(const std::vector<EntryChange>& changes, const Eigen::VectorXd& b,
                                       const BaseSolve& base_solve);

 private:
  std::size_t position(std::size_t row) const;

  Eigen::VectorXd b0_, x0_;               // the base's right-hand side and solution
  std::vector<std::size_t> rows_;         // rows changed since the base
  std::vector<Eigen::VectorXd> columns_;  // W's column for each of them
};

}  // namespace amp
