#pragma once
// The linear systems of nodal analysis: dense LU with partial pivoting for
// small systems; from kSparseFrom unknowns on, sparse Cholesky where the
// matrix allows it (a network of positive resistances) and sparse LU with
// partial pivoting elsewhere.

#include <cstddef>
#include <memory>
#include <vector>

namespace amp {

// One entry of a square matrix; entries at the same place add up.
struct MatrixEntry {
  std::size_t row;
  std::size_t column;
  double value;
};

// A node at 0 V, with no unknown of its own.
inline constexpr std::size_t kGroundNode = static_cast<std::size_t>(-1);

// Appends the entries of a conductance `g` between the nodes whose unknown
// potentials are `a` and `b`, in Kirchhoff's current law at each; an end at
// kGroundNode has no row and no column.
void add_conductance(std::vector<MatrixEntry>& entries, std::size_t a, std::size_t b, double g);

// Where the sparse factorisation takes over from the dense one (unknowns:
// nodes and branch currents), measured with bench/nodal_bench on ladder and
// mesh systems: a new factorisation, as after a change of wiring, takes
// KLU 16.6 / 20.5 us against dense 11.0 / 12.4 us at 48 unknowns and
// 21.8 / 27.3 against 21.5 / 31.0 at 64 (Release, medians); a slider's
// values, corrected on the kept sparse factors, 1.0 / 1.1 us against the
// dense factorisation's 10.6 / 11.0 at 48 (RelWithDebInfo, fastest of
// three). The slider comes far more often.
inline constexpr std::size_t kSparseFrom = 48;

enum class Factorisation {
  Dense,
  Sparse,    // Cholesky where the matrix is symmetric with a dominant positive diagonal, LU elsewhere
  SparseLU,  // LU always: the rule Sparse's Cholesky is held to
};

// The factorisation solve_linear_system uses for `size` unknowns.
inline Factorisation factorisation_for(std::size_t size) {
  return size < kSparseFrom ? Factorisation::Dense : Factorisation::Sparse;
}

// A system solved again and again as its values change, as a circuit's is
// while its wiring stays: the places of its entries and the last sparse
// factorisation are kept while the entries come at the same places in the
// same order. Values that differ from the last factorised ones in a few
// entries, as after a slider, cost no factorisation: the last one's
// solution is corrected for them, to within 1e-12 of a factorisation's.
// Other values are factorised anew, as a fresh system would be.
class LinearSystem {
 public:
  LinearSystem();
  ~LinearSystem();
  LinearSystem(LinearSystem&&) noexcept;
  LinearSystem& operator=(LinearSystem&&) noexcept;

  // Solves A x = b for the `size` unknowns of x, A given by its entries.
  // False when the factorisation fails, when a value of x is not finite, or
  // when x leaves a residual beyond rounding in some row: a singular or
  // ill-conditioned system, whose x is then of no use.
  bool solve(std::size_t size, const std::vector<MatrixEntry>& entries, const std::vector<double>& b,
             std::vector<double>& x, Factorisation how);
  bool solve(std::size_t size, const std::vector<MatrixEntry>& entries, const std::vector<double>& b,
             std::vector<double>& x) {
    return solve(size, entries, b, x, factorisation_for(size));
  }

  // The sparse numeric factorisations made so far: the first solve's, and
  // one for each new base (see SparseFactors).
  std::size_t sparse_factorisations() const;
  // Those of them made by Cholesky.
  std::size_t cholesky_factorisations() const;

 private:
  class SparseFactors;
  // The sparse factorisation, made at the first sparse solve.
  std::unique_ptr<SparseFactors> sparse_;
};

// The same for a system solved once.
bool solve_linear_system(std::size_t size, const std::vector<MatrixEntry>& entries,
                         const std::vector<double>& b, std::vector<double>& x, Factorisation how);
inline bool solve_linear_system(std::size_t size, const std::vector<MatrixEntry>& entries,
                                const std::vector<double>& b, std::vector<double>& x) {
  return solve_linear_system(size, entries, b, x, factorisation_for(size));
}

}  // namespace amp
