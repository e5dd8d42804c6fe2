#pragma once
// Printing the experiment area or the simplified diagram: one page through
// the print preview, the picture fitted to the page with the file's name and
// the date in its footer.

#include <string>

#include "platform/app_context.h"

namespace amp {

// The name of the board's file: the file's name without its folder, an
// example's title for an example not yet saved; empty for any other board
// that was never opened from or saved to a file.
std::string board_file_name(const AppState& state, Board board);
// The name the footer gives the board's file: its name, "未命名" when it has none.
std::string printed_file_name(const AppState& state, Board board);

// The PDF file that printing to a file offers to write, named `title` (the
// footer's name): in the folder of the board's file, the folder last used
// when the board has no file; "" when neither is known.
std::string offered_pdf_file(const AppState& state, Board board, const std::string& title);

// The tool bar's "打印" and Ctrl+P (the experiment area), the board's "打印"
// and Ctrl+P (the hand drawing), the diagram window's "打印" (the diagram,
// named by the board it was built from).
// Nothing happens when the picture's window does not exist.
void print_canvas_picture(AppContext& context, PictureSource source);

}  // namespace amp
