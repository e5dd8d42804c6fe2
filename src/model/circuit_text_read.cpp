// Reading a circuit text into one board. Everything in the text is outside
// input: a record the writer could not have produced is skipped (or, for a
// component of an old version, stops the reading with a message), numbers
// are bounded, words that select pictures or states are repaired, so nothing
// read here can index out of range later; and texts lose the characters the
// writer would replace, so what is read writes back exactly.

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>

#include "model/circuit_text.h"
#include "model/component_counters.h"
#include "model/component_factory.h"
#include "model/file_values.h"
#include "model/numbers.h"
#include "model/part_identity.h"
#include "model/terminals.h"
#include "model/text.h"
#include "model/type_keys.h"

namespace amp {
namespace {

using Fields = std::vector<std::string_view>;

// The arrays of the board being read.
struct BoardArrays {
  Board board;
  OneBased<ComponentRecord>& components;
  OneBased<WireRecord>& wires;
  OneBased<JunctionNodeRecord>* nodes;  // hand drawing only
  OneBased<AnnotationRecord>& annotations;
  OneBased<ArrowRecord>& arrows;
  OneBased<int>& counters;
};

BoardArrays arrays_of(GlobalState& state, Board board) {
  if (board == Board::Experiment)
    return {board,
            state.experiment_components,
            state.experiment_wires,
            nullptr,
            state.experiment_annotations,
            state.experiment_arrows,
            state.experiment_counters};
  return {board,
          state.drawing_components,
          state.drawing_wires,
          &state.drawing_junction_nodes,
          state.drawing_annotations,
          state.drawing_arrows,
          state.drawing_counters};
}

// Names of the computation's pseudo-components: a component or terminal
// under such a name would be taken for one of them.
bool is_reserved_name(std::string_view name) {
  return name.starts_with("拟组件") || name.starts_with("拟电源");
}

bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// A terminal text read from a file; one that names a pseudo-component becomes a free end.
std::string file_terminal(std::string_view field) {
  std::string terminal = file_safe_text(field);
  return is_reserved_name(component_of_terminal(terminal)) ? std::string() : terminal;
}

// A wire end that names a terminal: read as it stands, neither empty nor
// holding a separator (no writer puts one into a field).
bool names_terminal(std::string_view field) { return !field.empty() && file_terminal(field) == field; }

ComponentRecord component_from_fields(const Fields& f, std::string name, std::string_view type_key) {
  ComponentRecord c;
  c.name = std::move(name);
  c.type_key = std::string(type_key);
  c.word4 = file_int(f[2]);
  c.word5 = file_int(f[3]);
  c.x = file_int(f[4]);
  c.y = file_int(f[5]);
  c.word8 = file_real(f[6]);
  c.resistance = file_real(f[7]);
  c.word12 = file_real(f[8]);
  c.word14 = file_real(f[9]);
  c.word16 = file_real(f[10]);
  c.resistance_hidden = file_truth(f[11]);
  c.red_probe_x = file_int(f[12]);
  c.red_probe_y = file_int(f[13]);
  c.black_probe_x = file_int(f[14]);
  c.black_probe_y = file_int(f[15]);
  c.label = f.size() >= 17 ? file_safe_text(f[16]) : c.name;
  c.label_ascii = is_ascii_text(c.label);
  c.word19 = f.size() >= 18 ? file_int(f[17]) : 0;
  identify_part(c);
  return c;
}

// Needle meters of the experiment: a rest angle of 0 means a zeroed meter;
// any other angle than the zeroed one means the experiment zeroes by hand.
// Returns true when that is the case.
bool settle_needle(ComponentRecord& c) {
  const Kind kind = kind_of(c.type_key);
  if (kind == Kind::Ammeter || kind == Kind::Voltmeter) {
    c.word5 = 1;
    c.word8 = kMeterZeroedRest;
    return false;
  }
  if (kind != Kind::Galvanometer && !is_two_range_meter(kind)) return false;
  if (approx_zero(c.word8)) {
    c.word8 = kMeterZeroedRest;
    return false;
  }
  return !approx_eq(c.word8, kMeterZeroedRest);
}

struct Reader {
  Reader(GlobalState& state_, Board board_) : state(state_), board(arrays_of(state_, board_)) {
    for (const ComponentRecord& c : board.components) {
      names.insert(c.name);
      kinds.insert(c.type_key);
    }
  }

  GlobalState& state;
  BoardArrays board;
  CircuitTextReport report;
  // Names and kinds on the board so far, for the tests of a new component.
  std::unordered_set<std::string> names;
  std::unordered_set<std::string> kinds;

  // True when a component record cannot join the board: its name is empty,
  // reserved or already there (names are identities); its kind does not
  // exist or this board cannot hold it; or it would be a second one of a
  // kind the experiment holds once.
  bool refused(const std::string& name, const TypeKeyRow* kind) const {
    if (name.empty() || is_reserved_name(name) || names.count(name) != 0) return true;
    if (kind == nullptr) return true;
    if (board.board == Board::Drawing && !kind->on_drawing_board) return true;
    return board.board == Board::Experiment && kind->one_only && kinds.count(std::string(kind->key)) != 0;
  }

  // The record's fields; nothing, and the record counts as skipped, when it
  // has fewer than the reader needs.
  std::optional<Fields> fields(std::string_view record, std::string_view separator, std::size_t needed) {
    Fields f = split_text(record, separator);
    if (f.size() >= needed) return f;
    ++report.skipped_records;
    return std::nullopt;
  }

  // Returns false when reading must stop.
  bool read_component(std::string_view record) {
    const Fields f = split_text(record, kComponentSeparator);
    if (f.size() < 16) {
      report.old_version = true;
      return false;
    }
    const std::string_view type_key = current_type_key(f[1]);
    const TypeKeyRow* kind = find_type_key(type_key);
    std::string name = file_safe_text(f[0]);
    if (refused(name, kind)) {
      ++report.skipped_records;
      return true;
    }
    ComponentRecord c = component_from_fields(f, std::move(name), type_key);
    raise_counter(board.counters, c.name);
    const bool experiment = board.board == Board::Experiment;
    if (experiment && settle_needle(c) && state.manual_zeroing != 1) {
      state.manual_zeroing = 1;
      report.manual_zeroing_switched = true;
    }
    repair_component_words(c, board.board);
    names.insert(c.name);
    kinds.insert(c.type_key);
    board.components.push_back(std::move(c));
    if (experiment && kind->kind == Kind::Multimeter)
      state.multimeter_index = static_cast<int>(board.components.size());
    if (experiment && kind->kind == Kind::TemperatureLamp) state.temperature_lamp_present = 1;
    return true;
  }

  void read_wire(std::string_view record) {
    const std::string_view separator = contains(record, kWireSeparator) ? kWireSeparator : kOldWireSeparator;
    const std::optional<Fields> f = fields(record, separator, 4);
    if (!f) return;
    std::optional<WirePoints> points = read_points((*f)[2]);
    // A wire that names no terminal and has no point is what is left of a
    // damaged record, not a wire.
    if (!points || (!names_terminal((*f)[0]) && !names_terminal((*f)[1]) && !points->any_number)) {
      ++report.skipped_records;
      return;
    }
    // More fields than a wire has: two records run together where a damaged
    // file lost the mark between them. The first is read, the second counts
    // as skipped.
    if (f->size() > 5) ++report.skipped_records;
    WireRecord w;
    w.end_a = file_terminal((*f)[0]);
    w.end_b = file_terminal((*f)[1]);
    w.points = std::move(points->points);
    w.colour = file_colour((*f)[3]);
    w.number = f->size() == 5 ? file_int((*f)[4]) : 0;
    if (board.board == Board::Drawing)
      state.drawing_wire_max_number = std::max(state.drawing_wire_max_number, w.number);
    board.wires.push_back(std::move(w));
  }

  struct WirePoints {
    OneBased<Point> points;
    bool any_number = false;  // some point's x and y both read as numbers
  };

  // x|y items between "┇"; nothing when an item lacks its "|".
  static std::optional<WirePoints> read_points(std::string_view field) {
    WirePoints read;
    for (const std::string_view item : split_text(field, kListSeparator)) {
      const std::size_t bar = item.find(kPointSeparator);
      if (bar == std::string_view::npos) return std::nullopt;
      const std::string_view x = item.substr(0, bar), y = item.substr(bar + kPointSeparator.size());
      read.any_number = read.any_number || (read_number(x) && read_number(y));
      read.points.push_back(Point{file_int(x), file_int(y)});
    }
    return read;
  }

  void read_node(std::string_view record) {
    const std::optional<Fields> f = fields(record, kNodeSeparator, 5);
    if (!f) return;
    const Fields point = split_text((*f)[0], kListSeparator);
    if (point.size() < 2) {
      ++report.skipped_records;
      return;
    }
    JunctionNodeRecord n;
    n.point = Point{file_int(point[0]), file_int(point[1])};
    n.dot = file_truth((*f)[1]);
    for (const std::string_view item : split_text((*f)[2], kListSeparator))
      if (!item.empty()) n.starting_wires.push_back(file_int(item));
    for (const std::string_view item : split_text((*f)[3], kListSeparator))
      if (!item.empty()) n.ending_wires.push_back(file_int(item));
    for (const std::string_view item : split_text((*f)[4], kListSeparator))
      if (std::string terminal = file_terminal(item); !terminal.empty())
        n.terminals.push_back(std::move(terminal));
    board.nodes->push_back(std::move(n));
  }

  void read_annotation(std::string_view record) {
    const std::optional<Fields> fields14 = fields(record, kAnnotationSeparator, 14);
    if (!fields14) return;
    const Fields& f = *fields14;
    AnnotationRecord a;
    a.x = file_int(f[0]);
    a.y = file_int(f[1]);
    a.width = file_int(f[2]);
    a.height = file_int(f[3]);
    a.pad_width = file_int(f[4]);
    a.line_height = file_int(f[5]);
    a.font.face = file_safe_text(f[6]);
    a.font.size = file_int(f[7]);
    a.font.bold = file_truth(f[8]);
    a.font.italic = file_truth(f[9]);
    a.font.strike_out = file_truth(f[10]);
    a.font.underline = file_truth(f[11]);
    a.colour = file_colour(f[12]);
    a.text = file_safe_text(f[13]);
    board.annotations.push_back(std::move(a));
  }

  void read_arrow(std::string_view record) {
    const std::optional<Fields> fields7 = fields(record, kArrowSeparator, 7);
    if (!fields7) return;
    const Fields& f = *fields7;
    ArrowRecord a;
    a.colour = file_colour(f[0]);
    a.head_length = file_int(f[1]);
    a.shaft_width = file_int(f[2]);
    a.start_x = file_int(f[3]);
    a.start_y = file_int(f[4]);
    a.dx = file_int(f[5]);
    a.dy = file_int(f[6]);
    board.arrows.push_back(a);
  }

  // The first separator found decides the record's kind. Returns false when reading must stop.
  bool read_record(std::string_view record) {
    if (contains(record, kComponentSeparator)) return read_component(record);
    if (contains(record, kWireSeparator) || contains(record, kOldWireSeparator)) {
      read_wire(record);
    } else if (board.nodes != nullptr && contains(record, kNodeSeparator)) {
      read_node(record);
    } else if (contains(record, kAnnotationSeparator)) {
      read_annotation(record);
    } else if (contains(record, kArrowSeparator)) {
      read_arrow(record);
    } else {
      ++report.skipped_records;
    }
    return true;
  }
};

}  // namespace

std::vector<std::string_view> split_text(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> items;
  if (separator.empty()) {
    if (!text.empty()) items.push_back(text);
    return items;
  }
  std::size_t start = 0;
  // UTF-8 never matches a separator inside another character, so a byte
  // search only finds it where a character starts.
  for (std::size_t at; (at = text.find(separator, start)) != std::string_view::npos;) {
    items.push_back(text.substr(start, at - start));
    start = at + separator.size();
  }
  if (start < text.size()) items.push_back(text.substr(start));
  return items;
}

namespace {

// The junction nodes as the board's editing keeps them: the wire counter
// above every number a node names (a new wire never takes a number a node
// still holds), no reference to a wire the drawing lacks, no node of fewer
// than two members, and the dot on the nodes of three or more.
void settle_junction_nodes(GlobalState& state) {
  std::unordered_set<int> numbers;
  for (const WireRecord& w : state.drawing_wires) numbers.insert(w.number);
  OneBased<JunctionNodeRecord> kept;
  for (JunctionNodeRecord& node : state.drawing_junction_nodes) {
    for (OneBased<int>* list : {&node.starting_wires, &node.ending_wires}) {
      OneBased<int> present;
      for (int number : *list) {
        state.drawing_wire_max_number = std::max(state.drawing_wire_max_number, number);
        if (numbers.count(number) != 0) present.push_back(number);
      }
      *list = std::move(present);
    }
    const std::size_t members = node.starting_wires.size() + node.ending_wires.size() + node.terminals.size();
    node.dot = members >= 3 ? 1 : 0;
    if (members >= 2) kept.push_back(std::move(node));
  }
  state.drawing_junction_nodes = std::move(kept);
}

}  // namespace

CircuitTextReport parse_circuit_text(GlobalState& state, std::string_view text, Board board) {
  Reader reader(state, board);
  for (const std::string_view record : split_text(text, kRecordEnd))
    if (!reader.read_record(record)) break;
  if (board == Board::Drawing) settle_junction_nodes(state);
  reader.report.not_gbk = text.find(kNotGbkMark) != std::string_view::npos;
  return reader.report;
}

}  // namespace amp
