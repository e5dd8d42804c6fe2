#include "diagram/rules3/three_terminal_part_rules.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

#include "compute/net_substitution.h"
#include "compute/reduction.h"
#include "diagram/diagram_nets.h"
#include "diagram/diagram_registry.h"
#include "diagram/rules3/part_patterns.h"
#include "model/terminals.h"

namespace amp {
namespace {

// The texts one part's patterns are read against: its terminals and arms,
// and the branches of the net being scanned.
struct PartNeighbourhood {
  const NetList& nets;
  const NodesOfText* index;  // of nets as they stand; nullptr: every node is read
  const PseudoRegistry& registry;
  std::string part;
  std::array<std::string, 3> ends;  // N◎, N○, N●
  std::array<std::string, 3> arms;  // a◎, a○, a● ("" when none)
  std::string branch1, branch2;     // b1, b2 of the scanned net

  // The text of a term; nullopt for an empty arm, the far end of one, or a
  // branch outside a scan.
  std::optional<std::string> text(PatternTerm term) const {
    const auto known = [](const std::string& t) { return t.empty() ? std::nullopt : std::optional(t); };
    const auto far = [](const std::string& t) {
      return t.empty() ? std::nullopt : std::optional(other_terminal(t));
    };
    switch (term) {
      case PatternTerm::PartSlider:
        return ends[0];
      case PatternTerm::PartOpen:
        return ends[1];
      case PatternTerm::PartClosed:
        return ends[2];
      case PatternTerm::ArmSlider:
        return known(arms[0]);
      case PatternTerm::ArmOpen:
        return known(arms[1]);
      case PatternTerm::ArmClosed:
        return known(arms[2]);
      case PatternTerm::FarSlider:
        return far(arms[0]);
      case PatternTerm::FarOpen:
        return far(arms[1]);
      case PatternTerm::FarClosed:
        return far(arms[2]);
      case PatternTerm::Branch1:
        return known(branch1);
      case PatternTerm::Branch2:
        return known(branch2);
      case PatternTerm::FarBranch1:
        return far(branch1);
      case PatternTerm::FarBranch2:
        return far(branch2);
      case PatternTerm::Part:
        return part;
    }
    return std::nullopt;
  }
  std::optional<std::string> text(std::string_view symbol) const {
    const std::optional<PatternTerm> term = pattern_term(symbol);
    return term ? text(*term) : std::nullopt;
  }

  // The numbers of the nodes holding one of `texts`, ascending, each once;
  // every node without an index.
  std::vector<std::size_t> nodes_holding(const std::vector<std::string>& texts) const {
    std::vector<std::size_t> nodes;
    if (!index) {
      nodes.resize(nets.size());
      std::iota(nodes.begin(), nodes.end(), std::size_t{1});
      return nodes;
    }
    for (const std::string& text : texts) {
      const std::vector<std::size_t>& holding = index->nodes(text);
      nodes.insert(nodes.end(), holding.begin(), holding.end());
    }
    std::sort(nodes.begin(), nodes.end());
    nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
    return nodes;
  }

  double units(char kind, PatternTerm term) const {
    const std::string element =
        term == PatternTerm::Part ? part : component_of_terminal(text(term).value_or(""));
    return kind == 'w' ? pseudo_component_width(element, registry)
                       : pseudo_component_height(element, registry);
  }
  double formula(std::string_view text, char kind) const {
    const auto units_of = [this](char k, PatternTerm t) { return units(k, t); };
    // The table is checked when the program is built, so every formula parses.
    return UnitFormula(text, kind, units_of, max_with_tolerance).evaluate().value_or(0.0);
  }
};

// An arm text: the other member of a two-member net holding the terminal,
// unless that is the pseudo source or a three-terminal part; a later net
// replaces an earlier one.
void find_arms(PartNeighbourhood& at) {
  at.arms = {};
  for (std::size_t n : at.nodes_holding({at.ends.begin(), at.ends.end()})) {
    const Net& net = at.nets.at(n);
    if (net.size() != 2) continue;
    for (std::size_t i = 0; i < 3; ++i) {
      if (!list_contains_text(net, at.ends[i])) continue;
      std::string t = other_member_of_pair(at.ends[i], net);
      if (component_of_terminal(t) != kPseudoSourceName && !is_junction_terminal(t))
        at.arms[i] = std::move(t);
    }
  }
}

// Splits a three-member net at the split terminal into its branches b1, b2;
// false when the net or either branch does not qualify.
bool split_net(PartNeighbourhood& at, const Net& net, std::string_view split_symbol) {
  const std::optional<std::string> split = at.text(split_symbol);
  if (!split || net.size() != 3 || !list_contains_text(net, *split)) return false;
  std::vector<std::string> rest;
  bool removed = false;
  for (const std::string& t : net) {
    if (!removed && t == *split)
      removed = true;
    else
      rest.push_back(t);
  }
  for (const std::string& b : rest)
    if (b.empty() || component_of_terminal(b) == kPseudoSourceName || is_junction_terminal(b)) return false;
  at.branch1 = rest[0];
  at.branch2 = rest[1];
  return true;
}

bool pattern_holds(PartNeighbourhood& at, const PartPattern& row, const Net& net) {
  bool holds = true;
  if (row.split.empty()) {
    for_each_symbol(row.test, [&](std::string_view symbol) {
      const std::optional<std::string> t = at.text(symbol);
      holds = holds && t && list_contains_text(net, *t);
    });
    return holds;
  }
  if (!split_net(at, net, row.split)) return false;
  for_each_symbol(row.test, [&](std::string_view flag) {
    const std::size_t tilde = flag.find('~');
    const std::optional<std::string> x = at.text(flag.substr(0, tilde));
    const std::optional<std::string> y = at.text(flag.substr(tilde + 1));
    holds = holds && x && y && (at.index ? nodes_join(*at.index, *x, *y) : nodes_join(at.nets, *x, *y));
  });
  return holds;
}

// Appends the record of the pattern and rewrites every net: its up and down
// texts become K∧ and K∨, its deleted texts go. Returns the rewrite.
TextRewrite fire(PartNeighbourhood& at, const PartPattern& row, NetList& nets, PseudoRegistry& registry,
                 int& counter) {
  const double width = at.formula(row.width, 'w');
  const double height = at.formula(row.height, 'h');
  TextList members;
  for_each_symbol(row.members,
                  [&](std::string_view symbol) { members.push_back(at.text(symbol).value_or("")); });
  TextRewrite rewrite;
  const auto renamed = [&](std::string_view symbol, std::string to) {
    if (std::optional<std::string> from = at.text(symbol))
      rewrite.emplace_back(std::move(*from), std::move(to));
  };
  const auto deleted = [&](std::string_view symbol) { renamed(symbol, ""); };
  const std::string k = append_diagram_record(registry, counter, row.code, std::move(members),
                                              TextList{std::string(row.side)}, width, height);
  renamed(row.up, k + "∧");
  renamed(row.down, k + "∨");
  if (!row.split.empty()) for_each_symbol("N◎, N○, N●, b1, b2", deleted);
  for_each_symbol(row.deleted, deleted);
  // No text is both renamed and deleted and no new text is an old one.
  rewrite_all_nets(nets, rewrite);
  return rewrite;
}

// The nodes some pattern may hold at: a direct pattern only at a node that
// holds its first tested text, a scan pattern only at one that holds its
// split text. A pattern that starts from a branch (set by the node scanned
// before) or from the part's name is tried at every node.
std::vector<std::size_t> nodes_to_try(const PartNeighbourhood& at) {
  std::vector<std::string> texts;
  for (const PartPattern& row : part_patterns()) {
    std::string_view first = row.split;
    if (first.empty())
      for_each_symbol(row.test, [&](std::string_view symbol) {
        if (first.empty()) first = symbol;
      });
    const std::optional<PatternTerm> term = pattern_term(first);
    if (!term || *term >= PatternTerm::Branch1) {
      std::vector<std::size_t> every(at.nets.size());
      std::iota(every.begin(), every.end(), std::size_t{1});
      return every;
    }
    if (std::optional<std::string> text = at.text(*term)) texts.push_back(std::move(*text));
  }
  return at.nodes_holding(texts);
}

PartNeighbourhood neighbourhood(const std::string& part, const NetList& nets, const NodesOfText* index,
                                const PseudoRegistry& registry) {
  return {nets, index, registry, part, {part + "◎", part + "○", part + "●"}, {}, {}, {}};
}

// The first pattern that holds for the part at any net, with the branches
// of the net it holds at; nullptr when none.
const PartPattern* first_holding(PartNeighbourhood& at) {
  find_arms(at);
  for (std::size_t n : nodes_to_try(at))
    for (const PartPattern& row : part_patterns())
      if (pattern_holds(at, row, at.nets.at(n))) return &row;
  return nullptr;
}

// Calls `found` with the first part among `parts_to_try` (parts in order of
// first appearance) that a pattern holds for and the first such pattern;
// false when there is none. With the nodes indexed, or reading every node.
template <typename Found>
bool first_part_holding(const NetList& nets, const PseudoRegistry& registry, bool indexed,
                        const PartsToTry& parts_to_try, Found found) {
  TextList parts;
  collect_three_terminal_parts(nets, parts);
  std::optional<NodesOfText> index;
  if (indexed) index.emplace(nets);
  for (const std::string& part : parts) {
    if (!may_try(parts_to_try, part)) continue;
    PartNeighbourhood at = neighbourhood(part, nets, index ? &*index : nullptr, registry);
    if (const PartPattern* row = first_holding(at)) {
      found(at, *row);
      return true;
    }
  }
  return false;
}

std::optional<TextRewrite> fire_first(NetList& nets, PseudoRegistry& registry, int& counter, bool indexed,
                                      const PartsToTry& parts) {
  std::optional<TextRewrite> rewrite;
  first_part_holding(nets, registry, indexed, parts, [&](PartNeighbourhood& at, const PartPattern& row) {
    rewrite = fire(at, row, nets, registry, counter);
  });
  return rewrite;
}

// The pass, with the nodes indexed afresh after every firing, or reading
// every node; its first search tries only `parts_to_try`.
int reduce_parts(NetList& nets, PseudoRegistry& registry, int& counter, bool indexed,
                 const PartsToTry& parts_to_try) {
  int result = 0;
  while (fire_first(nets, registry, counter, indexed, result != 0 ? std::nullopt : parts_to_try)) result = 1;
  return result;
}

}  // namespace

void rewrite_all_nets(NetList& nets, const TextRewrite& pairs) {
  static const std::pair<std::string, std::string> kNoPair;
  const auto pair = [&](std::size_t i) -> const std::pair<std::string, std::string>& {
    return i < pairs.size() ? pairs[i] : kNoPair;
  };
  for (std::size_t i = 0; i < pairs.size(); i += 5)
    substitute_in_all_nets(nets, pair(i).first, pair(i).second, pair(i + 1).first, pair(i + 1).second,
                           pair(i + 2).first, pair(i + 2).second, pair(i + 3).first, pair(i + 3).second,
                           pair(i + 4).first, pair(i + 4).second);
}

std::string other_member_of_pair(std::string_view text, const TextList& pair) {
  return pair.at(1) != text ? pair.at(1) : pair.at(2);
}

int reduce_three_terminal_part(NetList& nets, PseudoRegistry& registry, int& counter,
                               const PartsToTry& parts) {
  return reduce_parts(nets, registry, counter, true, parts);
}

std::optional<TextRewrite> fire_first_part_rule(NetList& nets, PseudoRegistry& registry, int& counter,
                                                const PartsToTry& parts) {
  return fire_first(nets, registry, counter, true, parts);
}

int reduce_three_terminal_part_reading_every_node(NetList& nets, PseudoRegistry& registry, int& counter) {
  return reduce_parts(nets, registry, counter, false, std::nullopt);
}

}  // namespace amp
