#include "compute/linear_system.h"

#include <klu.h>

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <utility>

#include "compute/low_rank_update.h"

namespace amp {
namespace {

// A residual within this share of the row's terms is rounding.
constexpr double kResidualShare = 1e-9;
// A factorised base's solutions are corrected for changed values
// (LowRankUpdate) while the base's pivots lie within kCorrectableRcond of
// each other (klu_rcond), no entry has changed by more than a factor
// kCorrectableFactor (which also keeps the formula's denominators away from
// 0), and the corrected solution leaves every row's residual within
// kUpdateResidualShare of its terms, as a factorisation's does. Beyond
// these the matrix is, or has become, ill-conditioned enough that a
// correction and a new factorisation differ by more than 1e-12 in some
// potential or current. Measured on square grids of 8 to 71 nodes a side
// with resistances of 1 to 100 Ω and moves of up to nine decades, the two
// differed by up to 2e-11 on bases whose pivots lay 1e-5 apart, by 1.2e-12
// at 4e-4, and by at most 4e-13 within these limits; corrected whatever
// their pivots, ladders of 300 and 1000 rungs of equal resistors differed
// by 1.2e-12 and 6e-12 (the nodal bench's ladder of 1000 rungs has its
// pivots 5e-4 apart, and is factorised). Outside the limits the matrix is
// factorised anew, which gives a fresh factorisation's digits.
constexpr double kCorrectableRcond = 1e-3;
constexpr double kCorrectableFactor = 10.0;
constexpr double kUpdateResidualShare = 1e-14;

Eigen::VectorXd dense_solve(std::size_t size, const std::vector<MatrixEntry>& entries,
                            const Eigen::VectorXd& b) {
  const auto n = static_cast<Eigen::Index>(size);
  Eigen::MatrixXd a = Eigen::MatrixXd::Zero(n, n);
  for (const MatrixEntry& e : entries)
    a(static_cast<Eigen::Index>(e.row), static_cast<Eigen::Index>(e.column)) += e.value;
  return a.partialPivLu().solve(b);
}

// x finite, and every row's residual within `share` of the row's own terms.
bool residual_within(const std::vector<MatrixEntry>& entries, const Eigen::VectorXd& b,
                     const Eigen::VectorXd& x, double share) {
  if (!x.allFinite()) return false;
  Eigen::VectorXd residual = -b;
  Eigen::VectorXd scale = b.cwiseAbs();
  for (const MatrixEntry& e : entries) {
    const double term = e.value * x(static_cast<Eigen::Index>(e.column));
    residual(static_cast<Eigen::Index>(e.row)) += term;
    scale(static_cast<Eigen::Index>(e.row)) += std::fabs(term);
  }
  for (Eigen::Index i = 0; i < residual.size(); ++i)
    if (!(std::fabs(residual(i)) <= share * scale(i))) return false;
  return true;
}

}  // namespace

// The sparse factorisation by KLU (SuiteSparse), made for circuit matrices:
// its symbolic analysis (an approximate minimum degree ordering) depends on
// the places of the entries alone and is kept for as long as they stay.
// Values whose every column's diagonal outweighs the rest of the column (a
// network of positive resistances) take the diagonal as every pivot, as
// partial pivoting would, so a factorisation of such values is redone on its
// kept pivots (klu_refactor), which gives the same digits without searching
// them again; other values are factorised with partial pivoting. Rows are
// not scaled, so that the diagonal is judged on the values themselves, and
// a circuit's connected matrix is one block, so no block triangular form is
// sought. bench/nodal_bench compares it with Eigen's SparseLU
// (PERFORMANCE.md).
//
// A factorisation is kept as the base of the solves that follow: values
// that differ from the base's in a few rows, as after a slider, are solved
// by correcting the base's solution (LowRankUpdate) with no factorisation;
// more changed rows, a change beyond the limits above, or a new wiring make
// the present values the new base.
class LinearSystem::SparseFactors {
 public:
  SparseFactors() {
    klu_defaults(&common_);
    common_.btf = 0;
    common_.scale = 0;
  }
  ~SparseFactors() {
    free_numeric();
    if (symbolic_ != nullptr) klu_free_symbolic(&symbolic_, &common_);
  }
  SparseFactors(const SparseFactors&) = delete;
  SparseFactors& operator=(const SparseFactors&) = delete;

  // Empty when the factorisation fails, or when x is not finite or leaves a
  // residual beyond rounding.
  std::optional<Eigen::VectorXd> solve(std::size_t size, const std::vector<MatrixEntry>& entries,
                                       const Eigen::VectorXd& b) {
    if (!same_places(size, entries)) analyse(size, entries);
    if (symbolic_ == nullptr) return std::nullopt;
    std::fill(values_.begin(), values_.end(), 0.0);
    for (std::size_t k = 0; k < entries.size(); ++k) values_[slot_[k]] += entries[k].value;
    if (numeric_ != nullptr && correctable_ && changes_from_base()) {
      const std::optional<Eigen::VectorXd> x = update_.solve(changes_, b, [&](Eigen::VectorXd& v) {
        return klu_solve(symbolic_, numeric_, static_cast<int>(size), 1, v.data(), &common_) != 0;
      });
      if (x && residual_within(entries, b, *x, kUpdateResidualShare)) return x;
    }
    std::optional<Eigen::VectorXd> x = factorise(b);
    if (!x || !residual_within(entries, b, *x, kResidualShare)) return std::nullopt;
    return x;
  }

  std::size_t factorisations() const { return factorisations_; }

 private:
  // A new base: the present values factorised, and b solved with them.
  std::optional<Eigen::VectorXd> factorise(const Eigen::VectorXd& b) {
    const bool dominant = diagonally_dominant();
    const bool refactored =
        numeric_ != nullptr && diagonal_pivots_ && dominant &&
        klu_refactor(column_start_.data(), row_.data(), values_.data(), symbolic_, numeric_, &common_) != 0;
    if (!refactored) {
      free_numeric();
      numeric_ = klu_factor(column_start_.data(), row_.data(), values_.data(), symbolic_, &common_);
    }
    diagonal_pivots_ = dominant;
    if (numeric_ == nullptr) return std::nullopt;
    ++factorisations_;
    correctable_ = klu_rcond(symbolic_, numeric_, &common_) != 0 && common_.rcond >= kCorrectableRcond;
    Eigen::VectorXd x = b;
    if (klu_solve(symbolic_, numeric_, static_cast<int>(size_), 1, x.data(), &common_) == 0) {
      free_numeric();
      return std::nullopt;
    }
    if (correctable_) {
      base_values_ = values_;
      update_.rebase(b, x);
    }
    return x;
  }

  // changes_: the entries whose values differ from the base's. False when
  // they are more than the rows a correction takes can hold: a changed
  // resistance changes two entries in each of its nets' rows.
  bool changes_from_base() {
    changes_.clear();
    for (std::size_t j = 0; j < size_; ++j)
      for (int p = column_start_[j]; p < column_start_[j + 1]; ++p)
        if (values_[p] != base_values_[p]) {
          if (!(std::fabs(values_[p]) <= kCorrectableFactor * std::fabs(base_values_[p]) &&
                std::fabs(base_values_[p]) <= kCorrectableFactor * std::fabs(values_[p])))
            return false;
          changes_.push_back({static_cast<std::size_t>(row_[p]), j, values_[p] - base_values_[p]});
          if (changes_.size() > 3 * LowRankUpdate::kMaxRows) return false;
        }
    return true;
  }

  struct Place {
    std::size_t row;
    std::size_t column;
    auto operator<=>(const Place&) const = default;
  };

  bool same_places(std::size_t size, const std::vector<MatrixEntry>& entries) const {
    return size == size_ && std::equal(entries.begin(), entries.end(), places_.begin(), places_.end(),
                                       [](const MatrixEntry& e, const Place& p) {
                                         return e.row == p.row && e.column == p.column;
                                       });
  }

  // The matrix's compressed columns for the places of `entries`, each
  // entry's slot among them, and the symbolic analysis of that pattern.
  void analyse(std::size_t size, const std::vector<MatrixEntry>& entries) {
    size_ = size;
    places_.clear();
    for (const MatrixEntry& e : entries) places_.push_back({e.row, e.column});
    // Column by column (counted into place), each column's rows ascending:
    // a circuit's column holds a few entries.
    std::vector<std::size_t> order(entries.size());
    std::vector<std::size_t> next(size + 1, 0);
    for (const Place& p : places_) ++next[p.column + 1];
    std::partial_sum(next.begin(), next.end(), next.begin());
    for (std::size_t k = 0; k < places_.size(); ++k) order[next[places_[k].column]++] = k;
    const auto row_of = [&](std::size_t k) { return places_[k].row; };
    for (std::size_t start = 0, j = 0; j < size; start = next[j++])
      std::sort(order.begin() + static_cast<std::ptrdiff_t>(start),
                order.begin() + static_cast<std::ptrdiff_t>(next[j]),
                [&](std::size_t a, std::size_t b) { return row_of(a) < row_of(b); });
    column_start_.assign(size + 1, 0);
    row_.clear();
    slot_.resize(entries.size());
    for (std::size_t k = 0; k < order.size(); ++k) {
      const Place& p = places_[order[k]];
      if (k == 0 || p != places_[order[k - 1]]) {
        row_.push_back(static_cast<int>(p.row));
        ++column_start_[p.column + 1];
      }
      slot_[order[k]] = row_.size() - 1;
    }
    std::partial_sum(column_start_.begin(), column_start_.end(), column_start_.begin());
    values_.resize(row_.size());
    free_numeric();
    if (symbolic_ != nullptr) klu_free_symbolic(&symbolic_, &common_);
    symbolic_ = klu_analyze(static_cast<int>(size), column_start_.data(), row_.data(), &common_);
  }

  // Every column's diagonal not 0 and at least the sum of the magnitudes of
  // its other entries, within rounding (a node joined to no ground has them
  // equal): elimination then keeps it so in what remains, and partial
  // pivoting, which takes the diagonal down to a thousandth of the column's
  // largest entry, keeps to it.
  bool diagonally_dominant() const {
    for (std::size_t j = 0; j < size_; ++j) {
      double diagonal = 0.0, others = 0.0;
      for (int p = column_start_[j]; p < column_start_[j + 1]; ++p)
        (static_cast<std::size_t>(row_[p]) == j ? diagonal : others) += std::fabs(values_[p]);
      if (!(diagonal > 0.0 && diagonal >= others * (1.0 - kResidualShare))) return false;
    }
    return true;
  }

  void free_numeric() {
    if (numeric_ != nullptr) klu_free_numeric(&numeric_, &common_);
  }

  std::size_t size_ = 0;
  std::vector<Place> places_;      // of the entries, in their order
  std::vector<std::size_t> slot_;  // of each entry among the values
  std::vector<int> column_start_;  // compressed columns: column j's rows from row_[column_start_[j]]
  std::vector<int> row_;
  std::vector<double> values_;
  std::vector<double> base_values_;  // the values numeric_ factorises
  std::vector<EntryChange> changes_;
  LowRankUpdate update_;  // corrects numeric_'s solutions for changes_
  klu_common common_;
  klu_symbolic* symbolic_ = nullptr;
  klu_numeric* numeric_ = nullptr;
  bool diagonal_pivots_ = false;  // numeric_ pivots on the diagonal
  std::size_t factorisations_ = 0;
  bool correctable_ = false;  // numeric_'s pivots keep corrections close to a factorisation's digits
};

LinearSystem::LinearSystem() = default;
LinearSystem::~LinearSystem() = default;
LinearSystem::LinearSystem(LinearSystem&&) noexcept = default;
LinearSystem& LinearSystem::operator=(LinearSystem&&) noexcept = default;

std::size_t LinearSystem::sparse_factorisations() const { return sparse_ ? sparse_->factorisations() : 0; }

bool LinearSystem::solve(std::size_t size, const std::vector<MatrixEntry>& entries,
                         const std::vector<double>& b, std::vector<double>& x, Factorisation how) {
  x.assign(size, 0.0);
  if (size == 0) return true;
  const Eigen::VectorXd rhs = Eigen::Map<const Eigen::VectorXd>(b.data(), static_cast<Eigen::Index>(size));
  std::optional<Eigen::VectorXd> solution;
  if (how == Factorisation::Dense) {
    solution = dense_solve(size, entries, rhs);
    if (!residual_within(entries, rhs, *solution, kResidualShare)) return false;
  } else {
    if (!sparse_) sparse_ = std::make_unique<SparseFactors>();
    solution = sparse_->solve(size, entries, rhs);  // checked there
    if (!solution) return false;
  }
  std::copy(solution->begin(), solution->end(), x.begin());
  return true;
}

void add_conductance(std::vector<MatrixEntry>& entries, std::size_t a, std::size_t b, double g) {
  const auto add = [&](std::size_t row, std::size_t column, double value) {
    if (row != kGroundNode && column != kGroundNode) entries.push_back({row, column, value});
  };
  add(a, a, g);
  add(b, b, g);
  add(a, b, -g);
  add(b, a, -g);
}

bool solve_linear_system(std::size_t size, const std::vector<MatrixEntry>& entries,
                         const std::vector<double>& b, std::vector<double>& x, Factorisation how) {
  return LinearSystem().solve(size, entries, b, x, how);
}

}  // namespace amp
