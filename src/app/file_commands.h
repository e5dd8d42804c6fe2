#pragma once
// Emptying a board, opening and saving experiment and hand-drawing files, and
// the file named on the command line.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "model/board_edits.h"
#include "model/circuit_file.h"
#include "platform/app_context.h"
#include "platform/qt_services.h"

namespace amp {

// A file is read up to this size; one that holds more is refused.
inline constexpr std::size_t kMaxCircuitFileSize = 16 * 1024 * 1024;

void new_experiment(AppContext& context);
void new_drawing(AppContext& context);

// The file a dialog chose, or nothing when it was cancelled. The dialog
// starts in the folder last used (state.last_file_folder), which the choice
// then becomes.
std::optional<std::string> choose_file(AppContext& context, FileDialogRequest request);

// The folder of a path: what comes before its last '/'; the working folder
// for a bare name (given on the command line).
std::string folder_of(const std::string& path);

// What became of a write: done, failed with the user choosing to save
// elsewhere, or failed and given up.
enum class WriteOutcome { Written, Elsewhere, GivenUp };
// Writes `bytes` into the file at `path` (atomically). When that fails, the
// user hears why in `failed` (an AMP_TEXT of the "Message" context: %1 the
// path, %2 the reason, then whether to save it elsewhere) and answers.
WriteOutcome write_or_offer_elsewhere(AppContext& context, const std::string& path, const std::string& bytes,
                                      const char* failed);

// Writes the board to its file (atomically), asking for none; a board that
// has no file (new, an example, a file read only in part) asks where, as
// save_circuit_file_as. 1 when the file was written; 0 when the dialog was
// cancelled or the write failed (the user is told).
int save_circuit_file(AppContext& context, Board board);
// Asks where to write the board, offering its current name, then writes it
// there; the board's file is that one from then on. 1 or 0 as above.
int save_circuit_file_as(AppContext& context, Board board);
// Before the experiment is emptied, replaced or the program quits: commits a
// note being typed, then with unsaved changes asks "当前实验已修改，是否保存？"
// (是 saves, to the experiment's file or through the save dialog), then about
// a lesson being made over it and not saved (settle_unsaved_lesson). False
// when the user cancelled or a save did not happen.
bool settle_unsaved_experiment(AppContext& context, Settling settling = Settling::Replace);

// The board whose file a name is by its (lower-case) ending: ".aie" the
// experiment's, ".aip" the hand drawing's; none for any other.
std::optional<Board> board_of_path(std::string_view path);

// Asks about an unsaved experiment first (a hand drawing is asked about by
// its board). A file of the other board, its name typed past the filter,
// opens on that board (the hand-drawing board opening for it) after that
// board's question. Reads and deciphers the chosen file into a fresh board first; only a file
// that opens and holds at least one record (or is empty) replaces the board.
// A file that cannot be opened, or whose text yields not one record, leaves
// the board as it was and says why.
void open_circuit_file(AppContext& context, Board board);
// The same for the file at `path`, with no dialog and no question first;
// true when it replaced the board. The board is left untitled (an example
// opens so): the caller names it when the user chose the file.
bool open_circuit_file_at(AppContext& context, Board board, const std::string& path);
// The same for an experiment file's bytes held elsewhere (a lesson's);
// `name` is the file named in a message. `whole`, when given, is set to
// whether the bytes read whole (a damaged file is read in part).
bool open_experiment_bytes(AppContext& context, const std::string& bytes, const std::string& name,
                           bool* whole = nullptr);

// The circuit text held by the file at path. Nothing, after a "提示" message,
// when the file is too large, cannot be read, or is not empty yet deciphers
// to nothing. An empty file holds the empty text.
std::optional<FileText> read_circuit_file(AppContext& context, const std::string& path);

// The board held by the file at path, read into a fresh state; nothing, after
// a "提示" message, when the file cannot be read or holds no record.
std::unique_ptr<GlobalState> read_board_file(AppContext& context, const std::string& path, Board board);
// The same for a file that must be read whole (an export): nothing also when
// it was read only in part (after its message: an old version, or damage).
std::unique_ptr<GlobalState> read_whole_board_file(AppContext& context, const std::string& path, Board board);
// Puts a board read from a file in place (into an empty board) with the
// pictures it is drawn with; an experiment is computed and drawn.
void load_board_file(AppContext& context, GlobalState& fresh, Board board);

// Opens the file named by the first command-line argument: "aie" opens and
// computes an experiment, "aip" opens a hand drawing, "ail" opens a lesson
// for a pupil; any other ending opens nothing and the file is not read, nor
// is a name that cannot be used (the user is told).
void open_command_line_file(AppContext& context);

}  // namespace amp
