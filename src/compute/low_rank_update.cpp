/*
 * Solves a system whose matrix differs from a base in a few rows by correcting the base's solution
 * through a small dense system. rebase() has to come first, as the unit vectors take their length
 * from x0_. Until the next rebase(), solve() only adds to rows_ and columns_, whose entries match
 * by index.
 */
#include "compute/low_rank_update.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace amp {

void LowRankUpdate::rebase(const Eigen::VectorXd& b, const Eigen::VectorXd& x) {
  b0_ = b;
  x0_ = x;
  rows_.clear();
  columns_.clear();
}

std::size_t LowRankUpdate::position(std::size_t row) const {
  return static_cast<std::size_t>(std::distance(rows_.begin(), std::find(rows_.begin(), rows_.end(), row)));
}

std::optional<Eigen::VectorXd> LowRankUpdate::solve(const std::vector<EntryChange>& changes,
                                                    const Eigen::VectorXd& b, const BaseSolve& base_solve) {
  std::vector<std::size_t> added;
  for (const EntryChange& c : changes)
    if (position(c.row) == rows_.size() && std::find(added.begin(), added.end(), c.row) == added.end())
      added.push_back(c.row);
  // With 6 rows kept and 3 new ones, 9 exceeds 8: it returns before anything kept has changed.
  if (rows_.size() + added.size() > kMaxRows) return std::nullopt;
  for (const std::size_t row : added) {
    Eigen::VectorXd column = Eigen::VectorXd::Unit(x0_.size(), static_cast<Eigen::Index>(row));
    // A row is recorded only once its solve succeeds, so rows_ and columns_ stay equally long
    // after a failure.
    if (!base_solve(column)) return std::nullopt;
    rows_.push_back(row);
    columns_.push_back(std::move(column));
  }
  // Sizes are compared first because Eigen compares only vectors of equal size. The columns depend
  // on the matrix alone and outlast a new b.
  if (b.size() != b0_.size() || b != b0_) {
    Eigen::VectorXd x = b;
    if (!base_solve(x)) return std::nullopt;
    b0_ = b;
    x0_ = std::move(x);
  }
  if (changes.empty()) return x0_;

  // Rows kept from earlier changes that are back at the base's values have
  // no entry in C: their row of I + C W is the identity's, and their part
  // of the correction 0.
  const auto s = static_cast<Eigen::Index>(rows_.size());
  Eigen::MatrixXd capacitance = Eigen::MatrixXd::Identity(s, s);  // I + C W
  Eigen::VectorXd cx0 = Eigen::VectorXd::Zero(s);                 // C x0
  for (const EntryChange& c : changes) {
    const auto r = static_cast<Eigen::Index>(position(c.row));
    const auto j = static_cast<Eigen::Index>(c.column);
    // Changes in one row add up: 0.5 at column 3 and -0.5 at column 4 give 0.5 * (x0[3] - x0[4]).
    cx0(r) += c.delta * x0_(j);
    for (Eigen::Index k = 0; k < s; ++k)
      capacitance(r, k) += c.delta * columns_[static_cast<std::size_t>(k)](j);
  }
  const Eigen::VectorXd t = capacitance.partialPivLu().solve(cx0);
  Eigen::VectorXd x = x0_;
  for (Eigen::Index k = 0; k < s; ++k) x -= t(k) * columns_[static_cast<std::size_t>(k)];
  return x;
}

}  // namespace amp
