#include "diagram/three_terminal_cases.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "compute/net_substitution.h"
#include "diagram/diagram_nets.h"

namespace amp {
namespace {

// Marks as bits: which of a part's terminals a node or the list holds.
constexpr int kOpen = 1;    // ○
constexpr int kMiddle = 2;  // ◎
constexpr int kClosed = 4;  // ●
constexpr int kAnyMarks = -1;
constexpr std::array<std::string_view, 3> kMarks{kMarkOpen, kMarkMiddle, kMarkClosed};

// What a mark's text becomes: kept, renamed to an end, or dropped ("").
constexpr std::string_view kKeep = "=";

struct CaseRow {
  int first_pair;  // marks first met together in one node (0: no node met two at once)
  int found;       // all marks found in the list, kAnyMarks when any
  int case_number;
  int variant;
  int free_end;
  std::array<std::string_view, 3> rewrite;  // new end for ○, ◎, ●
};

// Tried in order; the first row that fits decides.
constexpr std::array<CaseRow, 11> kCaseRows{{
    {0, kOpen | kMiddle | kClosed, 0, 0, 0, {kKeep, kKeep, kKeep}},
    {kOpen | kMiddle | kClosed, kAnyMarks, 1, 0, 0, {"∧", "", ""}},
    {kOpen | kMiddle, kAnyMarks, 2, 1, 0, {"∧", "", "∨"}},
    {kMiddle | kClosed, kAnyMarks, 2, 0, 0, {"∨", "", "∧"}},
    {kOpen | kClosed, kAnyMarks, 3, 0, 0, {"∧", "∨", ""}},
    {0, kOpen | kClosed, 4, 1, 0, {"∧", kKeep, "∨"}},
    {0, kOpen | kMiddle, 5, 0, 1, {"∨", "∧", kKeep}},
    {0, kMiddle | kClosed, 5, 0, 0, {kKeep, "∧", "∨"}},
    {0, kMiddle, 6, 0, 0, {kKeep, "∧", kKeep}},
    {0, kOpen, 4, 1, 0, {"∧", kKeep, kKeep}},
    {0, kClosed, 4, 0, 0, {kKeep, kKeep, "∧"}},
}};

}  // namespace

int classify_three_terminal_part(NetList& nets, const std::string& part,
                                 const std::vector<std::size_t>& nodes, OneBased<ThreeTerminalCase>& cases) {
  std::array<std::string, 3> texts;
  for (std::size_t m = 0; m < 3; ++m) texts[m] = part + std::string(kMarks[m]);
  int found = 0;
  int first_pair = 0;
  for (std::size_t node : nodes) {
    const Net& net = nets.at(node);
    int fresh = 0;
    for (std::size_t m = 0; m < 3; ++m)
      if (!(found & (1 << m)) && list_contains_text(net, texts[m])) fresh |= 1 << m;
    found |= fresh;
    if (first_pair == 0 && fresh != kOpen && fresh != kMiddle && fresh != kClosed) first_pair = fresh;
    if (found == (kOpen | kMiddle | kClosed)) break;
  }
  const CaseRow* row = nullptr;
  for (const CaseRow& candidate : kCaseRows)
    if (candidate.first_pair == first_pair && (candidate.found == kAnyMarks || candidate.found == found)) {
      row = &candidate;
      break;
    }
  if (!row) return 0;  // the name came from a text whose mark is not at its end
  cases.push_back({part, row->case_number, row->variant, row->free_end});
  if (row->case_number == 0) return 1;
  std::array<std::string, 3> renamed;
  for (std::size_t m = 0; m < 3; ++m)
    renamed[m] = row->rewrite[m] == kKeep  ? texts[m]
                 : row->rewrite[m].empty() ? ""
                                           : part + std::string(row->rewrite[m]);
  for (std::size_t node : nodes)
    substitute_in_nets(nets.at(node), texts[0], renamed[0], texts[1], renamed[1], texts[2], renamed[2]);
  return 0;
}

// Each part is read and rewritten only in the nodes that hold one of its
// marks: a rewrite turns a part's marks into its own ends or drops them, so
// the nodes holding another part's marks stay as they were found.
int classify_three_terminal_parts(NetList& nets, OneBased<ThreeTerminalCase>& cases) {
  TextList parts;
  collect_three_terminal_parts(nets, parts);
  if (parts.empty()) return 0;  // as in most circuits: no node to look up
  const NodesOfText index(nets);
  int count = 0;
  std::vector<std::size_t> nodes;
  for (const std::string& part : parts) {
    nodes.clear();
    for (std::string_view mark : kMarks) {
      const std::vector<std::size_t>& holding = index.nodes(part + std::string(mark));
      nodes.insert(nodes.end(), holding.begin(), holding.end());
    }
    std::sort(nodes.begin(), nodes.end());
    nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
    count += classify_three_terminal_part(nets, part, nodes, cases);
  }
  return count;
}

}  // namespace amp
