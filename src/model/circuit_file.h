#pragma once
// The bytes of experiment (*.aie) and hand-drawing (*.aip) files: the circuit
// text of a board in GBK, enciphered. Text inside the program is UTF-8; the
// conversion happens here, at the boundary.

#include <optional>
#include <string>
#include <string_view>

#include "model/circuit_text.h"
#include "model/global_state.h"
#include "model/services.h"

namespace amp {

// The key text of the file cipher is a setting, so that a school can use its
// own; every file is written and read with it.
inline constexpr std::string_view kFileKeySetting = "WJMY";
inline constexpr std::string_view kDefaultFileKey = "vshtczp";

// What the user is told of a file that cannot be opened at `path`.
std::string cannot_open_file_message(std::string_view path);

// What the user is told of a damaged file of which only part could be read
// (records skipped, or reading stopped early) at `path`.
std::string partly_read_message(std::string_view path);

// True when reading left out or misread some of the text: records that
// could not be used, reading stopped at a record of an old version, bytes
// that are no GBK (what a damaged file deciphers to), or a text cut short by
// a zero byte.
bool read_in_part(const CircuitTextReport& report);

// What the user is told of a file that holds more than `limit` bytes (a
// whole number of MB): "文件太大（超过16MB），无法打开：" and its path.
std::string too_large_message(std::size_t limit, std::string_view path);

// The key text from the settings store (the default when none is stored).
std::string file_key_text(Services& services);

// The file's bytes for one board.
// A character GBK cannot hold is written as "?"; an empty board gives an
// empty file.
std::string circuit_file_bytes(const GlobalState& state, Board board, std::string_view key_text);

// The circuit text (UTF-8) held by a file. It ends before the first zero byte
// of the deciphered bytes (those within the length the file states): any
// zero there is damage, and the text is cut short at it.
struct FileText {
  std::string text;
  bool cut_short = false;
  // Nothing held at all: an empty board, not a damaged file.
  bool empty() const { return text.empty() && !cut_short; }
};

// The text of a file's bytes: "" for an empty file, nothing when the bytes do
// not decipher under the key.
std::optional<FileText> circuit_text_of_file(std::string_view bytes, std::string_view key_text);

// Appends the records of a file's text to one board (parse_circuit_text); the
// report also says when the text was cut short.
CircuitTextReport parse_file_text(GlobalState& state, const FileText& file, Board board);

// True when the board holds no record at all.
bool board_is_empty(const GlobalState& state, Board board);

// Puts the board of `from` in place of the board of `to`: its whole record
// group (records, counters and what the reader sets beside them, such as the
// multimeter index) and, for the experiment, a switch to manual zeroing.
// Opening reads into a fresh state and moves the board over only when it
// holds something.
void move_board(GlobalState& from, GlobalState& to, Board board);

// Reads a file's bytes into one board, appending to what it holds (the caller
// empties it first). Returns nothing, and changes nothing, when the bytes do
// not decipher.
std::optional<CircuitTextReport> load_circuit_file_bytes(GlobalState& state, Board board,
                                                         std::string_view bytes, std::string_view key_text);

}  // namespace amp
