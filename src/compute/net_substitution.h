#pragma once
// Rewriting nets: renaming or dropping terminal texts, and taking elements
// that conduct nothing out of the nets before a solve.

#include <cstdint>
#include <string_view>
#include <vector>

#include "compute/component_table.h"
#include "compute/netlist.h"
#include "compute/reduction_mode.h"
#include "model/records.h"

namespace amp {

// Rebuilds `net` in order: a text equal to old1 becomes new1; otherwise the
// first later pair with a non-empty old text equal to it decides; a pair
// whose new text is "" drops the text; any other text stays. The net keeps
// its place even when it ends up empty.
void substitute_in_nets(Net& net, std::string_view old1, std::string_view new1, std::string_view old2 = {},
                        std::string_view new2 = {}, std::string_view old3 = {}, std::string_view new3 = {},
                        std::string_view old4 = {}, std::string_view new4 = {}, std::string_view old5 = {},
                        std::string_view new5 = {});

// substitute_in_nets on every net of the list, in order.
void substitute_in_all_nets(NetList& nets, std::string_view old1, std::string_view new1,
                            std::string_view old2 = {}, std::string_view new2 = {},
                            std::string_view old3 = {}, std::string_view new3 = {},
                            std::string_view old4 = {}, std::string_view new4 = {},
                            std::string_view old5 = {}, std::string_view new5 = {});

// Sets `parts` to what of each component conducts no current in its present
// state, in component order: the whole two-terminal element, and each half
// of a double-throw switch.
inline constexpr std::uint8_t kOpenWhole = 1;
inline constexpr std::uint8_t kOpenLeftHalf = 2;
inline constexpr std::uint8_t kOpenRightHalf = 4;
void open_parts(ReductionMode mode, const ComponentTable& components, std::vector<std::uint8_t>& parts);

// Drops the terminal texts of every component that conducts no current in
// its present state (open switch, burnt lamp, ideal voltmeter, blocking
// diode, the open halves of a double-throw switch, the multimeter on a range
// that does not take part in `mode`: the main solve, the resistance or the ammeters).
void remove_open_elements(ReductionMode mode, const ComponentTable& components, NetList& nets);
// The terminal texts of the open parts worked out by open_parts, each once
// or more.
std::vector<std::string> open_texts(const std::vector<std::uint8_t>& parts,
                                    const OneBased<ComponentRecord>& components);

}  // namespace amp
