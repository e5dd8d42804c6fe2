/*
 * Holds the table of operator codes and the functions that add to and look up the registry of
 * pseudo-components. make_pseudo_source has to run first, on an empty registry with the counter at
 * 0: it takes entry 1 and moves the counter to 1, so that a record appended later gets a number
 * equal to its position. registry_entry depends on that match to get from a name back to its
 * record. The node list and the registry change together, since the names written into the nodes
 * are those the records are found by.
 */
#include "diagram/diagram_registry.h"

#include <array>

#include "compute/net_substitution.h"
#include "compute/reduction.h"
#include "diagram/diagram_nets.h"
#include "diagram/general_block.h"
#include "model/numbers.h"
#include "model/terminals.h"
#include "model/text.h"
#include "model/type_keys.h"

namespace amp {
namespace {

using enum CodeTerminals;

// Labels for the producer column. They are plain text, so renaming a pass does not change them and
// they must be edited by hand.
constexpr std::string_view kSource = "make_pseudo_source";
constexpr std::string_view kSeries = "merge_series";
constexpr std::string_view kParallel = "merge_parallel";
constexpr std::string_view kBridge = "merge_bridge";
constexpr std::string_view kSelfLoop = "reduce_self_looped_part";
constexpr std::string_view kDangling = "reduce_dangling_parts";
constexpr std::string_view kArms = "reduce_dangling_arms";
// One label that names two passes, separated by a comma; code that looks for a single pass name by
// equality will not match these rows.
constexpr std::string_view kArmsExtended = "reduce_dangling_arms, extend_dangling_arm_records";
constexpr std::string_view kGroup = "reduce_three_terminal_group";
constexpr std::string_view kAbsorb = "absorb_arm_into_three_terminal_part";
constexpr std::string_view kPart = "reduce_three_terminal_part";
constexpr std::string_view kPairs = "reduce_three_terminal_pairs";
constexpr std::string_view kBlock = "append_general_block";

// Codes are compared as UTF-8 bytes, so signs that look alike are still different codes: Greek "ο"
// and Cyrillic "о" each have a row, and Cyrillic "а", "е", "р", "с" and "х" are not the Latin
// letters. Copy a sign rather than retype it. A code must have one row only, because the lookup
// stops at the first match.
constexpr OperatorCode kCodes[] = {
    {"*", kSource, 3, TwoEnds},
    {"-", kSeries, 0, TwoEnds},  // a chain of two or more: the series step grows it in one scan
    {"|", kParallel, 0, TwoEnds},
    {"#", kBridge, 5, TwoEnds},
    {kGeneralBlockCode, kBlock, 0, TwoEnds},  // what the passes leave with more than two nodes
    {"@", kSelfLoop, 1, UpOnly},
    {"&", kDangling, 0, UpOnly},
    {"$", kArms, 2, TwoEnds},
    {"!", kArms, 2, TwoEnds},
    {"^", kArmsExtended, 3, UpOnly},
    {"~", kArmsExtended, 3, UpOnly},
    {"≡", kGroup, 0, ThreeTerminal},
    {"\\", kGroup, 0, TwoEnds},
    {"/", kGroup, 0, TwoEnds},
    {"∴", kGroup, 0, UpOnly},
    {"∵", kGroup, 0, UpOnly},
    {"┿", kAbsorb, 2, ThreeTerminal},
    {"┾", kAbsorb, 2, ThreeTerminal},
    {"╆", kAbsorb, 2, ThreeTerminal},
    {"╀", kAbsorb, 3, ThreeTerminal},
    {"╁", kAbsorb, 3, ThreeTerminal},
    {"╉", kAbsorb, 3, ThreeTerminal},
    {"╂", kAbsorb, 4, ThreeTerminal},
    // Single three-terminal part patterns.
    {"α", kPart, 2, TwoEnds},
    {"ε", kPart, 2, TwoEnds},
    {"γ", kPart, 2, TwoEnds},
    {"ζ", kPart, 3, TwoEnds},
    {"β", kPart, 3, TwoEnds},
    {"☆", kPart, 3, TwoEnds},
    {"△", kPart, 4, TwoEnds},
    {"◇", kPart, 5, TwoEnds},
    {"★", kPart, 4, TwoEnds},
    {"▲", kPart, 5, TwoEnds},
    {"◆", kPart, 6, TwoEnds},
    {"≮", kPart, 3, TwoEnds},
    {"∪", kPart, 4, TwoEnds},
    {"∝", kPart, 4, TwoEnds},
    {"≌", kPart, 5, TwoEnds},
    {"≯", kPart, 4, TwoEnds},
    {"∩", kPart, 5, TwoEnds},
    {"∞", kPart, 5, TwoEnds},
    {"∽", kPart, 6, TwoEnds},
    // Pair rules: Greek letters.
    {"θ", kPairs, 2, TwoEnds},
    {"μ", kPairs, 3, TwoEnds},
    {"ν", kPairs, 3, TwoEnds},
    {"σ", kPairs, 4, TwoEnds},
    {"ι", kPairs, 2, TwoEnds},
    {"ξ", kPairs, 3, TwoEnds},
    {"τ", kPairs, 4, TwoEnds},
    {"η", kPairs, 2, TwoEnds},
    {"λ", kPairs, 3, TwoEnds},
    {"ρ", kPairs, 4, TwoEnds},
    {"κ", kPairs, 2, TwoEnds},
    {"π", kPairs, 3, TwoEnds},
    {"ο", kPairs, 3, TwoEnds},
    {"υ", kPairs, 4, TwoEnds},
    // Pair rules: Cyrillic letters.
    {"а", kPairs, 3, TwoEnds},
    {"б", kPairs, 4, TwoEnds},
    {"в", kPairs, 4, TwoEnds},
    {"г", kPairs, 4, TwoEnds},
    {"д", kPairs, 5, TwoEnds},
    {"е", kPairs, 6, TwoEnds},
    {"ё", kPairs, 3, TwoEnds},
    {"ж", kPairs, 4, TwoEnds},
    {"з", kPairs, 5, TwoEnds},
    {"и", kPairs, 5, TwoEnds},
    {"й", kPairs, 5, TwoEnds},
    {"к", kPairs, 6, TwoEnds},
    {"л", kPairs, 7, TwoEnds},
    {"м", kPairs, 2, TwoEnds},
    {"н", kPairs, 3, TwoEnds},
    {"о", kPairs, 3, TwoEnds},
    {"п", kPairs, 3, TwoEnds},
    {"р", kPairs, 3, TwoEnds},
    {"с", kPairs, 4, TwoEnds},
    {"т", kPairs, 4, TwoEnds},
    {"у", kPairs, 4, TwoEnds},
    {"ф", kPairs, 4, TwoEnds},
    {"х", kPairs, 4, TwoEnds},
    {"ц", kPairs, 4, TwoEnds},
    {"ч", kPairs, 5, TwoEnds},
    {"ш", kPairs, 5, TwoEnds},
    {"щ", kPairs, 5, TwoEnds},
    {"ъ", kPairs, 5, TwoEnds},
    {"ы", kPairs, 6, TwoEnds},
    {"ь", kPairs, 3, TwoEnds},
    {"э", kPairs, 4, TwoEnds},
    {"ю", kPairs, 4, TwoEnds},
    {"я", kPairs, 4, TwoEnds},
    // Pair rules: bopomofo signs and tone marks, then φ ψ ω.
    {"ㄅ", kPairs, 4, TwoEnds},
    {"ㄉ", kPairs, 5, TwoEnds},
    {"ˇ", kPairs, 5, TwoEnds},
    {"ˋ", kPairs, 5, TwoEnds},
    {"ㄓ", kPairs, 5, TwoEnds},
    {"ˊ", kPairs, 5, TwoEnds},
    {"˙", kPairs, 5, TwoEnds},
    {"ㄚ", kPairs, 6, TwoEnds},
    {"ㄞ", kPairs, 6, TwoEnds},
    {"ㄢ", kPairs, 6, TwoEnds},
    {"ㄦ", kPairs, 6, TwoEnds},
    {"ㄆ", kPairs, 7, TwoEnds},
    {"ㄊ", kPairs, 2, TwoEnds},
    {"ㄍ", kPairs, 3, TwoEnds},
    {"ㄐ", kPairs, 3, TwoEnds},
    {"ㄔ", kPairs, 4, TwoEnds},
    {"ㄗ", kPairs, 4, TwoEnds},
    {"ㄧ", kPairs, 4, TwoEnds},
    {"ㄛ", kPairs, 4, TwoEnds},
    {"ㄣ", kPairs, 5, TwoEnds},
    {"ㄇ", kPairs, 5, TwoEnds},
    {"ㄋ", kPairs, 6, TwoEnds},
    {"ㄑ", kPairs, 3, TwoEnds},
    {"ㄕ", kPairs, 4, TwoEnds},
    {"ㄘ", kPairs, 4, TwoEnds},
    {"ㄨ", kPairs, 5, TwoEnds},
    {"ㄜ", kPairs, 5, TwoEnds},
    {"ㄠ", kPairs, 5, TwoEnds},
    {"ㄤ", kPairs, 5, TwoEnds},
    {"ㄈ", kPairs, 6, TwoEnds},
    {"ㄌ", kPairs, 6, TwoEnds},
    {"ㄏ", kPairs, 7, TwoEnds},
    {"ㄒ", kPairs, 3, TwoEnds},
    {"ㄖ", kPairs, 3, TwoEnds},
    {"ㄙ", kPairs, 4, TwoEnds},
    {"ㄩ", kPairs, 4, TwoEnds},
    {"ㄝ", kPairs, 4, TwoEnds},
    {"ㄡ", kPairs, 4, TwoEnds},
    {"ㄥ", kPairs, 5, TwoEnds},
    {"φ", kPairs, 5, TwoEnds},
    {"ψ", kPairs, 6, TwoEnds},
    {"ω", kPairs, 3, TwoEnds},
    // Pair rules: box-drawing signs.
    {"└", kPairs, 4, TwoEnds},
    {"┌", kPairs, 4, TwoEnds},
    {"┕", kPairs, 5, TwoEnds},
    {"┍", kPairs, 5, TwoEnds},
    {"┖", kPairs, 5, TwoEnds},
    {"┎", kPairs, 5, TwoEnds},
    {"┗", kPairs, 6, TwoEnds},
    {"┏", kPairs, 6, TwoEnds},
    {"┘", kPairs, 7, TwoEnds},
    {"┐", kPairs, 3, TwoEnds},
    {"┙", kPairs, 4, TwoEnds},
    {"┑", kPairs, 5, TwoEnds},
    {"┛", kPairs, 6, TwoEnds},
    {"┓", kPairs, 7, TwoEnds},
    {"┤", kPairs, 3, TwoEnds},
    {"├", kPairs, 4, TwoEnds},
    {"┥", kPairs, 4, TwoEnds},
    {"┝", kPairs, 4, TwoEnds},
    {"┦", kPairs, 4, TwoEnds},
    {"┞", kPairs, 5, TwoEnds},
    {"┧", kPairs, 5, TwoEnds},
    {"┟", kPairs, 5, TwoEnds},
    {"┨", kPairs, 5, TwoEnds},
    {"┠", kPairs, 5, TwoEnds},
    {"┩", kPairs, 5, TwoEnds},
    {"┡", kPairs, 6, TwoEnds},
    {"┪", kPairs, 6, TwoEnds},
    {"┢", kPairs, 6, TwoEnds},
    {"┫", kPairs, 6, TwoEnds},
    {"┣", kPairs, 7, TwoEnds},
    {"┴", kPairs, 3, TwoEnds},
    {"┬", kPairs, 4, TwoEnds},
    {"┵", kPairs, 4, TwoEnds},
    {"┭", kPairs, 5, TwoEnds},
    {"┶", kPairs, 5, TwoEnds},
    {"┮", kPairs, 5, TwoEnds},
    {"┷", kPairs, 5, TwoEnds},
    {"┯", kPairs, 6, TwoEnds},
    {"┸", kPairs, 6, TwoEnds},
    {"┰", kPairs, 7, TwoEnds},
    {"┹", kPairs, 3, TwoEnds},
    {"┱", kPairs, 4, TwoEnds},
    {"┺", kPairs, 4, TwoEnds},
    {"┲", kPairs, 5, TwoEnds},
    {"┻", kPairs, 5, TwoEnds},
    {"┳", kPairs, 5, TwoEnds},
    {"╄", kPairs, 5, TwoEnds},
    {"┼", kPairs, 6, TwoEnds},
    {"╅", kPairs, 6, TwoEnds},
    {"┽", kPairs, 7, TwoEnds},
    {"〓", kPairs, 2, ThreeTerminal},
};

}  // namespace

// A view of the constant table, not a copy; it stays valid for the whole run.
std::span<const OperatorCode> operator_codes() { return kCodes; }

// Scans the table from the top and compares the whole text, so "" or a code with anything added
// finds no row. The pointer leads into the constant table and need not be released.
const OperatorCode* find_operator_code(std::string_view code) {
  for (const OperatorCode& row : kCodes)
    if (row.code == code) return &row;
  return nullptr;
}

std::string append_diagram_record(PseudoRegistry& registry, int& counter, std::string_view code,
                                  TextList members, TextList sides, double width_units, double height_units) {
  // Comes before the counter moves: should this throw, counter and registry are both still as they
  // were and their numbers stay in step.
  ensure_record_room(registry);
  std::string name = next_pseudo_name(counter);
  // The name is copied into the record because it is returned as well; members and sides are
  // moved, being needed no more.
  registry.push_back(
      {name, std::string(code), std::move(members), std::move(sides), 0.0, width_units, height_units});
  return name;
}

// Position 0 means that no entry was found. The pointer leads to the record inside the registry,
// so writing through it changes the registry; fetch it again after an append, which may move the
// records.
PseudoComponentRecord* registry_entry(PseudoRegistry& registry, std::string_view element_name) {
  const std::size_t position = numbered_position(registry, element_name);
  return position != 0 ? &registry.at(position) : nullptr;
}

// Works in two rounds. The first only reads the nodes, to find a switch at each source terminal
// while the old names still stand; the second renames the texts in every node. Between them the
// record is added. No node is erased here, even if the renaming leaves it without texts.
void make_pseudo_source(NetList& nets, const ComponentTable& parts, PseudoRegistry& registry, int& counter) {
  std::string up_far;     // far terminal of the switch taken in at "电源1∧"
  std::string down_near;  // near terminal of the switch taken in at "电源1∨"
  double taken = 0.0;
  // A whole part of the switch kind is required: a match that names a half is refused, and
  // position 0 is ruled out before the kind is asked for.
  const auto is_switch = [&](const std::string& text) {
    const ComponentTable::ElementMatch match = parts.component_of_element(component_of_terminal(text));
    return match.position != 0 && match.half.empty() && parts.kind(match.position) == Kind::Switch;
  };
  for (const Net& net : nets) {
    // Exactly two texts means the switch is in series with the source. A third text would be a
    // branch between them, which would be lost if the switch were taken in. A terminal listed
    // twice also counts as a third text, so repeats have to be dropped beforehand.
    if (net.size() != 2) continue;
    const std::string& t1 = net.at(1);
    const std::string& t2 = net.at(2);
    const auto differs = [](const std::string& a, const std::string& b) {
      return component_of_terminal(a) != component_of_terminal(b);
    };
    // The comparison with down_near keeps one switch from being taken at both terminals. With S1
    // alone across the source, the node met first takes it and the other node falls through to the
    // last branch.
    if (t1 == kSourceUpTerminal && is_switch(t2) && differs(t2, down_near)) {
      up_far = other_terminal(t2);
    } else if (t2 == kSourceUpTerminal && is_switch(t1) && differs(t1, down_near)) {
      up_far = other_terminal(t1);
    } else if (t1 == kSourceDownTerminal && is_switch(t2) && differs(t2, up_far)) {
      // Here the near terminal is kept, not the far one as above, because the record lists the end
      // of each element met first on the way from "拟电源1∧" to "拟电源1∨".
      down_near = t2;
    } else if (t2 == kSourceDownTerminal && is_switch(t1) && differs(t1, up_far)) {
      down_near = t1;
    } else {
      continue;
    }
    taken += 1.0;
  }
  // The source has a fixed name and does not go through next_pseudo_name, so the counter is
  // advanced by hand to account for entry 1.
  ++counter;
  // There are always three members; a switch that was not taken leaves "" in its place, so the
  // source itself is always the second. The width is one unit per element in the row: 1 for the
  // source alone, 3 with a switch at both terminals.
  registry.push_back({std::string(kPseudoSourceName), "*",
                      TextList{up_far, std::string(kSourceUpTerminal), down_near}, TextList{}, 0.0,
                      1.0 + taken, 1.0});
  // The remaining end of each switch is worked out from the one that was kept; "" marks a side
  // without a switch.
  const std::string up_near = up_far.empty() ? std::string() : other_terminal(up_far);
  const std::string down_far = down_near.empty() ? std::string() : other_terminal(down_near);
  for (Net& net : nets) {
    // With both switches taken, their far ends become the ends of the pseudo source, and the near
    // ends and the source's own terminals vanish inside it. That makes six replacements, hence a
    // second call.
    if (!up_far.empty() && !down_near.empty()) {
      substitute_in_nets(net, up_far, kPseudoSourceUp, up_near, "", down_far, kPseudoSourceDown, down_near,
                         "");
      substitute_in_nets(net, kSourceUpTerminal, "", kSourceDownTerminal, "");
    } else if (!up_far.empty()) {
      // Only the upper switch was taken, so the lower end is still the source's own terminal. If
      // S1 alone closes the source, its far end and "电源1∨" share a node, which then holds both
      // pseudo-source ends.
      substitute_in_nets(net, up_far, kPseudoSourceUp, up_near, "", kSourceDownTerminal, kPseudoSourceDown,
                         kSourceUpTerminal, "");
    } else if (!down_near.empty()) {
      // The mirror case: the upper end is the source's own terminal, the lower one the far end of
      // the switch.
      substitute_in_nets(net, kSourceUpTerminal, kPseudoSourceUp, kSourceDownTerminal, "", down_far,
                         kPseudoSourceDown, down_near, "");
    } else {
      // Without a switch the two source terminals are simply renamed and nothing is removed.
      substitute_in_nets(net, kSourceUpTerminal, kPseudoSourceUp, kSourceDownTerminal, kPseudoSourceDown);
    }
  }
}

}  // namespace amp
