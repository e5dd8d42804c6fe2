/*
 * Turns the reduced node list into one more registry record. Reading sorts each text by element
 * and end mark into members with net numbers, and refuses a list it cannot place. Appending works
 * from that block alone, so the block has to be read before the list is overwritten.
 */
#include "diagram/general_block.h"

#include <unordered_map>

#include "diagram/diagram_nets.h"
#include "diagram/diagram_registry.h"
#include "model/terminals.h"
#include "model/text.h"

namespace amp {
namespace {

// Which end of a member a terminal's mark names.
std::size_t BlockMember::*end_of_mark(std::string_view mark) {
  if (mark == "∧" || mark == "○") return &BlockMember::up;
  if (mark == "∨" || mark == "●") return &BlockMember::down;
  if (mark == "◎") return &BlockMember::third;
  return nullptr;
}

}  // namespace

// On false the block may be left partly filled, so its contents count only after true.
bool read_general_block(const NetList& reduced, GeneralBlock& block) {
  block = GeneralBlock{};
  block.net_count = reduced.size();
  std::unordered_map<std::string, std::size_t> position;
  for (std::size_t net = 1; net <= reduced.size(); ++net)
    for (const std::string& text : reduced.at(net)) {
      if (text == kPseudoSourceUp) {
        block.plus = net;
        continue;
      }
      if (text == kPseudoSourceDown) {
        block.minus = net;
        continue;
      }
      std::size_t BlockMember::*end = end_of_mark(last_char(text));
      if (!end) return false;
      const std::string element = component_of_terminal(text);
      // A new element gets the index it is about to take, the third one 2; a known element keeps
      // its first index, so its ends meet in one member.
      const auto [at, added] = position.try_emplace(element, block.members.size());
      if (added) block.members.push_back({element});
      BlockMember& member = block.members[at->second];
      if (member.*end != 0) return false;  // one end on two nodes
      member.*end = net;
      if (end == &BlockMember::third || last_char(text) == "○" || last_char(text) == "●")
        member.circles = true;
    }
  if (block.plus == 0 || block.minus == 0 || block.plus == block.minus) return false;
  for (const BlockMember& member : block.members) {
    // Nets count from 1, so 0 here means that the end was never seen.
    if (member.up == 0 || member.down == 0 || member.up == member.down) return false;
    if (member.third != 0 && (member.third == member.up || member.third == member.down)) return false;
  }
  return !block.members.empty();
}

std::string append_general_block(NetList& reduced, PseudoRegistry& registry, int& counter,
                                 const GeneralBlock& block, double width_units, double height_units) {
  // Member texts keep the block's order, one marked end standing for each element.
  TextList members;
  for (const BlockMember& member : block.members)
    members.push_back(member.element + (member.circles ? "○" : "∧"));
  const std::string name = append_diagram_record(registry, counter, kGeneralBlockCode, std::move(members), {},
                                                 width_units, height_units);
  // Both source ends stay, so the list still reads as a circuit, now with the record as its only
  // element.
  reduced = {{std::string(kPseudoSourceUp), name + "∧"}, {name + "∨", std::string(kPseudoSourceDown)}};
  return name;
}

}  // namespace amp
