#include "diagram/three_terminal_group.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "compute/net_substitution.h"
#include "compute/reduction.h"
#include "diagram/diagram_nets.h"
#include "diagram/diagram_registry.h"

namespace amp {
namespace {

struct Pairing {
  bool parallel = false;
  bool crossed = false;
};

// `index` is of `nets` as they stand; without one, every node is read.
Pairing pair_up(const NetList& nets, const NodesOfText* index, const std::string& p, const std::string& r) {
  const auto join = [&](std::string_view mp, std::string_view mr) {
    const std::string a = p + std::string(mp), b = r + std::string(mr);
    return (index ? nodes_join(*index, a, b) : nodes_join(nets, a, b)) == 1;
  };
  const bool straight = join(kMarkOpen, kMarkOpen);
  const bool parallel =
      join(kMarkMiddle, kMarkMiddle) && ((straight && join(kMarkClosed, kMarkClosed)) ||
                                         (join(kMarkOpen, kMarkClosed) && join(kMarkClosed, kMarkOpen)));
  return {parallel, !straight};
}

// A part is a group when its registry entry is a "≡" record.
PseudoComponentRecord* group_entry(PseudoRegistry& registry, const std::string& part) {
  PseudoComponentRecord* entry = registry_entry(registry, part);
  return entry && entry->operator_code == "≡" ? entry : nullptr;
}

// A three-terminal pseudo-component of another code (an absorbed arm, a pair
// rule) has no staircase of real parts to join, so it takes part in no group.
bool groupable(PseudoRegistry& registry, const std::string& part) {
  return !part.starts_with(kPseudoComponentPrefix) || group_entry(registry, part);
}

void build_group(NetList& nets, PseudoRegistry& registry, int& counter, const std::string& p,
                 const std::string& r, bool crossed, TextList& groups) {
  PseudoComponentRecord* group_p = group_entry(registry, p);
  PseudoComponentRecord* group_r = group_entry(registry, r);
  if (group_r && crossed) swap_end_marks_in_list(group_r->members);
  TextList members;
  double width = 2.5;
  double height = 2.25;
  if (group_p) {
    members = group_p->members;
    width = group_p->width_units + 1.0;
    height = group_p->height_units + 1.0;
  } else {
    members.push_back(p + std::string(kMarkOpen));
  }
  if (group_r) {
    for (const std::string& member : group_r->members) members.push_back(member);
    width = group_p ? width - 1.0 + group_r->width_units - 0.5 : group_r->width_units + 1.0;
    height = group_p ? height - 1.0 + group_r->height_units - 0.25 : group_r->height_units + 1.0;
  } else {
    members.push_back(r + std::string(crossed ? kMarkClosed : kMarkOpen));
  }
  const std::string k =
      append_diagram_record(registry, counter, "≡", std::move(members), {""}, width, height);
  groups.push_back(k);
  for (Net& net : nets) {
    substitute_in_nets(net, p + "○", k + "○", p + "◎", k + "◎", p + "●", k + "●");
    substitute_in_nets(net, r + "○", "", r + "◎", "", r + "●", "");
  }
}

// A group end alone in its node: the last node holding it has only it.
struct GroupEnd {
  std::string text;
  Net* node = nullptr;
  bool alone = false;
};

GroupEnd find_end(NetList& nets, const std::string& text) {
  GroupEnd end{text};
  for (Net& net : nets)
    if (list_contains_text(net, text)) end.node = &net;
  end.alone = end.node && end.node->size() == 1;
  return end;
}

// What a group with lone ends becomes: by the lone ends (◎, ○, ● as bits
// 1, 2, 4), its code, side, whether it grows, and the new ends of its
// terminals ("" where the end is emptied or untouched).
struct LoneEndRow {
  int alone;
  std::string_view code;
  std::string_view side;
  bool grows;
  std::array<std::string_view, 3> renames;  // for ◎, ○, ●
};

constexpr std::array<LoneEndRow, 6> kLoneEndRows{{
    {1, "\\", "左", false, {"", "∧", "∨"}},
    {2, "/", "左", true, {"∧", "", "∨"}},
    {4, "/", "右", true, {"∧", "∨", ""}},
    {3, "∴", "右", false, {"", "", "∧"}},
    {5, "∴", "左", false, {"", "∧", ""}},
    {6, "∵", "左", true, {"∧", "", ""}},
}};

void settle_lone_ends(NetList& nets, PseudoRegistry& registry, const std::string& k) {
  std::array<GroupEnd, 3> ends{find_end(nets, k + "◎"), find_end(nets, k + "○"), find_end(nets, k + "●")};
  int alone = 0;
  for (std::size_t i = 0; i < 3; ++i)
    if (ends[i].alone) alone |= 1 << i;
  PseudoComponentRecord* entry = registry_entry(registry, k);
  if (!entry) return;
  for (const LoneEndRow& row : kLoneEndRows) {
    if (row.alone != alone) continue;
    entry->operator_code = std::string(row.code);
    entry->sides = {std::string(row.side)};
    if (row.grows) {
      entry->width_units += 0.25;
      entry->height_units += 0.125;
    }
    for (std::size_t i = 0; i < 3; ++i) {
      if (!ends[i].node) continue;
      if (ends[i].alone)
        substitute_in_nets(*ends[i].node, ends[i].text, "");
      else if (!row.renames[i].empty())
        substitute_in_nets(*ends[i].node, ends[i].text, k + std::string(row.renames[i]));
    }
    return;
  }
}

// For each part (by its place in `parts`, from 0), the places after it of
// the parts whose slider shares a node with its slider, ascending: no other
// part is in parallel with it.
std::vector<std::vector<std::size_t>> sliders_joined(const NetList& nets, const NodesOfText& index,
                                                     const TextList& parts) {
  std::unordered_map<std::string, std::size_t> place;
  for (std::size_t i = 0; i < parts.size(); ++i) place.emplace(parts.at(i + 1) + std::string(kMarkMiddle), i);
  std::vector<std::vector<std::size_t>> joined(parts.size());
  for (std::size_t i = 0; i < parts.size(); ++i) {
    for (std::size_t n : index.nodes(parts.at(i + 1) + std::string(kMarkMiddle)))
      for (const std::string& t : nets.at(n))
        if (const auto found = place.find(t); found != place.end() && found->second > i)
          joined[i].push_back(found->second);
    std::sort(joined[i].begin(), joined[i].end());
    joined[i].erase(std::unique(joined[i].begin(), joined[i].end()), joined[i].end());
  }
  return joined;
}

// Two parts in parallel, in order, and whether they are crossed.
struct ParallelPair {
  std::string p, r;
  bool crossed = false;
};

// The first pair of parts, in order, that is in parallel and holds one of
// `parts`; nullopt when none is. Reads only pairs whose sliders share a node
// through an index of the nodes, or every pair over every node.
std::optional<ParallelPair> first_parallel_pair(const NetList& nets, PseudoRegistry& registry, bool indexed,
                                                const PartsToTry& parts_to_try) {
  TextList parts;
  collect_three_terminal_parts(nets, parts);
  if (parts.size() < 2) return std::nullopt;
  std::optional<NodesOfText> index;
  std::vector<std::vector<std::size_t>> partners(parts.size());
  if (indexed) {
    index.emplace(nets);
    partners = sliders_joined(nets, *index, parts);
  } else {
    for (std::size_t i = 0; i < parts.size(); ++i)
      for (std::size_t j = i + 1; j < parts.size(); ++j) partners[i].push_back(j);
  }
  for (std::size_t i = 0; i < parts.size(); ++i)
    for (std::size_t j : partners[i]) {
      const std::string &p = parts.at(i + 1), &r = parts.at(j + 1);
      if (!may_try(parts_to_try, p) && !may_try(parts_to_try, r)) continue;
      if (!groupable(registry, p) || !groupable(registry, r)) continue;
      const Pairing pairing = pair_up(nets, index ? &*index : nullptr, p, r);
      if (pairing.parallel) return ParallelPair{p, r, pairing.crossed};
    }
  return std::nullopt;
}

// Groups the pair first_parallel_pair finds; false when none.
bool group_first_pair(NetList& nets, PseudoRegistry& registry, int& counter, bool indexed,
                      const PartsToTry& parts_to_try, TextList& groups) {
  const std::optional<ParallelPair> pair = first_parallel_pair(nets, registry, indexed, parts_to_try);
  if (pair) build_group(nets, registry, counter, pair->p, pair->r, pair->crossed, groups);
  return pair.has_value();
}

int reduce_groups(NetList& nets, PseudoRegistry& registry, int& counter, bool indexed,
                  const PartsToTry& parts) {
  TextList groups;
  // After a group is built every pair may be in parallel.
  if (group_first_pair(nets, registry, counter, indexed, parts, groups))
    while (group_first_pair(nets, registry, counter, indexed, std::nullopt, groups)) {
    }
  for (const std::string& k : groups) settle_lone_ends(nets, registry, k);
  return groups.empty() ? 0 : 1;
}

}  // namespace

int reduce_three_terminal_group(NetList& nets, PseudoRegistry& registry, int& counter,
                                const PartsToTry& parts) {
  return reduce_groups(nets, registry, counter, true, parts);
}

bool finds_three_terminal_group(const NetList& nets, PseudoRegistry& registry, const PartsToTry& parts) {
  return first_parallel_pair(nets, registry, true, parts).has_value();
}

int reduce_three_terminal_group_reading_every_pair(NetList& nets, PseudoRegistry& registry, int& counter) {
  return reduce_groups(nets, registry, counter, false, std::nullopt);
}

}  // namespace amp
