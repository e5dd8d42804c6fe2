#pragma once
// The diagram's node lists: the nodes of a hand drawing, the three marks of
// rheostats and double-throw switches, the network of the power source, and
// the small node tests the reduction passes share.
//
// A three-terminal part (rheostat, double-throw switch, or a pseudo-component
// standing for one) has the terminals name + "○", name + "◎" (slider or
// common pole) and name + "●".

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "compute/netlist.h"
#include "model/records.h"

namespace amp {

inline constexpr std::string_view kMarkOpen = "○";
inline constexpr std::string_view kMarkMiddle = "◎";
inline constexpr std::string_view kMarkClosed = "●";
inline constexpr std::string_view kPseudoSourceUp = "拟电源1∧";
inline constexpr std::string_view kPseudoSourceDown = "拟电源1∨";

// Every occurrence of `from` in `text` replaced by `to` (UTF-8 search never
// starts inside a character).
std::string replace_all(std::string_view text, std::string_view from, std::string_view to);

// Appends one node per group of junction nodes joined by common wire numbers,
// holding the terminal texts of the group in order. The inputs are unchanged.
void build_drawing_node_list(const OneBased<WireRecord>& wires, const OneBased<JunctionNodeRecord>& junctions,
                             NetList& nets);

// Rewrites the four half marks of a three-terminal part: "左∧" -> "○",
// "左∨" and "右∧" -> "◎", "右∨" -> "●", everywhere in every text of the node.
void rename_four_terminal_marks(Net& net);

// Removes every repeat of a text within the node, keeping its first place.
// A drawing's junctions may list one terminal twice; the passes count texts.
void drop_repeated_texts(Net& net);

// Keeps only the nodes joined to the power source, the element named
// `source` ("" for none), through shared element names, in the order in
// which they are reached.
void keep_source_connected_nodes(NetList& nets, std::string_view source);

// Appends to `names` the distinct elements of texts that hold "○", "◎" or
// "●", in order of first appearance.
void collect_three_terminal_parts(const NetList& nets, TextList& names);

// A final "○" becomes "●" and a final "●" becomes "○"; other texts stay.
std::string swap_end_mark(std::string_view text);
void swap_end_marks_in_list(TextList& texts);

// The three-terminal parts a pass near such parts may act on at its first
// search: every part (nullopt), or only those named (sorted, each once)
// when the others found nothing at its last run and nothing near them has
// changed since.
using PartsToTry = std::optional<std::vector<std::string>>;
bool may_try(const PartsToTry& parts, const std::string& part);

// A pass's change to every node: each text equal to the first of a pair
// becomes the second, or goes when that is "".
using TextRewrite = std::vector<std::pair<std::string, std::string>>;

// 1 when the node holds name + "◎", "○" or "●", else 0.
int node_has_three_terminal_mark(const Net& net, std::string_view name);

// The last text of the node that is neither a, b nor empty, when a and b are
// both in the node; otherwise "".
std::string third_terminal_of_node(std::string_view a, std::string_view b, const Net& net);

// 1 when some node holds exactly one text and it is a pseudo-source terminal.
int has_lone_pseudo_source_terminal(const NetList& nets);

// 1 when some node holds both texts.
int nodes_join(const NetList& nets, std::string_view a, std::string_view b);

// The nodes that hold each text, for a pass that asks about many texts of one
// node list: built once while the list stays unchanged, and built again
// after every change to it.
class NodesOfText {
 public:
  explicit NodesOfText(const NetList& nets);
  // The numbers of the nodes holding `text`, ascending, each once.
  const std::vector<std::size_t>& nodes(const std::string& text) const;

 private:
  std::unordered_map<std::string, std::vector<std::size_t>> nodes_;
};

// nodes_join on the list the index was built from.
int nodes_join(const NodesOfText& index, const std::string& a, const std::string& b);

}  // namespace amp
