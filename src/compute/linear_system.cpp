#include "compute/linear_system.h"

#include <amd.h>
#include <klu.h>
extern "C" {
#include <ldl.h>  // declares no C linkage of its own
}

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
// each other (the smallest over the largest), no entry has changed by more than a factor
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

// The factorisation A = L D Lᵀ of a symmetric matrix whose pivots need no
// search (SuiteSparse's LDL, up-looking, on an approximate minimum degree
// ordering as KLU's, AMD): the matrix of a network of positive resistances
// is one. The ordering and the places of L depend on the places of A's
// entries alone (the symbolic analysis). It does half the arithmetic of an
// LU factorisation and searches no pivots (PERFORMANCE.md).
//
// The analysis orders the pattern by amd_order and keeps the upper triangle
// of P A Pᵀ, which is all LDL reads: each factorisation walks it in order
// instead of A's columns through the permutation. Each column keeps the
// order of A's, so the arithmetic, and the digits, are LDL's on A and P.
class Cholesky {
 public:
  // The analysis of the symmetric pattern given by compressed columns that
  // hold both triangles, each column's rows ascending and its diagonal
  // among them; false when AMD cannot order it.
  bool analyse(std::size_t size, const std::vector<int>& column_start, const std::vector<int>& row) {
    const int n = static_cast<int>(size);
    order_.resize(size);
    inverse_.resize(size);
    if (amd_order(n, column_start.data(), row.data(), order_.data(), nullptr, nullptr) != AMD_OK) return false;
    for (int k = 0; k < n; ++k) inverse_[order_[k]] = k;
    // Column k of P A Pᵀ is column order_[k] of A, its rows renumbered;
    // those below the diagonal are left out.
    upper_start_.resize(size + 1);
    const int others = column_start[size] - n;
    const auto upper = static_cast<std::size_t>(n + others / 2);  // the pattern being symmetric
    upper_row_.resize(upper);
    upper_slot_.resize(upper);
    upper_value_.resize(upper);
    for (int k = 0, q = 0; k < n; ++k) {
      upper_start_[k] = q;
      const int j = order_[k];
      for (int p = column_start[j]; p < column_start[j + 1]; ++p)
        if (const int i = inverse_[row[p]]; i <= k) {
          upper_row_[q] = i;
          upper_slot_[q++] = p;
        }
    }
    upper_start_[size] = static_cast<int>(upper);
    column_start_.resize(size + 1);
    parent_.resize(size);
    count_.resize(size);
    flag_.resize(size);
    ldl_symbolic(n, upper_start_.data(), upper_row_.data(), column_start_.data(), parent_.data(),
                 count_.data(), flag_.data(), nullptr, nullptr);
    row_.resize(static_cast<std::size_t>(column_start_[size]));
    value_.resize(row_.size());
    pivot_.resize(size);
    work_.resize(size);
    pattern_.resize(size);
    return true;
  }

  // Factorises `values`, A's at the analysed places; false when a pivot is
  // not positive.
  bool factorise(const std::vector<double>& values) {
    const int n = static_cast<int>(pivot_.size());
    for (std::size_t q = 0; q < upper_slot_.size(); ++q) upper_value_[q] = values[upper_slot_[q]];
    return ldl_numeric(n, upper_start_.data(), upper_row_.data(), upper_value_.data(), column_start_.data(),
                       parent_.data(), count_.data(), row_.data(), value_.data(), pivot_.data(), work_.data(),
                       pattern_.data(), flag_.data(), nullptr, nullptr) == n &&
           std::all_of(pivot_.begin(), pivot_.end(), [](double d) { return d > 0.0; });
  }

  // Overwrites v with A⁻¹ v.
  void solve(Eigen::VectorXd& v) {
    const int n = static_cast<int>(pivot_.size());
    ldl_perm(n, work_.data(), v.data(), order_.data());
    ldl_lsolve(n, work_.data(), column_start_.data(), row_.data(), value_.data());
    ldl_dsolve(n, work_.data(), pivot_.data());
    ldl_ltsolve(n, work_.data(), column_start_.data(), row_.data(), value_.data());
    ldl_permt(n, v.data(), work_.data(), order_.data());
  }

  // The smallest pivot over the largest, as klu_rcond gives for an LU
  // factorisation whose pivots are the diagonal: the same numbers.
  double rcond() const {
    const auto [smallest, largest] = std::minmax_element(pivot_.begin(), pivot_.end());
    return *smallest / *largest;
  }

 private:
  std::vector<int> order_, inverse_;  // the ordering P: row k of P A Pᵀ is row order_[k] of A
  std::vector<int> upper_start_, upper_row_;  // P A Pᵀ's upper triangle, by columns
  std::vector<int> upper_slot_;  // the slot of each of its entries among A's values
  std::vector<double> upper_value_;
  std::vector<int> column_start_;    // L's compressed columns
  std::vector<int> parent_, count_;  // the elimination tree, each column's entries
  std::vector<int> row_;
  std::vector<double> value_;
  std::vector<double> pivot_;  // D
  std::vector<double> work_;
  std::vector<int> pattern_, flag_;  // work arrays
};

}  // namespace

// A symmetric matrix whose every column's diagonal outweighs the rest of the
// column (a network of positive resistances) is factorised by Cholesky: it
// takes the diagonal as every pivot, as partial pivoting would. Other values,
// or values Cholesky fails on, go to the LU factorisation of KLU
// (SuiteSparse), made for circuit matrices, with partial pivoting. Either
// one's symbolic analysis (the ordering and the places of the factors)
// depends on the places of the entries alone; each factorisation makes its
// own, so it gives the same digits whatever was solved before. KLU scales
// each row by its largest entry before it pivots: unscaled, the row of a
// node joined only by large resistances, beside rows of conductances many
// decades larger, would come out with a residual of 1e-5 of its own terms,
// and a network of resistances over 15 decades with a branch of no
// resistance be given up as singular. A circuit's connected matrix is one
// block, so no block triangular form is sought. bench/nodal_bench compares
// them with Eigen's SparseLU (PERFORMANCE.md).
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
    common_.scale = 2;  // each row by its largest magnitude
  }
  ~SparseFactors() { forget(); }
  SparseFactors(const SparseFactors&) = delete;
  SparseFactors& operator=(const SparseFactors&) = delete;

  // Nothing analysed or factorised.
  void forget() {
    size_ = 0;
    places_.clear();
    base_ = Base::None;
    free_numeric();
    free_symbolic();
    factorisations_ = cholesky_factorisations_ = 0;
  }

  // Whether Cholesky may take a matrix; a change forgets the analysis.
  void allow_cholesky(bool allowed) {
    if (allowed != cholesky_allowed_) forget();
    cholesky_allowed_ = allowed;
  }

  // Empty when the factorisation fails, or when x is not finite or leaves a
  // residual beyond rounding.
  std::optional<Eigen::VectorXd> solve(std::size_t size, const std::vector<MatrixEntry>& entries,
                                       const Eigen::VectorXd& b) {
    if (!same_places(size, entries)) compress(size, entries);
    std::fill(values_.begin(), values_.end(), 0.0);
    for (std::size_t k = 0; k < entries.size(); ++k) values_[slot_[k]] += entries[k].value;
    if (base_ != Base::None && correctable_ && changes_from_base()) {
      const std::optional<Eigen::VectorXd> x =
          update_.solve(changes_, b, [&](Eigen::VectorXd& v) { return base_solve(v); });
      if (x && residual_within(entries, b, *x, kUpdateResidualShare)) return x;
    }
    std::optional<Eigen::VectorXd> x;
    if (symmetric_places_ && symmetric_positive_diagonal()) {
      x = factorise(b, Base::Cholesky);
      if (x && residual_within(entries, b, *x, kResidualShare)) return x;
    }
    x = factorise(b, Base::LU);
    if (!x || !residual_within(entries, b, *x, kResidualShare)) return std::nullopt;
    return x;
  }

  std::size_t factorisations() const { return factorisations_; }
  std::size_t cholesky_factorisations() const { return cholesky_factorisations_; }

 private:
  enum class Base { None, Cholesky, LU };

  // A new base: the present values analysed and factorised by `how`, and b
  // solved with them.
  std::optional<Eigen::VectorXd> factorise(const Eigen::VectorXd& b, Base how) {
    base_ = Base::None;
    free_numeric();
    free_symbolic();
    if (how == Base::Cholesky) {
      if (!cholesky_.analyse(size_, column_start_, row_) || !cholesky_.factorise(values_))
        return std::nullopt;
      ++cholesky_factorisations_;
    } else {
      symbolic_ = klu_analyze(static_cast<int>(size_), column_start_.data(), row_.data(), &common_);
      if (symbolic_ != nullptr)
        numeric_ = klu_factor(column_start_.data(), row_.data(), values_.data(), symbolic_, &common_);
      if (numeric_ == nullptr) return std::nullopt;
    }
    base_ = how;
    ++factorisations_;
    correctable_ = rcond() >= kCorrectableRcond;
    Eigen::VectorXd x = b;
    if (!base_solve(x)) {
      base_ = Base::None;
      return std::nullopt;
    }
    if (correctable_) {
      base_values_ = values_;
      update_.rebase(b, x);
    }
    return x;
  }

  // Overwrites v with the base's A⁻¹ v; false when that fails.
  bool base_solve(Eigen::VectorXd& v) {
    if (base_ == Base::Cholesky) {
      cholesky_.solve(v);
      return true;
    }
    return klu_solve(symbolic_, numeric_, static_cast<int>(size_), 1, v.data(), &common_) != 0;
  }

  // The base's smallest pivot over its largest, 0 when unknown.
  double rcond() {
    if (base_ == Base::Cholesky) return cholesky_.rcond();
    return klu_rcond(symbolic_, numeric_, &common_) != 0 ? common_.rcond : 0.0;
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
    int row;
    int column;
    auto operator<=>(const Place&) const = default;
  };

  bool same_places(std::size_t size, const std::vector<MatrixEntry>& entries) const {
    return size == size_ && std::equal(entries.begin(), entries.end(), places_.begin(), places_.end(),
                                       [](const MatrixEntry& e, const Place& p) {
                                         return e.row == static_cast<std::size_t>(p.row) &&
                                                e.column == static_cast<std::size_t>(p.column);
                                       });
  }

  // The matrix's compressed columns for the places of `entries`, each
  // entry's slot among them, and, for a symmetric pattern with every
  // diagonal entry, each slot's mirror.
  void compress(std::size_t size, const std::vector<MatrixEntry>& entries) {
    size_ = size;
    const std::size_t count = entries.size();
    places_.resize(count);
    std::transform(entries.begin(), entries.end(), places_.begin(), [](const MatrixEntry& e) {
      return Place{static_cast<int>(e.row), static_cast<int>(e.column)};
    });
    // Column by column, each column's rows ascending, entries at one place
    // in their order: counted into place by row, then by column.
    const auto count_by = [&](auto key) {  // next_[v]: where the entries of key v start
      next_.assign(size + 1, 0);
      for (const Place& p : places_) ++next_[key(p) + 1];
      std::partial_sum(next_.begin(), next_.end(), next_.begin());
    };
    by_row_.resize(count);
    order_.resize(count);
    count_by([](const Place& p) { return p.row; });
    for (int k = 0; k < static_cast<int>(count); ++k) by_row_[next_[places_[k].row]++] = k;
    count_by([](const Place& p) { return p.column; });
    for (const int k : by_row_) order_[next_[places_[k].column]++] = k;
    // Each place once.
    column_start_.assign(size + 1, 0);
    row_.resize(count);
    slot_.resize(count);
    int slots = 0;
    for (std::size_t q = 0; q < count; ++q) {
      const Place& p = places_[order_[q]];
      if (q == 0 || p != places_[order_[q - 1]]) {
        row_[slots++] = p.row;
        ++column_start_[p.column + 1];
      }
      slot_[order_[q]] = slots - 1;
    }
    row_.resize(static_cast<std::size_t>(slots));
    std::partial_sum(column_start_.begin(), column_start_.end(), column_start_.begin());
    values_.resize(row_.size());
    base_ = Base::None;
    free_numeric();
    free_symbolic();
    symmetric_places_ = cholesky_allowed_ && find_mirrors();
  }

  // mirror_: the slot of each slot's (column, row). False when some place's
  // mirror or some diagonal entry is missing. Columns taken in order meet
  // the entries of each row in order, the mirrors of one column's entries.
  bool find_mirrors() {
    mirror_.resize(row_.size());
    std::vector<int> met(column_start_.begin(), column_start_.end() - 1);
    for (std::size_t j = 0; j < size_; ++j) {
      bool diagonal = false;
      for (int p = column_start_[j]; p < column_start_[j + 1]; ++p) {
        const auto i = static_cast<std::size_t>(row_[p]);
        int& q = met[i];
        if (q == column_start_[i + 1] || static_cast<std::size_t>(row_[q]) != j) return false;
        mirror_[p] = q++;
        diagonal = diagonal || i == j;
      }
      if (!diagonal) return false;
    }
    return true;
  }

  // Every entry equal to its mirror, and every column's diagonal not 0 and
  // at least the sum of the magnitudes of its other entries, within
  // rounding (a node joined to no ground has them equal): elimination then
  // keeps it so in what remains, so the diagonal makes every pivot, and
  // the pivots are positive.
  bool symmetric_positive_diagonal() const {
    for (std::size_t j = 0; j < size_; ++j) {
      double diagonal = 0.0, others = 0.0;
      for (int p = column_start_[j]; p < column_start_[j + 1]; ++p) {
        if (values_[p] != values_[mirror_[p]]) return false;
        if (static_cast<std::size_t>(row_[p]) == j)
          diagonal = values_[p];
        else
          others += std::fabs(values_[p]);
      }
      if (!(diagonal > 0.0 && diagonal >= others * (1.0 - kResidualShare))) return false;
    }
    return true;
  }

  void free_numeric() {
    if (numeric_ != nullptr) klu_free_numeric(&numeric_, &common_);
  }
  void free_symbolic() {
    if (symbolic_ != nullptr) klu_free_symbolic(&symbolic_, &common_);
  }

  bool cholesky_allowed_ = false;
  std::size_t size_ = 0;
  std::vector<Place> places_;               // of the entries, in their order
  std::vector<int> slot_;                   // of each entry among the values
  std::vector<int> order_, by_row_, next_;  // compress()'s work arrays
  std::vector<int> column_start_;           // compressed columns: column j's rows from row_[column_start_[j]]
  std::vector<int> row_;
  std::vector<int> mirror_;  // of each slot, where the places are symmetric
  std::vector<double> values_;
  std::vector<double> base_values_;  // the values the base factorises
  std::vector<EntryChange> changes_;
  LowRankUpdate update_;  // corrects the base's solutions for changes_
  Cholesky cholesky_;
  bool symmetric_places_ = false;  // Cholesky allowed, and every place has its mirror and diagonal
  klu_common common_;
  klu_symbolic* symbolic_ = nullptr;  // the analysis of an LU base
  klu_numeric* numeric_ = nullptr;
  Base base_ = Base::None;  // the factorisation kept
  std::size_t factorisations_ = 0;
  std::size_t cholesky_factorisations_ = 0;
  bool correctable_ = false;  // the base's pivots keep corrections close to a factorisation's digits
};

LinearSystem::LinearSystem() = default;
LinearSystem::~LinearSystem() = default;
LinearSystem::LinearSystem(LinearSystem&&) noexcept = default;
LinearSystem& LinearSystem::operator=(LinearSystem&&) noexcept = default;

std::size_t LinearSystem::sparse_factorisations() const { return sparse_ ? sparse_->factorisations() : 0; }
std::size_t LinearSystem::cholesky_factorisations() const {
  return sparse_ ? sparse_->cholesky_factorisations() : 0;
}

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
    SparseFactors& sparse = *sparse_;
    sparse.allow_cholesky(how == Factorisation::Sparse);
    solution = sparse.solve(size, entries, rhs);  // checked there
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
