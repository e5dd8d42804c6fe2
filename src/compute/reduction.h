#pragma once
// What every reduction step shares: the reduction modes and which elements
// each lets merge, junction marks, the width and height units of the
// diagram, and the bookkeeping of a new pseudo-component.

#include <string>
#include <string_view>

#include "compute/netlist.h"
#include "model/terminals.h"  // other_terminal, component_of_terminal

namespace amp {

// Reduction modes: who runs the steps, and so which elements may merge.
inline constexpr int kModeMainSolve = 1;   // everything but the power source "电源1"
inline constexpr int kModeResistance = 2;  // everything but the multimeter "多用表1"
inline constexpr int kModeAmmeters = 3;    // only ideal ammeters, galvanometers, pseudo-components
                                           // (and the multimeter when its flag is 1)
inline constexpr int kModeDiagram = 4;     // everything but the pseudo source "拟电源1"

// The element that the mode solves across and never merges or removes
// ("电源1", "多用表1", "拟电源1"); "" for mode 3 and unknown modes.
std::string_view mode_own_element(int mode);

// True in the modes whose steps compute resistances (1 and 2) / diagram units (4).
bool mode_computes_resistance(int mode);
bool mode_computes_units(int mode);

// 1 when the mode lets the element of `terminal` merge, else 0. The
// multimeter flag is read in mode 3 only.
int element_may_merge(std::string_view terminal, int mode, int multimeter_flag = 0);

// 1 when the text holds a junction mark "○", "●" or "◎" anywhere, else 0.
int is_junction_terminal(std::string_view text);
// 1 when some terminal of the net is junction-marked, else 0.
int net_has_junction(const Net& net);

// Width / height units of an element in the diagram: 1.0 for a real element;
// for "拟组件N" or "拟电源N" (a trailing mark is ignored) those of registry
// record N, which must exist.
double pseudo_component_width(std::string_view element_name, const PseudoRegistry& registry);
double pseudo_component_height(std::string_view element_name, const PseudoRegistry& registry);

// b when b exceeds a by more than 1e-7, otherwise a.
double max_with_tolerance(double a, double b);

// Increments the serial counter and returns the new record's name, "拟组件" + counter.
std::string next_pseudo_name(int& counter);

}  // namespace amp
