#include "diagram/pairs/three_terminal_pair_rules.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "compute/reduction.h"
#include "diagram/diagram_nets.h"
#include "diagram/pairs/pair_features.h"
#include "diagram/pairs/pair_rules.h"
#include "model/terminals.h"

namespace amp {
namespace {

// The non-empty texts of the nodes holding one of `texts`, appended.
void add_node_texts(const NetList& nets, const NodesOfText& index, const std::vector<std::string>& texts,
                    std::vector<std::string>& into) {
  for (const std::string& text : texts)
    for (std::size_t n : index.nodes(text))
      for (const std::string& t : nets.at(n))
        if (!t.empty()) into.push_back(t);
}

// Every text a pair rule may read near `part`: its terminals, the texts of
// the nodes holding them (its arms among them), their far ends and the texts
// of the nodes holding those; sorted, each once.
std::vector<std::string> surroundings(const NetList& nets, const NodesOfText& index,
                                      const std::string& part) {
  std::vector<std::string> ends;
  for (std::string_view mark : {kMarkOpen, kMarkMiddle, kMarkClosed})
    ends.push_back(part + std::string(mark));
  std::vector<std::string> near = ends;
  add_node_texts(nets, index, ends, near);
  std::vector<std::string> far;
  for (const std::string& t : near)
    if (std::string other = other_terminal(t); other != kNoTerminal) far.push_back(std::move(other));
  near.insert(near.end(), far.begin(), far.end());
  add_node_texts(nets, index, far, near);
  std::sort(near.begin(), near.end());
  near.erase(std::unique(near.begin(), near.end()), near.end());
  return near;
}

// The parts whose surroundings may hold `text`: those with a terminal that
// is the text, or stands in a node holding it or its far end, or in a node
// holding the far end of a text beside it.
void parts_around(const NetList& nets, const NodesOfText& index, const std::string& text,
                  std::vector<std::string>& into) {
  const auto parts_in_nodes_of = [&](const std::string& t) {
    for (std::size_t n : index.nodes(t))
      for (const std::string& u : nets.at(n))
        if (is_junction_terminal(u)) into.push_back(component_of_terminal(u));
  };
  if (is_junction_terminal(text)) into.push_back(component_of_terminal(text));
  parts_in_nodes_of(text);
  parts_in_nodes_of(other_terminal(text));
  for (std::size_t n : index.nodes(text))
    for (const std::string& beside : nets.at(n)) parts_in_nodes_of(other_terminal(beside));
}

// Two sorted lists hold a text in common.
bool share_a_text(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  for (auto i = a.begin(), j = b.begin(); i != a.end() && j != b.end();) {
    if (*i == *j) return true;
    *i < *j ? ++i : ++j;
  }
  return false;
}

// The ordered pairs of parts (by their places in `parts`, from 0) that hold
// one of `seeds` and whose surroundings share a text, in order. Every rule
// needs a node holding texts near both parts or a text near both (the rule
// language refuses any other condition), so no other pair can match.
std::vector<std::pair<std::size_t, std::size_t>> related_pairs(const NetList& nets, const NodesOfText& index,
                                                               const TextList& parts,
                                                               const std::vector<std::size_t>& seeds) {
  std::unordered_map<std::string, std::size_t> place;
  for (std::size_t i = 0; i < parts.size(); ++i) place.emplace(parts.at(i + 1), i);
  std::unordered_map<std::size_t, std::vector<std::string>> near;
  const auto near_of = [&](std::size_t i) -> const std::vector<std::string>& {
    auto [it, fresh] = near.try_emplace(i);
    if (fresh) it->second = surroundings(nets, index, parts.at(i + 1));
    return it->second;
  };
  std::vector<std::pair<std::size_t, std::size_t>> pairs;
  for (std::size_t s : seeds) {
    std::vector<std::string> around;
    for (const std::string& t : near_of(s)) parts_around(nets, index, t, around);
    for (const std::string& name : around) {
      const auto found = place.find(name);
      if (found == place.end() || found->second == s) continue;
      if (!share_a_text(near_of(s), near_of(found->second))) continue;
      pairs.emplace_back(s, found->second);
      pairs.emplace_back(found->second, s);
    }
  }
  std::sort(pairs.begin(), pairs.end());
  pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
  return pairs;
}

// The first rule that holds for (a, b), with the pair's features; nullptr
// when none.
const PairRule* first_rule(const NetList& nets, const NodesOfText& index, const std::string& a,
                           const std::string& b, PairFeatures& features) {
  features = compute_pair_features(nets, index, a, b);
  for (const PairRule& rule : pair_rules())
    if (pair_rule_matches(rule, features)) return &rule;
  return nullptr;
}

// The first rule that holds for the first ordered pair that any rule holds
// for, among the pairs holding one of `parts_to_try`, trying only related
// pairs or every pair, with that pair's features; nullptr when none does.
const PairRule* first_pair_rule(const NetList& nets, bool every_pair, const PartsToTry& parts_to_try,
                                PairFeatures& features) {
  TextList parts;
  collect_three_terminal_parts(nets, parts);
  if (parts.size() < 2) return nullptr;
  const NodesOfText index(nets);
  std::vector<std::size_t> seeds;
  for (std::size_t i = 0; i < parts.size(); ++i)
    if (may_try(parts_to_try, parts.at(i + 1))) seeds.push_back(i);
  std::vector<std::pair<std::size_t, std::size_t>> pairs;
  if (every_pair) {
    for (std::size_t i = 0; i < parts.size(); ++i)
      for (std::size_t j = 0; j < parts.size(); ++j)
        if (j != i && (may_try(parts_to_try, parts.at(i + 1)) || may_try(parts_to_try, parts.at(j + 1))))
          pairs.emplace_back(i, j);
  } else {
    pairs = related_pairs(nets, index, parts, seeds);
  }
  for (const auto& [i, j] : pairs)
    if (const PairRule* rule = first_rule(nets, index, parts.at(i + 1), parts.at(j + 1), features))
      return rule;
  return nullptr;
}

// Fires the first rule that first_pair_rule finds: the rewrite it made,
// nullopt when none.
std::optional<TextRewrite> fire_first_pair(NetList& nets, PseudoRegistry& registry, int& counter,
                                           bool every_pair, const PartsToTry& parts_to_try) {
  PairFeatures features;
  const PairRule* rule = first_pair_rule(nets, every_pair, parts_to_try, features);
  if (!rule) return std::nullopt;
  return fire_pair_rule(*rule, features, nets, registry, counter);
}

int reduce_pairs(NetList& nets, PseudoRegistry& registry, int& counter, bool every_pair,
                 const PartsToTry& parts) {
  // Every firing takes at least one three-terminal part out of the nets, so
  // the loop ends; after one, every pair may match.
  if (!fire_first_pair(nets, registry, counter, every_pair, parts)) return 0;
  while (fire_first_pair(nets, registry, counter, every_pair, std::nullopt)) {
  }
  return 1;
}

}  // namespace

int reduce_three_terminal_pairs(NetList& nets, PseudoRegistry& registry, int& counter,
                                const PartsToTry& parts) {
  return reduce_pairs(nets, registry, counter, false, parts);
}

std::optional<TextRewrite> fire_first_pair_rule(NetList& nets, PseudoRegistry& registry, int& counter,
                                                const PartsToTry& parts) {
  return fire_first_pair(nets, registry, counter, false, parts);
}

int reduce_three_terminal_pairs_trying_every_pair(NetList& nets, PseudoRegistry& registry, int& counter) {
  return reduce_pairs(nets, registry, counter, true, std::nullopt);
}

}  // namespace amp
