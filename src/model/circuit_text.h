#pragma once
// The circuit text: the plain form of experiment and hand-drawing files. One
// record per component, wire, junction node, annotation and arrow, each ended
// by "‖"; the fields of a record are each followed by the separator of its
// kind. The text here is UTF-8; the file boundary converts it to GBK.

#include <string>
#include <string_view>
#include <vector>

#include "model/global_state.h"
#include "model/ui_text.h"

namespace amp {

inline constexpr std::string_view kRecordEnd = "‖";
inline constexpr std::string_view kComponentSeparator = "■";
inline constexpr std::string_view kWireSeparator = "⊙";
inline constexpr std::string_view kOldWireSeparator = "◎";  // still read
inline constexpr std::string_view kNodeSeparator = "▲";
inline constexpr std::string_view kAnnotationSeparator = "★";
inline constexpr std::string_view kArrowSeparator = "●";
inline constexpr std::string_view kListSeparator = "┇";
inline constexpr std::string_view kPointSeparator = "|";

inline constexpr std::string_view kOldVersionMessage =
    AMP_TEXT("Message", "这是以前版本的实验文件，3.7版后不再兼容。");
inline constexpr std::string_view kOldDrawingVersionMessage =
    AMP_TEXT("Message", "这是以前版本的手绘文件，3.7版后不再兼容。");

// Splits at `separator`: every stretch before a separator is an element (empty
// ones included); the stretch after the last one only when it is not empty.
// "a■■b■" gives a, "", b; "" gives nothing; a text without it gives itself.
std::vector<std::string_view> split_text(std::string_view text, std::string_view separator);

// A control character that no text of a file holds: any below a blank but
// tab, line feed and carriage return (the line breaks of a note).
constexpr bool is_unwritten_control(char c) {
  return static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r';
}

// The text with every separator of the circuit text and every control
// character no file holds (the zero byte among them) replaced by "?", so
// that it reads back as one field, as written.
std::string file_safe_text(std::string_view text);
// True when the text can be saved as typed: it holds no separator of the
// circuit text, no control character a file never holds, and only
// characters that GBK can hold.
bool is_storable_text(std::string_view text);

// The circuit text of one board of `state`; the empty text for an empty
// board. Changes nothing.
std::string build_circuit_text(const GlobalState& state, Board board);
// The text of one record in it, its "‖" included.
std::string record_text(const ComponentRecord& record);
std::string record_text(const WireRecord& record);
std::string record_text(const JunctionNodeRecord& record);
std::string record_text(const AnnotationRecord& record);
std::string record_text(const ArrowRecord& record);

struct CircuitTextReport {
  bool old_version = false;              // the file comes from a version before 3.7: reading stopped
  bool manual_zeroing_switched = false;  // a meter came unzeroed: zeroing is now manual
  int skipped_records = 0;               // records that could not be used, damaged ones among them
  bool not_gbk = false;                  // the text held bytes that are no GBK: the file is damaged
  bool cut_short = false;                // a zero byte ended the file's text early: the file is damaged
};

// Appends the records of `text` to one board of `state` without emptying it
// first; raises its counters to the serials found and, on the experiment, sets
// `multimeter_index`, `temperature_lamp_present` and `manual_zeroing`.
// A record that no writer could have written is skipped: one of other than
// as many fields as most of the file's records of its kind hold (its
// version writes one number for each kind), or of more than any writer
// writes; a number field that is not wholly a number, a
// truth value other than "真" or "假", a colour out of range, a text holding
// a control character no file holds, a wire end that is no terminal of a part
// on the board, or a last record that no "‖" ends (the text was cut inside it).
// Only a file whose every component record is shorter than 16 fields, and
// whose text is sound, comes from a version before 3.7: reading stops at its
// first component record; the report says so and the caller tells the user.
CircuitTextReport parse_circuit_text(GlobalState& state, std::string_view text, Board board);

}  // namespace amp
