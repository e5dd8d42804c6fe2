#include "compute/linear_system.h"

#include <Eigen/Dense>
#include <Eigen/Sparse>
#include <Eigen/SparseLU>
#include <algorithm>
#include <cmath>
#include <optional>

namespace amp {
namespace {

// A residual within this share of the row's terms is rounding.
constexpr double kResidualShare = 1e-9;

Eigen::VectorXd dense_solve(std::size_t size, const std::vector<MatrixEntry>& entries,
                            const Eigen::VectorXd& b) {
  const auto n = static_cast<Eigen::Index>(size);
  Eigen::MatrixXd a = Eigen::MatrixXd::Zero(n, n);
  for (const MatrixEntry& e : entries)
    a(static_cast<Eigen::Index>(e.row), static_cast<Eigen::Index>(e.column)) += e.value;
  return a.partialPivLu().solve(b);
}

// Empty when the factorisation fails.
std::optional<Eigen::VectorXd> sparse_solve(std::size_t size, const std::vector<MatrixEntry>& entries,
                                            const Eigen::VectorXd& b) {
  const auto n = static_cast<Eigen::Index>(size);
  std::vector<Eigen::Triplet<double>> triplets;
  triplets.reserve(entries.size());
  for (const MatrixEntry& e : entries)
    triplets.emplace_back(static_cast<Eigen::Index>(e.row), static_cast<Eigen::Index>(e.column), e.value);
  Eigen::SparseMatrix<double> a(n, n);
  a.setFromTriplets(triplets.begin(), triplets.end());
  a.makeCompressed();
  Eigen::SparseLU<Eigen::SparseMatrix<double>, Eigen::COLAMDOrdering<int>> lu;
  lu.compute(a);
  if (lu.info() != Eigen::Success) return std::nullopt;
  Eigen::VectorXd x = lu.solve(b);
  if (lu.info() != Eigen::Success) return std::nullopt;
  return x;
}

// Every row's residual within rounding of the row's own terms.
bool residual_is_rounding(const std::vector<MatrixEntry>& entries, const Eigen::VectorXd& b,
                          const Eigen::VectorXd& x) {
  Eigen::VectorXd residual = -b;
  Eigen::VectorXd scale = b.cwiseAbs();
  for (const MatrixEntry& e : entries) {
    const double term = e.value * x(static_cast<Eigen::Index>(e.column));
    residual(static_cast<Eigen::Index>(e.row)) += term;
    scale(static_cast<Eigen::Index>(e.row)) += std::fabs(term);
  }
  for (Eigen::Index i = 0; i < residual.size(); ++i)
    if (!(std::fabs(residual(i)) <= kResidualShare * scale(i))) return false;
  return true;
}

}  // namespace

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
  x.assign(size, 0.0);
  if (size == 0) return true;
  const Eigen::VectorXd rhs = Eigen::Map<const Eigen::VectorXd>(b.data(), static_cast<Eigen::Index>(size));
  const std::optional<Eigen::VectorXd> solution =
      how == Factorisation::Dense ? dense_solve(size, entries, rhs) : sparse_solve(size, entries, rhs);
  if (!solution || !solution->allFinite() || !residual_is_rounding(entries, rhs, *solution)) return false;
  std::copy(solution->begin(), solution->end(), x.begin());
  return true;
}

}  // namespace amp
