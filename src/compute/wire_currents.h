#pragma once
// The current in each wire of the nets, from the currents the parts drive
// into their terminals. On a tree of wires it is the one flow that meets
// Kirchhoff's current law at every terminal; where wires close a loop it is
// the flow equal wire resistances would carry, so that no current circles a
// loop of wires by itself.

#include <cstddef>
#include <span>
#include <vector>

namespace amp {

// A wire (or a zero-resistance link) between terminals `a` and `b`, 0-based.
struct WireEnds {
  std::size_t a;
  std::size_t b;
};

// The current in each wire, in amperes from its end a to its end b, for
// terminals that take `injected[t]` amperes from their parts into the wires
// (the part's current leaving it at that terminal; negative where it enters
// the part). A wire from a terminal to itself carries none. Where the
// currents injected into one connected group of wires do not add up to
// nothing, the group's first terminal takes the rest.
std::vector<double> wire_currents(std::span<const WireEnds> wires, std::span<const double> injected);

}  // namespace amp
