#pragma once
// The general block: what the cycle of passes leaves with more than two
// nodes becomes one more record, whose members are the records and parts
// left (each drawn by its own template or symbol) and whose nodes are the
// nets between them. The block's own drawing is planned in block_layout.h.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "compute/netlist.h"

namespace amp {

// The operator code of the general block's record.
inline constexpr std::string_view kGeneralBlockCode = "※";

// One member: an element left by the passes and the block's nets its ends
// are on (numbered from 1 in the order of the reduced list).
struct BlockMember {
  std::string element;    // "拟组件7", "电阻3", "变阻器1左"
  std::size_t up = 0;     // net of its "∧" end, of "○" for a three-terminal part
  std::size_t down = 0;   // net of its "∨" end, of "●"
  std::size_t third = 0;  // net of "◎"; 0 for a member with two ends
  bool circles = false;   // its ends are marked "○", "●" (and "◎"), not "∧", "∨"
  bool operator==(const BlockMember&) const = default;
};

struct GeneralBlock {
  std::size_t net_count = 0;         // 0: the build made no block
  std::size_t plus = 0;              // the net of the source's "∧" end
  std::size_t minus = 0;             // the net of its "∨" end
  std::vector<BlockMember> members;  // in the order their first end appears
  bool operator==(const GeneralBlock&) const = default;
};

// Reads the block out of a reduced list of more than two nodes. False when
// the list cannot be drawn as a block: a source end missing or both ends on
// one node, or an element that does not join two different nodes.
bool read_general_block(const NetList& reduced, GeneralBlock& block);

// Appends the block's record (code kGeneralBlockCode, one member text per
// member, the size given) and leaves `reduced` as the two nodes that join
// its ends to the source's. Returns the record's name.
std::string append_general_block(NetList& reduced, PseudoRegistry& registry, int& counter,
                                 const GeneralBlock& block, double width_units, double height_units);

}  // namespace amp
