// Reading a circuit text into one board. Everything in the text is outside
// input: a record the writer could not have produced is skipped (or, in a
// file of an old version, stops the reading with a message), numbers are
// bounded, words that select pictures or states are repaired, so nothing
// read here can index out of range later; and texts lose the characters the
// writer would replace, so what is read writes back exactly.

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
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

ComponentRecord component_from_fields(const Fields& f, FileFields& read, std::string name,
                                      std::string_view type_key) {
  ComponentRecord c;
  c.name = std::move(name);
  c.type_key = std::string(type_key);
  c.word4 = read.integer(f[2]);
  c.word5 = read.integer(f[3]);
  c.x = read.integer(f[4]);
  c.y = read.integer(f[5]);
  c.word8 = read.real(f[6]);
  c.resistance = read.real(f[7]);
  c.word12 = read.real(f[8]);
  c.word14 = read.real(f[9]);
  c.word16 = read.real(f[10]);
  c.resistance_hidden = read.truth(f[11]);
  c.red_probe_x = read.integer(f[12]);
  c.red_probe_y = read.integer(f[13]);
  c.black_probe_x = read.integer(f[14]);
  c.black_probe_y = read.integer(f[15]);
  c.label = f.size() >= 17 ? read.text(f[16]) : c.name;
  c.label_ascii = is_ascii_text(c.label);
  c.word19 = f.size() >= 18 ? read.integer(f[17]) : 0;
  identify_part(c);
  return c;
}

// The kinds of record, in the order of kRecordShapes.
enum class RecordKind { Component, Wire, Node, Annotation, Arrow };
constexpr std::size_t kRecordKinds = 5;

// How many fields a record of each kind holds: `newest` as this program
// writes it, `oldest` as the oldest writer whose files read whole wrote it.
// A file's version writes one number in between for each kind, the one
// that most of its records of the kind hold (the larger of two as common);
// a record of any other number is damaged: a field mark lost or garbled
// in, or a lost "‖" that ran two records together. A file whose every
// component record is shorter than the oldest comes from a version before
// 3.7.
struct RecordShape {
  RecordKind kind;
  std::size_t oldest;
  std::size_t newest;
};
constexpr std::array<RecordShape, kRecordKinds> kRecordShapes{{
    {RecordKind::Component, 16, 18},  // 16 before the label, 17 before the picture
    {RecordKind::Wire, 4, 5},         // 4 before the wire's number
    {RecordKind::Node, 5, 5},
    {RecordKind::Annotation, 14, 14},
    {RecordKind::Arrow, 7, 7},
}};
constexpr bool shapes_in_kind_order() {
  for (std::size_t i = 0; i < kRecordKinds; ++i)
    if (static_cast<std::size_t>(kRecordShapes[i].kind) != i) return false;
  return true;
}
static_assert(shapes_in_kind_order());

constexpr const RecordShape& shape_of(RecordKind kind) {
  return kRecordShapes[static_cast<std::size_t>(kind)];
}

// A record's kind and the separator its fields are split at.
struct RecordForm {
  RecordKind kind;
  std::string_view separator;
  bool drawing_only = false;  // only the drawing board holds such records
};

// The separators in the order they are looked for: the first found decides
// the record's kind (wire records may be split at the old separator).
constexpr std::array<RecordForm, 6> kRecordForms{{
    {RecordKind::Component, kComponentSeparator},
    {RecordKind::Wire, kWireSeparator},
    {RecordKind::Wire, kOldWireSeparator},
    {RecordKind::Node, kNodeSeparator, true},
    {RecordKind::Annotation, kAnnotationSeparator},
    {RecordKind::Arrow, kArrowSeparator},
}};

// The form of a record on `board`; nothing for a record that holds no separator.
std::optional<RecordForm> record_form(std::string_view record, Board board) {
  for (const RecordForm& form : kRecordForms)
    if ((board == Board::Drawing || !form.drawing_only) && contains(record, form.separator)) return form;
  return std::nullopt;
}

// A record of the text split into its fields; no kind when it holds no separator.
struct SplitRecord {
  std::optional<RecordKind> kind;
  Fields fields;
  // Its separator ends it, as every writer ends every field with its
  // separator: else the last mark was garbled into the last field ("R1Z").
  bool closed = false;
};

// The records of a text, and what they tell of the version that wrote it.
struct TextRecords {
  // Every record that a "‖" ends.
  std::vector<SplitRecord> records;
  // The last record was cut short: no "‖" ends it.
  bool open_end = false;
  // For each kind of record, the fields its file's version writes; 0 for
  // none within its shape.
  std::array<std::size_t, kRecordKinds> written{};
  // The most fields that a component record holds, whatever its shape.
  std::size_t most_component_fields = 0;
};

// The number of fields that most of `counts` hold, the larger of two as
// common; 0 for none.
std::size_t agreed_count(const std::vector<std::size_t>& counts) {
  std::unordered_map<std::size_t, std::size_t> tally;
  std::size_t agreed = 0;
  for (const std::size_t count : counts) {
    const std::size_t n = ++tally[count];
    const std::size_t lead = agreed == 0 ? 0 : tally[agreed];
    if (n > lead || (n == lead && count > agreed)) agreed = count;
  }
  return agreed;
}

TextRecords text_records(std::string_view text, Board board) {
  TextRecords read;
  std::vector<std::string_view> records = split_text(text, kRecordEnd);
  read.open_end = !text.empty() && !text.ends_with(kRecordEnd);
  if (read.open_end) records.pop_back();
  read.records.reserve(records.size());
  // For each kind, the fields of each record within its shape.
  std::array<std::vector<std::size_t>, kRecordKinds> counts;
  for (const std::string_view record : records) {
    SplitRecord& split = read.records.emplace_back();
    const std::optional<RecordForm> form = record_form(record, board);
    if (!form) continue;
    split.kind = form->kind;
    split.fields = split_text(record, form->separator);
    split.closed = record.ends_with(form->separator);
    const std::size_t fields = split.fields.size();
    const RecordShape& shape = shape_of(form->kind);
    if (fields >= shape.oldest && fields <= shape.newest)
      counts[static_cast<std::size_t>(form->kind)].push_back(fields);
    if (form->kind == RecordKind::Component)
      read.most_component_fields = std::max(read.most_component_fields, fields);
  }
  for (std::size_t k = 0; k < kRecordKinds; ++k) read.written[k] = agreed_count(counts[k]);
  return read;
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
  Reader(GlobalState& state_, Board board_, const TextRecords& text_)
      : state(state_), board(arrays_of(state_, board_)), written(text_.written) {
    for (const ComponentRecord& c : board.components) {
      names.emplace(c.name, c.kind);
      kinds.insert(c.type_key);
    }
  }

  GlobalState& state;
  BoardArrays board;
  // For each kind of record, how many fields the file's version writes.
  std::array<std::size_t, kRecordKinds> written;
  CircuitTextReport report;
  // The parts on the board so far (their kinds by name) and their type
  // keys, for the tests of a new component and of a wire's ends.
  std::unordered_map<std::string, Kind> names;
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

  // True when `end` is a terminal of a part on the board: its name followed
  // by one of the marks of its kind.
  bool is_board_terminal(std::string_view end) const {
    // A mark is an end, after a half's mark for a part of two halves.
    for (const std::size_t mark_size : {kMarkUp.size(), kHalfLeft.size() + kMarkUp.size()}) {
      if (end.size() < mark_size) continue;
      const auto part = names.find(std::string(end.substr(0, end.size() - mark_size)));
      if (part == names.end()) continue;
      const std::span<const std::string_view> marks = terminal_marks(part->second);
      if (std::find(marks.begin(), marks.end(), end.substr(end.size() - mark_size)) != marks.end())
        return true;
    }
    return false;
  }

  // True, and the record counts as skipped, when its fields are damaged.
  bool skipped_as_damaged(const FileFields& fields) {
    if (!fields.damaged()) return false;
    ++report.skipped_records;
    return true;
  }

  void read_component(const Fields& f) {
    FileFields read;
    const std::string_view type_key = current_type_key(f[1]);
    const TypeKeyRow* kind = find_type_key(type_key);
    std::string name = read.text(f[0]);
    if (refused(name, kind)) {
      ++report.skipped_records;
      return;
    }
    ComponentRecord c = component_from_fields(f, read, std::move(name), type_key);
    const bool experiment = board.board == Board::Experiment;
    const bool unzeroed = experiment && settle_needle(c);
    read.note_damage(!repair_component_words(c, board.board));
    if (skipped_as_damaged(read)) return;
    raise_counter(board.counters, c.name);
    if (unzeroed && state.manual_zeroing != 1) {
      state.manual_zeroing = 1;
      report.manual_zeroing_switched = true;
    }
    names.emplace(c.name, c.kind);
    kinds.insert(c.type_key);
    board.components.push_back(std::move(c));
    if (experiment && kind->kind == Kind::Multimeter)
      state.multimeter_index = static_cast<int>(board.components.size());
    if (experiment && kind->kind == Kind::TemperatureLamp) state.temperature_lamp_present = 1;
  }

  // A wire's ends are free ("") or terminals of parts the file put on the
  // board before its wires.
  void read_wire(const Fields& f) {
    FileFields read;
    std::optional<OneBased<Point>> points = read_points(read, f[2]);
    WireRecord w;
    w.end_a = read.text(f[0]);
    w.end_b = read.text(f[1]);
    w.colour = read.colour(f[3]);
    w.number = f.size() == 5 ? read.integer(f[4]) : 0;
    for (const std::string* end : {&w.end_a, &w.end_b})
      read.note_damage(!end->empty() && !is_board_terminal(*end));
    // A wire that names no terminal and has no point is what is left of a
    // damaged record, not a wire.
    if (!points || read.damaged() || (w.end_a.empty() && w.end_b.empty() && points->empty())) {
      ++report.skipped_records;
      return;
    }
    w.points = std::move(*points);
    if (board.board == Board::Drawing)
      state.drawing_wire_max_number = std::max(state.drawing_wire_max_number, w.number);
    board.wires.push_back(std::move(w));
  }

  // x|y items between "┇"; nothing when an item lacks its "|".
  static std::optional<OneBased<Point>> read_points(FileFields& read, std::string_view field) {
    OneBased<Point> points;
    for (const std::string_view item : split_text(field, kListSeparator)) {
      const std::size_t bar = item.find(kPointSeparator);
      if (bar == std::string_view::npos) return std::nullopt;
      points.push_back(
          Point{read.integer(item.substr(0, bar)), read.integer(item.substr(bar + kPointSeparator.size()))});
    }
    return points;
  }

  void read_node(const Fields& f) {
    const Fields point = split_text(f[0], kListSeparator);
    if (point.size() < 2) {
      ++report.skipped_records;
      return;
    }
    FileFields read;
    JunctionNodeRecord n;
    n.point = Point{read.integer(point[0]), read.integer(point[1])};
    n.dot = read.truth(f[1]);
    for (const std::string_view item : split_text(f[2], kListSeparator))
      if (!item.empty()) n.starting_wires.push_back(read.integer(item));
    for (const std::string_view item : split_text(f[3], kListSeparator))
      if (!item.empty()) n.ending_wires.push_back(read.integer(item));
    // Its terminals, as a wire's ends, are terminals of parts on the board.
    for (const std::string_view item : split_text(f[4], kListSeparator)) {
      if (item.empty()) continue;
      std::string terminal = read.text(item);
      read.note_damage(!is_board_terminal(terminal));
      n.terminals.push_back(std::move(terminal));
    }
    if (skipped_as_damaged(read)) return;
    board.nodes->push_back(std::move(n));
  }

  void read_annotation(const Fields& f) {
    FileFields read;
    AnnotationRecord a;
    a.x = read.integer(f[0]);
    a.y = read.integer(f[1]);
    a.width = read.integer(f[2]);
    a.height = read.integer(f[3]);
    a.pad_width = read.integer(f[4]);
    a.line_height = read.integer(f[5]);
    a.font.face = read.text(f[6]);
    a.font.size = read.integer(f[7]);
    a.font.bold = read.truth(f[8]);
    a.font.italic = read.truth(f[9]);
    a.font.strike_out = read.truth(f[10]);
    a.font.underline = read.truth(f[11]);
    a.colour = read.colour(f[12]);
    a.text = read.text(f[13]);
    if (skipped_as_damaged(read)) return;
    board.annotations.push_back(std::move(a));
  }

  void read_arrow(const Fields& f) {
    FileFields read;
    ArrowRecord a;
    a.colour = read.colour(f[0]);
    a.head_length = read.integer(f[1]);
    a.shaft_width = read.integer(f[2]);
    a.start_x = read.integer(f[3]);
    a.start_y = read.integer(f[4]);
    a.dx = read.integer(f[5]);
    a.dy = read.integer(f[6]);
    if (skipped_as_damaged(read)) return;
    board.arrows.push_back(a);
  }

  // Every record goes through here: one of no kind, not closed by its
  // separator, or whose fields are not as many as its file's version writes
  // (never as many when no record of its kind fits a shape), counts as
  // skipped; in a file of an old version reading stops at the first
  // component record. Returns false when reading must stop.
  bool read_record(const SplitRecord& record) {
    const Fields& f = record.fields;
    if (!record.kind || !record.closed || f.size() != written[static_cast<std::size_t>(*record.kind)]) {
      if (record.kind == RecordKind::Component && report.old_version) return false;
      ++report.skipped_records;
      return true;
    }
    switch (*record.kind) {
      case RecordKind::Component:
        read_component(f);
        break;
      case RecordKind::Wire:
        read_wire(f);
        break;
      case RecordKind::Node:
        read_node(f);
        break;
      case RecordKind::Annotation:
        read_annotation(f);
        break;
      case RecordKind::Arrow:
        read_arrow(f);
        break;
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
  const TextRecords text_read = text_records(text, board);
  Reader reader(state, board, text_read);
  reader.report.not_gbk = text.find(kNotGbkMark) != std::string_view::npos;
  // A text that holds bytes no GBK writer writes, or that was cut inside a
  // record, is damaged: its short records are, too.
  reader.report.old_version = text_read.most_component_fields != 0 &&
                              text_read.most_component_fields < shape_of(RecordKind::Component).oldest &&
                              !reader.report.not_gbk && !text_read.open_end;
  if (text_read.open_end) ++reader.report.skipped_records;
  for (const SplitRecord& record : text_read.records)
    if (!reader.read_record(record)) break;
  if (board == Board::Drawing) settle_junction_nodes(state);
  return reader.report;
}

}  // namespace amp
