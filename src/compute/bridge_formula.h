#pragma once
// Closed-form solution of a bridge of five resistances: a from the outer node
// H to the middle node M1, b from M1 to the outer node L, the cross element c
// from M1 to the middle node M2, d from H to M2, e from M2 to L.

namespace amp {

// Returns the equivalent resistance between H and L; with `voltage` = V(H) −
// V(L), sets the voltage across each element, measured from its end on the
// side of H (for c: V(M1) − V(M2)). Elements of 1e-7 Ω or less count as
// shorts; an H–L short gives 0 Ω and zero voltages. Never NaN.
double bridge_resistance(double a, double b, double c, double d, double e, double voltage, double& ua,
                         double& ub, double& uc, double& ud, double& ue);

}  // namespace amp
