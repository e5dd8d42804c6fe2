#include "compute/bridge_formula.h"

#include <array>

#include "compute/net_forest.h"
#include "model/numbers.h"

namespace amp {

namespace {

// Nodes of the bridge and the two nodes each element joins, from the end on
// the side of H.
enum Node { kH = 0, kM1 = 1, kM2 = 2, kL = 3 };
constexpr std::array<std::array<int, 2>, 5> kEnds = {
    {{kH, kM1}, {kM1, kL}, {kM1, kM2}, {kH, kM2}, {kM2, kL}}};

struct BridgeResult {
  double resistance = 0.0;
  std::array<double, 5> voltages{};
};

// The limit of the closed form when elements of 1e-7 Ω or less make it
// undefined: such elements join their nodes into one, and the at most two
// remaining middle potentials follow from the node equations.
BridgeResult solve_with_shorts(const std::array<double, 5>& r, double voltage) {
  NetForest nodes;
  nodes.reset(4);
  const auto root = [&](int n) { return nodes.root(n); };
  for (std::size_t k = 0; k < r.size(); ++k)
    if (approx_zero(r[k])) nodes.join(kEnds[k][0], kEnds[k][1]);

  BridgeResult result;
  if (root(kH) == root(kL)) return result;  // a short from H to L

  // Unknown potentials (per group) of the middle nodes, with H at 1 V and L at 0 V.
  std::array<int, 4> unknown{-1, -1, -1, -1};
  std::array<int, 2> unknown_group{};
  int unknowns = 0;
  for (int n : {kM1, kM2}) {
    const int g = root(n);
    if (g != root(kH) && g != root(kL) && unknown[g] < 0) {
      unknown_group[unknowns] = g;
      unknown[g] = unknowns++;
    }
  }
  double m[2][2] = {{0, 0}, {0, 0}};
  double rhs[2] = {0, 0};
  const auto known = [&](int g) { return g == root(kH) ? 1.0 : 0.0; };
  for (std::size_t k = 0; k < r.size(); ++k) {
    const int p = root(kEnds[k][0]);
    const int q = root(kEnds[k][1]);
    if (p == q) continue;
    const double g = 1.0 / r[k];
    for (auto [x, y] : {std::pair{p, q}, std::pair{q, p}}) {
      if (unknown[x] < 0) continue;
      m[unknown[x]][unknown[x]] += g;
      if (unknown[y] >= 0)
        m[unknown[x]][unknown[y]] -= g;
      else
        rhs[unknown[x]] += g * known(y);
    }
  }
  std::array<double, 4> potential{};
  for (int g = 0; g < 4; ++g) potential[g] = known(g);
  if (unknowns == 1 && m[0][0] > 0) {
    potential[unknown_group[0]] = rhs[0] / m[0][0];
  } else if (unknowns == 2) {
    const double det = m[0][0] * m[1][1] - m[0][1] * m[1][0];
    if (det > 0) {
      potential[unknown_group[0]] = (rhs[0] * m[1][1] - m[0][1] * rhs[1]) / det;
      potential[unknown_group[1]] = (m[0][0] * rhs[1] - m[1][0] * rhs[0]) / det;
    }
  }
  // Current leaving H's group per volt: the bridge's conductance.
  double conductance = 0.0;
  for (std::size_t k = 0; k < r.size(); ++k) {
    const int p = root(kEnds[k][0]);
    const int q = root(kEnds[k][1]);
    if (p == q) continue;
    if (p == root(kH)) conductance += (1.0 - potential[q]) / r[k];
    if (q == root(kH)) conductance += (1.0 - potential[p]) / r[k];
  }
  result.resistance = conductance > 0 ? 1.0 / conductance : kInfiniteValue;
  for (std::size_t k = 0; k < r.size(); ++k)
    result.voltages[k] = voltage * (potential[root(kEnds[k][0])] - potential[root(kEnds[k][1])]);
  return result;
}

}  // namespace

double bridge_resistance(double a, double b, double c, double d, double e, double voltage, double& ua,
                         double& ub, double& uc, double& ud, double& ue) {
  const double f = voltage;
  const double k1 = d * d * (a * b + a * e + a * c + b * e + b * c) +
                    e * e * (a * b + a * d + a * c + b * d + b * c) +
                    2 * (a * b * d * e + b * c * d * e + a * c * d * e);
  const double k2 = a * a * (d * e + b * d + c * d + b * e + c * e) +
                    b * b * (d * e + a * d + c * d + a * e + c * e) +
                    2 * (a * b * d * e + a * b * c * e + a * b * c * d);
  BridgeResult result;
  if (k1 > kTolerance && k2 > kTolerance) {
    const double na = d * d * (b + c + e) + e * e * (c + d) + 2 * c * d * e + b * d * e;
    const double nb = e * e * (a + c + d) + d * d * (c + e) + 2 * c * d * e + a * d * e;
    const double nd = a * a * (b + c + e) + b * b * (a + c) + 2 * a * b * c + a * b * e;
    const double ne = b * b * (a + c + d) + a * a * (b + c) + 2 * a * b * c + a * b * d;
    const double ia = f * na / k1;
    const double ib = f * nb / k1;
    const double id = f * nd / k2;
    const double ie = f * ne / k2;
    const double conductance = na / k1 + nd / k2;
    result.resistance = conductance > 0 ? 1.0 / conductance : kInfiniteValue;
    result.voltages = {a * ia, b * ib, c * (ia - ib), d * id, e * ie};
  } else {
    result = solve_with_shorts({a, b, c, d, e}, f);
  }
  ua = result.voltages[0];
  ub = result.voltages[1];
  uc = result.voltages[2];
  ud = result.voltages[3];
  ue = result.voltages[4];
  return result.resistance;
}

}  // namespace amp
