/*
 * Keeps the drawing's junction nodes in step with its wires and symbol ends.
 * attach_symbol_terminals splits wires at a symbol's ends, drops the wires inside its square and
 * joins it to its neighbours; detach_symbol_terminals takes its ends out of the nodes again. Both
 * change nodes through add_junction_node and junction_nodes_replace_ref, which keep the dot flag
 * right. Nodes refer to wires by number, while finding and splitting work with positions in the
 * wire list.
 */
#include "drawboard/junction_nodes.h"

#include <algorithm>
#include <array>
#include <climits>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "compute/netlist.h"
#include "drawboard/symbol_codes.h"
#include "model/board_edits.h"
#include "model/circuit_file.h"
#include "model/circuit_text.h"
#include "model/terminals.h"
#include "model/type_keys.h"

namespace amp {

namespace {

std::size_t member_count(const JunctionNodeRecord& node) {
  return node.starting_wires.size() + node.ending_wires.size() + node.terminals.size();
}

// Two members are a plain joint, such as a wire's end on a symbol's end; a third makes a branch,
// which gets the dot. Call this after any change of members.
void set_dot_flag(JunctionNodeRecord& node) { node.dot = member_count(node) >= 3 ? 1 : 0; }

// A number under 1 means no wire, so callers pass 0 for the places they don't need.
void add_wire_member(OneBased<int>& list, int wire) {
  if (wire >= 1 && int_array_contains(list, wire) == 0) list.push_back(wire);
}

void add_text_member(OneBased<std::string>& list, std::string_view text) {
  if (!text.empty() && list_contains_text(list, text) == 0) list.push_back(std::string(text));
}

// Rebuilds the list with every entry equal to `old_value` replaced by
// `new_value`, or dropped when the new value is none.
template <typename T, typename V>
void replace_member(OneBased<T>& list, const V& old_value, const V& new_value, bool new_is_none) {
  OneBased<T> rebuilt;
  for (const T& entry : list) {
    if (entry != old_value) {
      rebuilt.push_back(entry);
    } else if (!new_is_none) {
      rebuilt.push_back(T(new_value));
    }
  }
  list = std::move(rebuilt);
}

// Whether v lies strictly between a and b, in either order.
bool strictly_between(int v, int a, int b) { return (a < v && v < b) || (b < v && v < a); }

// A symbol's terminal meeting a terminal of a neighbouring symbol j whose
// square lies at (c + dc, r + dr) from symbol i's square at (c, r).
struct NeighbourCase {
  TerminalSide j_side;
  TerminalSide i_side;
  int dc, dr;
  bool j_text_first;  // which text add_junction_node gets first
};

using S = TerminalSide;
// One row for each ordered pair of different sides; like sides could meet only if both symbols
// stood on the same spot. In the fifth row j stands one column left of i and one row below, which
// puts its top end on i's left end.
constexpr auto kNeighbourCases = std::to_array<NeighbourCase>({
    {S::right, S::left, -2, 0, true},
    {S::left, S::right, 2, 0, false},
    {S::bottom, S::top, 0, -2, false},
    {S::top, S::bottom, 0, 2, true},
    {S::top, S::left, -1, 1, true},
    {S::bottom, S::left, -1, -1, true},
    {S::top, S::right, 1, 1, true},
    {S::bottom, S::right, 1, -1, true},
    {S::left, S::top, 1, -1, true},
    {S::right, S::top, -1, -1, true},
    {S::left, S::bottom, 1, 1, true},
    {S::right, S::bottom, -1, 1, true},
});

std::size_t side_index(TerminalSide side) { return static_cast<std::size_t>(side); }

// The wires that a symbol's square swallows: a two-point wire between two of
// its five points, or a three-point wire through its centre.
bool wire_inside_square(const WireRecord& wire, const std::array<Point, 5>& points) {
  const Point centre = points[4];
  if (wire.points.size() == 3) return wire.points.at(2) == centre;
  // Longer wires never count as inside, nor do those of fewer than two points, which
  // attach_symbol_terminals drops by its own test.
  if (wire.points.size() != 2) return false;
  for (std::size_t a = 0; a < points.size(); ++a) {
    for (std::size_t b = a + 1; b < points.size(); ++b) {
      if (wire_matches_segment(wire.points, points[a], points[b]) == 1) return true;
    }
  }
  return false;
}

}  // namespace

// Joins symbol i to symbols whose ends fall on its own, with no wire between them, hence the
// zeros. Calling it twice adds nothing, since add_junction_node refuses a member it already has.
void join_symbol_neighbours(GlobalState& state, std::size_t i) {
  const SymbolTerminals names = symbol_terminal_names(state, i);
  const ComponentRecord& symbol = state.drawing_components.at(i);
  // Wide copies, so that adding an offset can't overflow for a symbol at the edge of the int
  // range.
  const long long c = symbol.x, r = symbol.y;
  const int column = symbol.x, row = symbol.y;
  for (std::size_t j = 1; j <= state.drawing_components.size(); ++j) {
    if (j == i) continue;
    const ComponentRecord& other = state.drawing_components.at(j);
    const SymbolTerminals other_names = symbol_terminal_names(state, j);
    for (const NeighbourCase& k : kNeighbourCases) {
      const std::string& j_text = other_names[side_index(k.j_side)];
      const std::string& i_text = names[side_index(k.i_side)];
      if (j_text.empty() || i_text.empty() || other.x != c + k.dc || other.y != r + k.dr) continue;
      const Point meeting = terminal_point(column, row, k.i_side);
      if (k.j_text_first) {
        add_junction_node(state, meeting, 0, 0, 0, 0, j_text, i_text);
      } else {
        add_junction_node(state, meeting, 0, 0, 0, 0, i_text, j_text);
      }
    }
  }
}

namespace {

// A wire's points top to bottom, then left to right: what orders wires.
std::vector<std::pair<int, int>> reading_key(const OneBased<Point>& points) {
  std::vector<std::pair<int, int>> key;
  for (const Point p : points) key.push_back({p.y, p.x});
  return key;
}

// The drawing's text with its wires each running from its end that comes
// first in reading order, in order of their points and numbered so, and its
// junction nodes in one order (by point) with each node's members sorted:
// two drawings whose wires run and join alike give the same one.
std::string text_in_node_order(const DrawingRecords& records) {
  GlobalState drawing;
  drawing.drawing_records() = records;
  std::vector<WireRecord> wires(drawing.drawing_wires.begin(), drawing.drawing_wires.end());
  struct Renumbered {
    int number = 0;       // the wire's new number
    bool turned = false;  // whether it now runs from its other end
  };
  std::map<int, Renumbered> renumbered;  // by the wire's old number
  for (WireRecord& wire : wires) {
    OneBased<Point> turned = reversed(wire.points);
    // A wire from (5,2) to (1,2) has the key (2,5), (2,1). Turned round it begins with (2,1),
    // which is smaller, so it is turned.
    const bool turn = reading_key(turned) < reading_key(wire.points);
    if (turn) wire.points = std::move(turned);
    renumbered[wire.number].turned = turn;
  }
  std::stable_sort(wires.begin(), wires.end(), [](const WireRecord& a, const WireRecord& b) {
    return std::make_tuple(reading_key(a.points), a.colour) <
           std::make_tuple(reading_key(b.points), b.colour);
  });
  drawing.drawing_wires = {};
  for (std::size_t k = 0; k < wires.size(); ++k) {
    // The old number is the key to the map, so it must be read before the next line overwrites it.
    renumbered[wires[k].number].number = static_cast<int>(k + 1);
    wires[k].number = static_cast<int>(k + 1);
    drawing.drawing_wires.push_back(std::move(wires[k]));
  }
  std::vector<JunctionNodeRecord> nodes(drawing.drawing_junction_nodes.begin(),
                                        drawing.drawing_junction_nodes.end());
  for (JunctionNodeRecord& node : nodes) {
    OneBased<int> starting, ending;
    for (const bool starts : {true, false}) {
      for (const int number : starts ? node.starting_wires : node.ending_wires) {
        const auto found = renumbered.find(number);
        // A turned wire starts where it used to end, so its number moves to the node's other list.
        // A number that no wire carries stays as it is.
        const bool turned = found != renumbered.end() && found->second.turned;
        ((starts != turned) ? starting : ending)
            .push_back(found != renumbered.end() ? found->second.number : number);
      }
    }
    node.starting_wires = std::move(starting);
    node.ending_wires = std::move(ending);
    std::sort(node.starting_wires.begin(), node.starting_wires.end());
    std::sort(node.ending_wires.begin(), node.ending_wires.end());
    std::sort(node.terminals.begin(), node.terminals.end());
  }
  std::stable_sort(nodes.begin(), nodes.end(), [](const JunctionNodeRecord& a, const JunctionNodeRecord& b) {
    return std::tie(a.point.y, a.point.x) < std::tie(b.point.y, b.point.x);
  });
  drawing.drawing_junction_nodes = {};
  for (JunctionNodeRecord& node : nodes) drawing.drawing_junction_nodes.push_back(std::move(node));
  return build_circuit_text(drawing, Board::Drawing);
}

}  // namespace

// Puts the saved records back when the drawing differs from them only in the direction, numbering
// or order of wires, or in the order of nodes and their members. With any other difference in the
// text, nothing is touched.
void restore_saved_node_order(GlobalState& state) {
  if (!has_unsaved_changes(state, Board::Drawing)) return;
  GlobalState original;
  original.drawing_records() = state.drawing_saved;
  if (text_in_node_order(state) != text_in_node_order(original)) return;
  // Held aside so that the current selection outlasts the assignment, whatever the saved records
  // hold.
  const int selected = state.selected_symbol;
  state.drawing_records() = state.drawing_saved;
  state.selected_symbol = selected;
}

int int_array_contains(const OneBased<int>& list, int value) {
  for (int entry : list) {
    if (entry == value) return 1;
  }
  return 0;
}

// Finds the node at the point or makes one, which keeps one node to a point, then adds what is
// given. A node may be left with a single member here; junction_nodes_replace_ref is what drops
// those.
void add_junction_node(GlobalState& state, Point point, int starting_wire1, int starting_wire2,
                       int ending_wire1, int ending_wire2, std::string_view text1, std::string_view text2) {
  JunctionNodeRecord* node = nullptr;
  for (JunctionNodeRecord& candidate : state.drawing_junction_nodes) {
    if (candidate.point == point) {
      node = &candidate;
      break;
    }
  }
  if (node == nullptr) {
    JunctionNodeRecord created;
    created.point = point;
    state.drawing_junction_nodes.push_back(std::move(created));
    node = &state.drawing_junction_nodes.back();
  }
  // A new node gets the same duplicate test as an existing one, so that a
  // member passed twice is never counted twice towards the dot.
  add_wire_member(node->starting_wires, starting_wire1);
  add_wire_member(node->starting_wires, starting_wire2);
  add_wire_member(node->ending_wires, ending_wire1);
  add_wire_member(node->ending_wires, ending_wire2);
  add_text_member(node->terminals, text1);
  add_text_member(node->terminals, text2);
  set_dot_flag(*node);
}

// Changes references in all nodes. An old value that is none leaves its list alone; a new one that
// is none removes the entry. Take a node with wire 5 starting, wire 3 ending and one terminal:
// removing 3 leaves two members and no dot, and removing 5 as well leaves one, so the node goes.
void junction_nodes_replace_ref(GlobalState& state, int old_starting, int new_starting, int old_ending,
                                int new_ending, std::string_view old_text, std::string_view new_text) {
  OneBased<JunctionNodeRecord> kept;
  for (JunctionNodeRecord& node : state.drawing_junction_nodes) {
    if (old_starting >= 1) replace_member(node.starting_wires, old_starting, new_starting, new_starting < 1);
    if (old_ending >= 1) replace_member(node.ending_wires, old_ending, new_ending, new_ending < 1);
    if (!old_text.empty()) replace_member(node.terminals, old_text, new_text, new_text.empty());
    set_dot_flag(node);
    if (member_count(node) >= 2) kept.push_back(std::move(node));
  }
  state.drawing_junction_nodes = std::move(kept);
}

// Gives the first wire the point lies on, with a position and a kind: 1 on a listed point, 0
// strictly inside the piece ending at that position. On the wire (0,0), (4,0), both (4,0) and
// (2,0) give position 2, the first with kind 1, the second with kind 0. Slanting pieces are hit
// only at their ends.
DrawingWireHit find_drawing_wire_at_point(const GlobalState& state, Point point, std::size_t skipped) {
  for (std::size_t w = 1; w <= state.drawing_wires.size(); ++w) {
    if (w == skipped) continue;
    const OneBased<Point>& points = state.drawing_wires.at(w).points;
    for (std::size_t j = 1; j <= points.size(); ++j) {
      const Point b = points.at(j);
      if (b == point) return {w, j, 1};
      if (j == 1) continue;
      const Point a = points.at(j - 1);
      const bool inside_vertical = a.x == b.x && point.x == a.x && strictly_between(point.y, a.y, b.y);
      const bool inside_horizontal = a.y == b.y && point.y == a.y && strictly_between(point.x, a.x, b.x);
      if (inside_vertical || inside_horizontal) return {w, j, 0};
    }
  }
  return {};
}

// The point at a goes into both lists, so the pieces still touch: three points split at 2 give 1
// to 2 and 2 to 3.
std::pair<OneBased<Point>, OneBased<Point>> split_point_list(const OneBased<Point>& points, std::size_t a) {
  points.at(a);  // a must be one of the points
  OneBased<Point> first, second;
  for (std::size_t k = 1; k <= points.size(); ++k) {
    if (k <= a) first.push_back(points.at(k));
    if (k >= a) second.push_back(points.at(k));
  }
  return {std::move(first), std::move(second)};
}

OneBased<Point> reversed(OneBased<Point> points) {
  std::reverse(points.begin(), points.end());
  return points;
}

// Only the first two points are compared, so for a longer wire the answer is about its first
// piece.
int wire_matches_segment(const OneBased<Point>& points, Point p, Point q) {
  if (points.size() < 2) return 0;
  const Point first = points.at(1), second = points.at(2);
  return (first == p && second == q) || (first == q && second == p) ? 1 : 0;
}

// Turns a wire's number into its position, or 0 if no wire has it. Positions shift when wires are
// inserted or removed; numbers don't.
std::size_t drawing_wire_numbered(const GlobalState& state, int number) {
  for (std::size_t w = 1; w <= state.drawing_wires.size(); ++w)
    if (state.drawing_wires.at(w).number == number) return w;
  return 0;
}

// Once the counter is spent, only numbers carried by listed wires count as used, so put the new
// wire into the list before asking for another.
int take_drawing_wire_number(GlobalState& state) {
  if (state.drawing_wire_max_number < INT_MAX) return ++state.drawing_wire_max_number;
  // The counter is spent (a file can hold any number): hand out the smallest
  // number that no wire carries, so that numbers stay unique.
  for (int candidate = 1;; ++candidate) {
    bool used = false;
    for (const WireRecord& wire : state.drawing_wires) used = used || wire.number == candidate;
    if (!used) return candidate;
  }
}

// At the wire's start or end a node is enough; elsewhere the wire is split. Take wire 3 from (0,0)
// to (4,0), the point (2,0) and a counter at 7: wire 3 keeps (0,0) to (2,0), a new wire 8 takes
// (2,0) to (4,0), and the node between them lists 8 as starting, 3 as ending and the terminal,
// enough for a dot.
void attach_terminal_to_drawing_wire(GlobalState& state, int extra_starting_wire, int extra_ending_wire,
                                     std::string_view terminal, Point point, DrawingWireHit hit) {
  WireRecord& wire = state.drawing_wires.at(hit.wire);
  const int number = wire.number;
  const std::size_t a = hit.point;
  if (a == 1) {
    add_junction_node(state, point, number, extra_starting_wire, extra_ending_wire, 0, terminal, "");
    return;
  }
  // The kind matters: a point inside the last piece also has the last position, but is no end of
  // the wire.
  if (a == wire.points.size() && hit.kind == 1) {
    add_junction_node(state, point, extra_starting_wire, 0, number, extra_ending_wire, terminal, "");
    return;
  }
  // The point lies inside the wire: split it there.
  if (hit.kind == 0) wire.points.insert(a, point);
  auto [first, second] = split_point_list(wire.points, a);
  wire.points = std::move(first);
  WireRecord piece;
  piece.points = std::move(second);
  piece.colour = wire.colour;
  piece.number = take_drawing_wire_number(state);
  // Copied because the piece is moved away next. The insert may also move the list's elements, so
  // don't use the wire reference after it.
  const int piece_number = piece.number;
  state.drawing_wires.insert(hit.wire + 1, std::move(piece));
  // The far end now belongs to the new piece, so the node there must list the new number. This has
  // to come before the node at the split is added, since that one lists the old number as ending
  // and would be changed too.
  junction_nodes_replace_ref(state, 0, 0, number, piece_number, "", "");
  add_junction_node(state, point, piece_number, extra_starting_wire, number, extra_ending_wire, terminal, "");
}

// With ends at (2,0) and (4,0) on a wire from (0,0) to (6,0), the first split leaves a piece from
// (2,0) to (6,0), and the second cuts that at (4,0). The middle piece then lies between two of the
// symbol's points and is removed.
void attach_symbol_terminals(GlobalState& state, std::size_t i) {
  const ComponentRecord& symbol = state.drawing_components.at(i);
  const int column = symbol.x, row = symbol.y;
  const SymbolTerminals names = symbol_terminal_names(state, i);
  std::array<Point, 5> points;  // left, right, top, bottom, centre
  for (std::size_t side = 0; side < kTerminalSideCount; ++side) {
    points[side] = terminal_point(column, row, static_cast<TerminalSide>(side));
  }
  points[4] = {points[side_index(S::top)].x, points[side_index(S::left)].y};

  for (std::size_t side = 0; side < kTerminalSideCount; ++side) {
    // Searched anew for each side, since an earlier split changes the wires and their positions.
    const DrawingWireHit hit = find_drawing_wire_at_point(state, points[side]);
    if (hit.wire != 0) attach_terminal_to_drawing_wire(state, 0, 0, names[side], points[side], hit);
  }

  OneBased<WireRecord> kept;
  OneBased<int> removed;
  for (WireRecord& wire : state.drawing_wires) {
    // A wire of fewer than two points is dropped as well; its number must not
    // stay behind in a node either.
    if (wire.points.size() < 2 || wire_inside_square(wire, points)) {
      removed.push_back(wire.number);
    } else {
      kept.push_back(std::move(wire));
    }
  }
  state.drawing_wires = std::move(kept);
  // Removed from both lists, as the wire starts at one node and ends at another. Nodes left with
  // fewer than two members go too.
  for (int number : removed) junction_nodes_replace_ref(state, number, 0, number, 0, "", "");

  join_symbol_neighbours(state, i);
}

// Takes the symbol's ends out of the nodes and leaves the wires as they are. The terminal names
// are built from the symbol's record, so run this before the symbol is removed or renamed.
void detach_symbol_terminals(GlobalState& state, std::size_t i) {
  const ComponentRecord& symbol = state.drawing_components.at(i);
  const std::string name = symbol.name;
  const Kind kind = symbol.kind;
  const auto marks = has_halves(kind) ? std::array<std::string_view, 3>{"左∧", "右∧", "右∨"}
                                      : std::array<std::string_view, 3>{"∧", "∨", ""};
  for (std::string_view mark : marks) {
    // The empty third mark only fills the array for kinds without halves.
    if (!mark.empty()) junction_nodes_replace_ref(state, 0, 0, 0, 0, name + std::string(mark), "");
  }
}

}  // namespace amp
