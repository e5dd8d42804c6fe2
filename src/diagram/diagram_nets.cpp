#include "diagram/diagram_nets.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "compute/indexed_nets.h"
#include "compute/reduction.h"
#include "compute/text_index.h"
#include "model/terminals.h"
#include "model/text.h"

namespace amp {

std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  std::size_t start = 0;
  for (std::size_t found = text.find(from); !from.empty() && found != std::string_view::npos;
       found = text.find(from, start)) {
    result.append(text.substr(start, found - start)).append(to);
    start = found + from.size();
  }
  result.append(text.substr(start));
  return result;
}

void build_drawing_node_list(const OneBased<WireRecord>& wires, const OneBased<JunctionNodeRecord>& junctions,
                             NetList& nets) {
  OneBased<JunctionNodeRecord> groups = junctions;
  const auto holds = [](const OneBased<int>& numbers, int number) {
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
  };
  for (const WireRecord& wire : wires) {
    std::vector<std::size_t> on_wire;
    for (std::size_t i = 1; i <= groups.size(); ++i)
      if (holds(groups.at(i).starting_wires, wire.number) || holds(groups.at(i).ending_wires, wire.number))
        on_wire.push_back(i);
    // Fold the last junction on the wire into the one before it until one is left.
    while (on_wire.size() >= 2) {
      const std::size_t b = on_wire.back();
      JunctionNodeRecord& into = groups.at(on_wire[on_wire.size() - 2]);
      const JunctionNodeRecord& from = groups.at(b);
      for (int n : from.starting_wires) into.starting_wires.push_back(n);
      for (int n : from.ending_wires) into.ending_wires.push_back(n);
      for (const std::string& text : from.terminals) into.terminals.push_back(text);
      groups.erase(b);
      on_wire.pop_back();
    }
  }
  for (const JunctionNodeRecord& group : groups) nets.push_back(group.terminals);
}

void rename_four_terminal_marks(Net& net) {
  static constexpr std::array<std::array<std::string_view, 2>, 4> kRenames{
      {{"左∧", kMarkOpen}, {"左∨", kMarkMiddle}, {"右∧", kMarkMiddle}, {"右∨", kMarkClosed}}};
  for (std::string& text : net) {
    // Most texts hold no half mark; no rename makes one.
    if (text.find("左") == std::string::npos && text.find("右") == std::string::npos) continue;
    for (const auto& [from, to] : kRenames) text = replace_all(text, from, to);
  }
}

void drop_repeated_texts(Net& net) {
  // Nearly every node holds each text once, and is left as it is.
  const auto repeated = [&](auto at) { return std::find(net.begin(), at, *at) != at; };
  bool any = false;
  for (auto at = net.begin(); at != net.end() && !any; ++at) any = repeated(at);
  if (!any) return;
  Net kept;
  for (std::string& text : net)
    if (!list_contains_text(kept, text)) kept.push_back(std::move(text));
  net = std::move(kept);
}

// The nodes are taken in sweeps over those still pending: a node joins when
// one of its elements is already reached, and the elements it brings count for
// the nodes after it in the same sweep; sweeps repeat while one takes a node.
// Rather than sweeping, the nodes that became joinable wait in order of place,
// and the next one taken is the first after the last taken, wrapping round to
// the start of a new sweep.
void keep_source_connected_nodes(NetList& nets, std::string_view source) {
  // Every text's element by number, the names viewed in the texts, which
  // stay in place until all are numbered (most elements have two ends);
  // node i's texts are the places from first_place[i - 1].
  std::vector<std::size_t> first_place{0};
  for (const Net& net : nets) first_place.push_back(first_place.back() + net.size());
  TextIndex numbers(first_place.back() / 2);
  std::vector<std::size_t> element_at;
  element_at.reserve(first_place.back());
  for (const Net& net : nets)
    for (const std::string& text : net) {
      const std::string_view name = component_view_of_terminal(text);
      element_at.push_back(numbers.try_emplace(name, element_at.size()).first);
    }
  // The nodes holding each element (numbered by its first place), in order,
  // as runs of one list.
  std::vector<std::size_t> first_node(element_at.size() + 1, 0);
  for (const std::size_t e : element_at) ++first_node[e + 1];
  for (std::size_t e = 1; e < first_node.size(); ++e) first_node[e] += first_node[e - 1];
  std::vector<std::size_t> nodes(element_at.size());
  {
    std::vector<std::size_t> filled(first_node.begin(), first_node.end() - 1);
    for (std::size_t i = 1; i <= nets.size(); ++i)
      for (std::size_t p = first_place[i - 1]; p < first_place[i]; ++p) nodes[filled[element_at[p]]++] = i;
  }
  std::vector<bool> reached(element_at.size(), false);
  std::vector<bool> taken(nets.size() + 1, false);
  NetSet joinable(nets.size() + 1);
  const auto reach = [&](std::size_t e) {
    if (reached[e]) return;
    reached[e] = true;
    for (std::size_t k = first_node[e]; k < first_node[e + 1]; ++k)
      if (!taken[nodes[k]]) joinable.insert(static_cast<NetId>(nodes[k]));
  };
  if (const std::size_t at = source.empty() ? TextIndex::kAbsent : numbers.find(source);
      at != TextIndex::kAbsent)
    reach(at);
  NetList kept;
  std::size_t last = 0;
  for (;;) {
    NetId next = joinable.first_from(static_cast<NetId>(last + 1));
    if (next == kNone) next = joinable.first_from(0);
    if (next == kNone) break;
    last = static_cast<std::size_t>(next);
    joinable.erase(next);
    taken[last] = true;
    for (std::size_t p = first_place[last - 1]; p < first_place[last]; ++p) reach(element_at[p]);
    kept.push_back(std::move(nets.at(last)));
  }
  nets = std::move(kept);
}

void collect_three_terminal_parts(const NetList& nets, TextList& names) {
  std::unordered_set<std::string> listed(names.begin(), names.end());
  for (const Net& net : nets)
    for (const std::string& text : net) {
      if (!is_junction_terminal(text)) continue;
      std::string name = component_of_terminal(text);
      if (listed.insert(name).second) names.push_back(std::move(name));
    }
}

std::string swap_end_mark(std::string_view text) {
  const std::string last = last_char(text);
  if (last == kMarkOpen) return drop_last_char(text) + std::string(kMarkClosed);
  if (last == kMarkClosed) return drop_last_char(text) + std::string(kMarkOpen);
  return std::string(text);
}

void swap_end_marks_in_list(TextList& texts) {
  for (std::string& text : texts) text = swap_end_mark(text);
}

bool may_try(const PartsToTry& parts, const std::string& part) {
  return !parts || std::binary_search(parts->begin(), parts->end(), part);
}

int node_has_three_terminal_mark(const Net& net, std::string_view name) {
  for (const std::string& text : net)
    for (std::string_view mark : {kMarkMiddle, kMarkOpen, kMarkClosed})
      if (text.size() == name.size() + mark.size() && text.starts_with(name) && text.ends_with(mark))
        return 1;
  return 0;
}

std::string third_terminal_of_node(std::string_view a, std::string_view b, const Net& net) {
  if (!list_contains_text(net, a) || !list_contains_text(net, b)) return {};
  std::string third;
  for (const std::string& text : net)
    if (!text.empty() && text != a && text != b) third = text;
  return third;
}

int has_lone_pseudo_source_terminal(const NetList& nets) {
  for (const Net& net : nets)
    if (net.size() == 1 && (net.at(1) == kPseudoSourceUp || net.at(1) == kPseudoSourceDown)) return 1;
  return 0;
}

int nodes_join(const NetList& nets, std::string_view a, std::string_view b) {
  for (const Net& net : nets)
    if (list_contains_text(net, a) && list_contains_text(net, b)) return 1;
  return 0;
}

NodesOfText::NodesOfText(const NetList& nets) {
  for (std::size_t i = 1; i <= nets.size(); ++i)
    for (const std::string& text : nets.at(i)) {
      std::vector<std::size_t>& holding = nodes_[text];
      if (holding.empty() || holding.back() != i) holding.push_back(i);
    }
}

const std::vector<std::size_t>& NodesOfText::nodes(const std::string& text) const {
  static const std::vector<std::size_t> kNone;
  const auto found = nodes_.find(text);
  return found == nodes_.end() ? kNone : found->second;
}

int nodes_join(const NodesOfText& index, const std::string& a, const std::string& b) {
  const std::vector<std::size_t>& with_a = index.nodes(a);
  const std::vector<std::size_t>& with_b = index.nodes(b);
  for (auto i = with_a.begin(), j = with_b.begin(); i != with_a.end() && j != with_b.end();) {
    if (*i == *j) return 1;
    *i < *j ? ++i : ++j;
  }
  return 0;
}

}  // namespace amp
