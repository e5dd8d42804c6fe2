#include "diagram/pairs/three_terminal_pair_rules.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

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

// For each part (by its place in `parts`, from 0), the places of the parts
// whose surroundings share a text with its own, ascending. Every rule needs
// a node holding texts near both parts or a text near both (the rule
// language refuses any other condition), so no other pair can match.
std::vector<std::vector<std::size_t>> related_parts(const NetList& nets, const NodesOfText& index,
                                                    const TextList& parts) {
  std::vector<std::vector<std::string>> near(parts.size());
  std::unordered_map<std::string, std::vector<std::size_t>> parts_near;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    near[i] = surroundings(nets, index, parts.at(i + 1));
    for (const std::string& t : near[i]) parts_near[t].push_back(i);
  }
  std::vector<std::vector<std::size_t>> related(parts.size());
  for (std::size_t i = 0; i < parts.size(); ++i) {
    for (const std::string& t : near[i])
      for (std::size_t j : parts_near[t])
        if (j != i) related[i].push_back(j);
    std::sort(related[i].begin(), related[i].end());
    related[i].erase(std::unique(related[i].begin(), related[i].end()), related[i].end());
  }
  return related;
}

// Fires the first rule that holds for (a, b); false when none.
bool fire_first_rule(NetList& nets, const NodesOfText& index, const std::string& a, const std::string& b,
                     PseudoRegistry& registry, int& counter) {
  const PairFeatures features = compute_pair_features(nets, index, a, b);
  for (const PairRule& rule : pair_rules())
    if (pair_rule_matches(rule, features)) {
      fire_pair_rule(rule, features, nets, registry, counter);
      return true;
    }
  return false;
}

// Fires the first rule that holds for the first ordered pair that any rule
// holds for, among the pairs holding one of `parts_to_try`, trying only
// related pairs or every pair; false when none does.
bool fire_first_pair(NetList& nets, PseudoRegistry& registry, int& counter, bool every_pair,
                     const PartsToTry& parts_to_try) {
  TextList parts;
  collect_three_terminal_parts(nets, parts);
  const NodesOfText index(nets);
  std::vector<std::vector<std::size_t>> partners(parts.size());
  if (every_pair) {
    for (std::size_t i = 0; i < parts.size(); ++i)
      for (std::size_t j = 0; j < parts.size(); ++j)
        if (j != i) partners[i].push_back(j);
  } else {
    partners = related_parts(nets, index, parts);
  }
  for (std::size_t i = 0; i < parts.size(); ++i)
    for (std::size_t j : partners[i])
      if ((may_try(parts_to_try, parts.at(i + 1)) || may_try(parts_to_try, parts.at(j + 1))) &&
          fire_first_rule(nets, index, parts.at(i + 1), parts.at(j + 1), registry, counter))
        return true;
  return false;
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

int reduce_three_terminal_pairs(NetList& nets, PseudoRegistry& registry, int& counter) {
  return reduce_pairs(nets, registry, counter, false, std::nullopt);
}

int reduce_three_terminal_pairs(NetList& nets, PseudoRegistry& registry, int& counter,
                                const PartsToTry& parts) {
  return reduce_pairs(nets, registry, counter, false, parts);
}

int reduce_three_terminal_pairs_trying_every_pair(NetList& nets, PseudoRegistry& registry, int& counter) {
  return reduce_pairs(nets, registry, counter, true, std::nullopt);
}

}  // namespace amp
