/*
 * Turns one board's records into the enciphered bytes of a saved file, and such bytes back into
 * records. Writing builds the circuit text, converts it to GBK and enciphers it; reading undoes
 * these steps in reverse and hands the text to the parser. Nothing is kept between calls, so both
 * directions need the same key text from the caller. Damage shows either as no value or as marks
 * in the report.
 */
#include "model/circuit_file.h"

#include "model/file_cipher.h"
#include "model/text.h"
#include "model/ui_text.h"

namespace amp {
namespace {

// The key's bytes as the cipher folds them: its GBK form.
std::string key_bytes(std::string_view key_text) { return utf8_to_gbk_lossy(key_text); }

}  // namespace

std::string too_large_message(std::size_t limit, std::string_view path) {
  // Whole division: 16777216 bytes show as "16", and a fraction of a MB would be dropped.
  return with_args(ui_text("Message", "文件太大（超过%1MB），无法打开：%2"),
                   {std::to_string(limit / (1024 * 1024)), path});
}

std::string cannot_open_file_message(std::string_view path) {
  return with_args(ui_text("Message", "无法打开文件（文件不存在、无法读取或已损坏）：%1"), {path});
}

std::string partly_read_message(std::string_view path) {
  return with_args(ui_text("Message", "文件已损坏，只读出了其中一部分：%1"), {path});
}

bool read_in_part(const CircuitTextReport& report) {
  // manual_zeroing_switched is left out, as it tells of a changed setting, not of lost text.
  return report.old_version || report.skipped_records > 0 || report.not_gbk || report.cut_short;
}

std::string file_key_text(Services& services) {
  return services.setting(std::string(kFileKeySetting), std::string(kDefaultFileKey));
}

std::string circuit_file_bytes(const GlobalState& state, Board board, std::string_view key_text) {
  return encrypt_data(utf8_to_gbk_lossy(build_circuit_text(state, board)), key_bytes(key_text));
}

std::optional<FileText> circuit_text_of_file(std::string_view bytes, std::string_view key_text) {
  // Must precede deciphering: an empty result counts as failure below, but a file of no bytes is
  // an empty board.
  if (bytes.empty()) return FileText{};
  const std::string plain = decrypt_data(bytes, key_bytes(key_text));
  if (plain.empty()) return std::nullopt;
  // The plain bytes are as many as the file's length field states, and no
  // writer puts a zero among them.
  const std::size_t end = plain.find('\0');
  // With no zero byte, `end` is npos and substr keeps everything; "AB\0CD" gives "AB" with
  // cut_short true.
  return FileText{gbk_to_utf8(std::string_view(plain).substr(0, end)), end != std::string::npos};
}

CircuitTextReport parse_file_text(GlobalState& state, const FileText& file, Board board) {
  CircuitTextReport report = parse_circuit_text(state, file.text, board);
  // The parser sees only the shortened text, so the mark is carried over here.
  report.cut_short = file.cut_short;
  return report;
}

bool board_is_empty(const GlobalState& state, Board board) {
  if (board == Board::Experiment)
    return state.experiment_components.empty() && state.experiment_wires.empty() &&
           state.experiment_annotations.empty() && state.experiment_arrows.empty();
  return state.drawing_components.empty() && state.drawing_wires.empty() &&
         state.drawing_junction_nodes.empty() && state.drawing_annotations.empty() &&
         state.drawing_arrows.empty();
}

void move_board(GlobalState& from, GlobalState& to, Board board) {
  if (board == Board::Experiment) {
    to.experiment_records() = std::move(from.experiment_records());
    // Only ever switches manual zeroing on; any other value leaves the setting of `to` alone.
    if (from.manual_zeroing == 1) to.manual_zeroing = 1;
  } else {
    to.drawing_records() = std::move(from.drawing_records());
  }
}

std::optional<CircuitTextReport> load_circuit_file_bytes(GlobalState& state, Board board,
                                                         std::string_view bytes, std::string_view key_text) {
  const std::optional<FileText> file = circuit_text_of_file(bytes, key_text);
  if (!file) return std::nullopt;
  return parse_file_text(state, *file, board);
}

}  // namespace amp
