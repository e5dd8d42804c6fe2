/*
 * Composes a board window's title from its looked-up caption and its file's name, and hands it to
 * Qt together with the unsaved state. Qt alone turns the closing "[*]" into a mark, so a name's
 * own "[*]" is doubled first.
 */
#include "app/window_captions.h"

#include <QWidget>
#include <algorithm>
#include <string_view>

#include "app/main_window_startup.h"
#include "app/print_commands.h"
#include "model/board_edits.h"
#include "platform/qt_text.h"
#include "platform/ui_language.h"
#include "model/ui_text.h"

namespace amp {
namespace {

struct BoardWindow {
  Board board;
  std::string_view caption;  // its written caption
};
constexpr BoardWindow kBoardWindows[] = {
    {Board::Experiment, kProgramCaption},
    {Board::Drawing, AMP_TEXT("Window", "电路图手绘板")},
};

// Qt reads "[*]" in a caption as the place of the mark; a file's name that
// holds it is shown as written.
std::string shown_as_written(std::string name) {
  // "a[*]b" becomes "a[*][*]b", which Qt shows as "a[*]b". The search goes on 6 characters
  // further, behind the pair; from `at` it would find the inserted one again and never end.
  for (std::size_t at = name.find("[*]"); at != std::string::npos; at = name.find("[*]", at + 6))
    name.insert(at, "[*]");
  return name;
}

}  // namespace

WindowCaption board_window_caption(const AppState& state, Board board) {
  const auto* row = std::find_if(std::begin(kBoardWindows), std::end(kBoardWindows),
                                 [board](const BoardWindow& w) { return w.board == board; });
  // `row` is read without a test for the end, so a board passed here needs its row in
  // kBoardWindows.
  std::string title = ui_text("Window", row->caption);
  if (const std::string name = board_file_name(state, board); !name.empty())
    title += " - " + shown_as_written(name);
  return {title + "[*]", has_unsaved_changes(state, board)};
}

void show_board_window_caption(QWidget* window, Board board, const AppState& state) {
  const WindowCaption caption = board_window_caption(state, board);
  // The title goes first: Qt warns when a window is set modified while its title has no "[*]".
  window->setWindowTitle(qstr(caption.title));
  window->setWindowModified(caption.modified);
}

}  // namespace amp
