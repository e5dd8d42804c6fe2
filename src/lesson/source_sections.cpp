/*
 * Splits the board into groups of parts by joining numbered wire ends in a NetForest. wire_ends()
 * first merges the ends into nets. source_sections() then joins parts across those nets while
 * keeping the source's two post nets apart, parts_in_rows() links parts over nets of exactly two
 * ends, and one_terminal_per_net() picks one terminal for each net. An end's number is its index
 * both in WiredEnds and in the forest, so the two must grow together, through end_number() alone.
 */
#include "lesson/source_sections.h"

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "compute/net_forest.h"
#include "model/numbers.h"
#include "model/part_identity.h"
#include "model/terminals.h"

namespace amp {
namespace {

// The wires' ends numbered, each with the position of its part (0 for none).
struct WiredEnds {
  std::map<std::string, int, std::less<>> number;
  std::vector<std::size_t> part;
};

// The position of the part a terminal belongs to; a rheostat's or a
// double-throw switch's halves belong to it.
std::size_t part_of_end(const GlobalState& board, std::string_view end) {
  const OneBased<ComponentRecord>& parts = board.experiment_components;
  if (const std::size_t at = position_named(parts, component_view_of_terminal(end)); at != 0) return at;
  return position_named(parts, part_view_of_terminal(end));
}

// Gives a new end the next free number and a known end the one it has. The size is read before
// push_back, so the number is the index of the entry added next, and wired.add() makes the
// matching element.
int end_number(const GlobalState& board, WiredEnds& ends, NetForest& wired, std::string_view end) {
  const auto [at, added] = ends.number.try_emplace(std::string(end), static_cast<int>(ends.part.size()));
  if (added) {
    ends.part.push_back(part_of_end(board, end));
    wired.add();
  }
  return at->second;
}

// Joins, in `forest`, the ends of each part `joins` accepts, except the ends on `apart`.
template <typename Joins>
void join_parts(const WiredEnds& ends, NetForest& wired, NetForest& forest, Joins joins,
                std::initializer_list<int> apart) {
  // Each part's later ends are joined to its first accepted one. Nets are looked up in `wired`,
  // which stays unchanged while `forest` merges, so `apart` must hold roots of `wired`.
  std::map<std::size_t, int> first_end;
  for (std::size_t e = 0; e < ends.part.size(); ++e) {
    const int net = wired.root(static_cast<int>(e));
    if (ends.part[e] == 0 || !joins(ends.part[e]) ||
        std::find(apart.begin(), apart.end(), net) != apart.end())
      continue;
    const auto [first, added] = first_end.try_emplace(ends.part[e], static_cast<int>(e));
    if (!added) forest.join(first->second, static_cast<int>(e));
  }
}

// The wires' ends numbered and joined into their nets, the wires of the
// probes too unless `probes` is false.
void wire_ends(const GlobalState& board, WiredEnds& ends, NetForest& wired, bool probes = true) {
  // C++ does not fix which end of a wire is numbered first, so nothing may rest on the order of
  // these numbers.
  for (const WireRecord& w : board.experiment_wires)
    if (!w.end_a.empty() && !w.end_b.empty() &&
        (probes || (!is_probe_terminal(w.end_a) && !is_probe_terminal(w.end_b))))
      wired.join(end_number(board, ends, wired, w.end_a), end_number(board, ends, wired, w.end_b));
}

}  // namespace

std::optional<std::vector<int>> source_sections(const GlobalState& board,
                                                const std::function<bool(const ComponentRecord&)>& may_link) {
  const OneBased<ComponentRecord>& parts = board.experiment_components;
  const ComponentRecord* source = part_in_role(parts, PartRole::Source);
  if (source == nullptr || !approx_zero(source->resistance)) return std::nullopt;
  WiredEnds ends;
  NetForest wired;
  // Numbered before the wires, so that both posts have a number even when no wire touches them.
  const int up = end_number(board, ends, wired, kSourceUpTerminal);
  const int down = end_number(board, ends, wired, kSourceDownTerminal);
  wire_ends(board, ends, wired);
  const int up_net = wired.root(up), down_net = wired.root(down);
  if (up_net == down_net) return std::nullopt;

  NetForest linked = wired;
  // The source is put to `may_link` like any other part.
  join_parts(ends, wired, linked, [&](std::size_t p) { return may_link(parts.at(p)); }, {});
  if (linked.root(up) == linked.root(down)) return std::nullopt;

  // Starts again from the bare nets, since `linked` also joins parts through the posts. Leaving
  // the post nets out keeps two branches that meet only there in separate sections.
  NetForest sections = wired;
  join_parts(ends, wired, sections, [&](std::size_t p) { return &parts.at(p) != source; },
             {up_net, down_net});
  std::vector<int> section(parts.size(), -1);
  for (std::size_t e = 0; e < ends.part.size(); ++e) {
    const int net = wired.root(static_cast<int>(e));
    // A part's ends off the posts were all joined above, so each of them writes the same root.
    if (ends.part[e] != 0 && net != up_net && net != down_net) section[ends.part[e] - 1] = sections.root(net);
  }
  // A part on no net of its own stands alone, numbered past every end.
  int alone = static_cast<int>(ends.part.size());
  // Roots are below the number of ends, so these numbers cannot clash with them. With 8 ends, the
  // first two parts left over get 8 and 9.
  for (int& p : section)
    if (p < 0) p = alone++;
  return section;
}

std::vector<std::vector<std::size_t>> parts_in_rows(
    const GlobalState& board, const std::function<bool(const ComponentRecord&)>& in_row) {
  const OneBased<ComponentRecord>& parts = board.experiment_components;
  WiredEnds ends;
  NetForest wired;
  wire_ends(board, ends, wired);
  // Each net's ends, by the net's root; a probe's end belongs to no part here.
  std::map<int, std::vector<std::size_t>> net_parts;
  // A probe's end is entered as 0 but still counted, so a net of two posts and a probe has size 3
  // and links nothing.
  for (const auto& [end, e] : ends.number)
    net_parts[wired.root(e)].push_back(is_probe_terminal(end) ? 0 : ends.part[static_cast<std::size_t>(e)]);
  NetForest rows;
  // One element more than there are parts, so that 1-based positions serve as indices; element 0
  // stays unused.
  rows.reset(parts.size() + 1);
  for (const auto& [net, on] : net_parts)
    if (on.size() == 2 && on[0] != 0 && on[1] != 0 && on[0] != on[1] && in_row(parts.at(on[0])) &&
        in_row(parts.at(on[1])))
      rows.join(static_cast<int>(on[0]), static_cast<int>(on[1]));
  std::map<int, std::vector<std::size_t>> by_row;
  // Members come out in ascending position, not in their order along the row: parts wired 2, 5, 3
  // are listed as 2, 3, 5.
  for (std::size_t p = 1; p <= parts.size(); ++p) by_row[rows.root(static_cast<int>(p))].push_back(p);
  std::vector<std::vector<std::size_t>> found;
  for (auto& [root, members] : by_row)
    if (members.size() > 1) found.push_back(std::move(members));
  return found;
}

std::vector<std::string> one_terminal_per_net(const GlobalState& board,
                                              const std::vector<std::string>& terminals) {
  WiredEnds ends;
  NetForest wired;
  // Numbering every terminal first means the lookup below finds each one, and an unwired terminal
  // counts as a net of its own.
  for (const std::string& terminal : terminals) end_number(board, ends, wired, terminal);
  wire_ends(board, ends, wired, false);
  std::set<int> nets;
  std::vector<std::string> posts;
  // insert() reports whether the net is new. For terminals a, b, c with a wired to c, the result
  // is a, b; a terminal listed twice is likewise kept once.
  for (const std::string& terminal : terminals)
    if (nets.insert(wired.root(ends.number.find(terminal)->second)).second) posts.push_back(terminal);
  return posts;
}

}  // namespace amp
