// Writing the circuit text of one board.

#include <array>
#include <string>
#include <tuple>

#include "model/circuit_text.h"
#include "model/numbers.h"
#include "model/text.h"
#include "model/type_keys.h"

namespace amp {
namespace {

// Every separator, which would end a field or a record early.
constexpr std::array<std::string_view, 9> kSeparators{
    kRecordEnd,           kComponentSeparator, kWireSeparator, kOldWireSeparator, kNodeSeparator,
    kAnnotationSeparator, kArrowSeparator,     kListSeparator, kPointSeparator};

// Appends the fields of one record, each followed by `separator`; end()
// closes the record with "‖".
class RecordWriter {
 public:
  // Keeps only a reference and a view, so the output string and the separator's characters must
  // outlive the writer.
  RecordWriter(std::string& out, std::string_view separator) : out_(out), separator_(separator) {}
  // The last field has already left its separator, so a record closes with that separator followed
  // directly by the record end.
  void end() { out_.append(kRecordEnd); }

  // Appends the field unfiltered, so it suits only text that cannot hold a separator by accident,
  // such as formatted numbers, or text that holds list separators on purpose.
  RecordWriter& raw(std::string_view field) {
    out_.append(field);
    out_.append(separator_);
    return *this;
  }
  // Cleaning comes before appending; otherwise a separator inside a name or label would split the
  // record into extra fields.
  RecordWriter& text(std::string_view field) { return raw(file_safe_text(field)); }
  RecordWriter& integer(long long value) { return raw(format_int(value)); }
  RecordWriter& real(double value) { return raw(format_real(value)); }
  // Any nonzero value counts as true, not just 1.
  RecordWriter& truth(int value) { return raw(format_bool(value != 0)); }

 private:
  std::string& out_;
  std::string_view separator_;
};

// Every entry followed by "┇".
template <typename Item, typename Format>
std::string list_field(const OneBased<Item>& items, Format format) {
  // The separator follows the last entry too: 3 and 5 give "3┇5┇". An empty list gives an empty
  // string, and the record then still holds the empty field, which keeps later fields in place.
  std::string field;
  for (const Item& item : items) {
    field += format(item);
    field.append(kListSeparator);
  }
  return field;
}

// Fields carry no names and are told apart only by position, so the order of the calls below is
// the format. Both flask branches must write exactly one field, or everything after them would
// shift.
void write_component(std::string& out, const ComponentRecord& c) {
  // A heating flask is always saved switched off and at room temperature.
  const bool flask = c.kind == Kind::Flask;
  RecordWriter record(out, kComponentSeparator);
  record.text(c.name).text(c.type_key);
  if (flask) {
    record.raw("0");
  } else {
    record.integer(c.word4);
  }
  record.integer(c.word5).integer(c.x).integer(c.y);
  record.real(c.word8).real(c.resistance).real(c.word12).real(c.word14);
  if (flask) {
    record.raw("20");
  } else {
    record.real(c.word16);
  }
  record.truth(c.resistance_hidden);
  record.integer(c.red_probe_x).integer(c.red_probe_y).integer(c.black_probe_x).integer(c.black_probe_y);
  record.text(c.label).integer(c.word19).end();
}

void write_wire(std::string& out, const WireRecord& w) {
  // Each point is x, the point separator and y. The finished list goes through raw(), because
  // text() would replace its list separators with "?".
  const std::string points = list_field(w.points, [](const Point& p) {
    return format_int(p.x) + std::string(kPointSeparator) + format_int(p.y);
  });
  RecordWriter(out, kWireSeparator)
      .text(w.end_a)
      .text(w.end_b)
      .raw(points)
      .integer(w.colour)
      .integer(w.number)
      .end();
}

void write_node(std::string& out, const JunctionNodeRecord& n) {
  const auto number = [](int value) { return format_int(value); };
  // The node's own coordinates are joined by one list separator with none after y, unlike the
  // three lists below, which end each entry with one. Terminal names are cleaned one by one before
  // joining, so the separators between them survive.
  RecordWriter(out, kNodeSeparator)
      .raw(format_int(n.point.x) + std::string(kListSeparator) + format_int(n.point.y))
      .truth(n.dot)
      .raw(list_field(n.starting_wires, number))
      .raw(list_field(n.ending_wires, number))
      .raw(list_field(n.terminals, [](const std::string& t) { return file_safe_text(t); }))
      .end();
}

void write_annotation(std::string& out, const AnnotationRecord& a) {
  RecordWriter(out, kAnnotationSeparator)
      .integer(a.x)
      .integer(a.y)
      .integer(a.width)
      .integer(a.height)
      .integer(a.pad_width)
      .integer(a.line_height)
      .text(a.font.face)
      .integer(a.font.size)
      .truth(a.font.bold)
      .truth(a.font.italic)
      .truth(a.font.strike_out)
      .truth(a.font.underline)
      .integer(a.colour)
      .text(a.text)
      .end();
}

void write_arrow(std::string& out, const ArrowRecord& a) {
  RecordWriter(out, kArrowSeparator)
      .integer(a.colour)
      .integer(a.head_length)
      .integer(a.shaft_width)
      .integer(a.start_x)
      .integer(a.start_y)
      .integer(a.dx)
      .integer(a.dy)
      .end();
}

// These overloads let the templates below pick the writer from the record's type; a new record
// type in the shared lists needs one here.
void write_record(std::string& out, const ComponentRecord& c) { write_component(out, c); }
void write_record(std::string& out, const WireRecord& w) { write_wire(out, w); }
void write_record(std::string& out, const JunctionNodeRecord& n) { write_node(out, n); }
void write_record(std::string& out, const AnnotationRecord& a) { write_annotation(out, a); }
void write_record(std::string& out, const ArrowRecord& a) { write_arrow(out, a); }

// Every list of the group, in the order of SharedRecordLists.
template <typename Records>
void write_lists(std::string& out, const Records& records) {
  // The tuple holds pointers to members, one per list. The fold over the comma operator runs
  // strictly left to right, so the tuple's order becomes the order in the text, and an empty list
  // writes nothing.
  std::apply(
      [&](auto... list) {
        (
            [&](const auto& items) {
              for (const auto& item : items) write_record(out, item);
            }(records.*list),
            ...);
      },
      SharedRecordLists<Records>::lists);
}

template <typename Record>
std::string text_of_record(const Record& record) {
  // Uses the same writers as the whole board, so the result matches that record's part of the
  // circuit text, record end included.
  std::string out;
  write_record(out, record);
  return out;
}

}  // namespace

std::string file_safe_text(std::string_view text) {
  std::string out;
  // Each replacement consumes at least one byte and adds one, so the result never outgrows the
  // input.
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t unsafe = is_unwritten_control(text[pos]) ? 1 : 0;
    // The first match wins and its full length is skipped, so a separator of several bytes becomes
    // a single "?": "a‖b" turns into "a?b". Near the end substr() returns a shorter piece, which
    // cannot equal a longer separator.
    for (const std::string_view separator : kSeparators)
      if (unsafe == 0 && text.substr(pos, separator.size()) == separator) unsafe = separator.size();
    if (unsafe == 0) {
      out.push_back(text[pos++]);
    } else {
      out.push_back('?');
      pos += unsafe;
    }
  }
  return out;
}

bool is_storable_text(std::string_view text) {
  // Text passes only when cleaning would change nothing and the GBK conversion succeeds, so a name
  // that would be saved with "?" in it is refused.
  return file_safe_text(text) == text && utf8_to_gbk(text).has_value();
}

std::string build_circuit_text(const GlobalState& state, Board board) {
  std::string out;
  if (board == Board::Experiment)
    write_lists(out, state.experiment_records());
  else
    write_lists(out, state.drawing_records());
  return out;
}

std::string record_text(const ComponentRecord& record) { return text_of_record(record); }
std::string record_text(const WireRecord& record) { return text_of_record(record); }
std::string record_text(const JunctionNodeRecord& record) { return text_of_record(record); }
std::string record_text(const AnnotationRecord& record) { return text_of_record(record); }
std::string record_text(const ArrowRecord& record) { return text_of_record(record); }

}  // namespace amp
