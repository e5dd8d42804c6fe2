#pragma once
// One input of the user's as the main window takes it. The edit recorder
// (edit_recorder.h) calls `open_input` as a press, a key or a wheel turn
// comes, the window's handlers act on it, and once it is handled with no
// button held and no modal dialog open the recorder calls `settle_input`:
// everything the program does for the input before it takes the next.

#include <functional>

#include "platform/app_context.h"

class QWidget;

namespace amp {

// The board a top-level window edits: the hand-drawing board's window the
// drawing; the main window and the instrument windows the experiment.
Board board_of_window(const AppContext& context, const QWidget* window);

// An input opens a transaction of `board` (the one whose window it came
// to); an input other than an arrow key moving an item of the experiment
// area (`moves_area_item`) ends a run of such moves.
void open_input(AppState& state, Board board, bool moves_area_item);

// Once the input is handled: the transactions close (settle_edits: the undo
// entry, the lesson's marks, the diagram and the readers' confirmation;
// during a run of arrow-key moves, only the drawing's), and every top-level
// window shows what follows: the boards' windows (`main_window`, the
// drawing board's) their captions, every window its undo and redo steps.
void settle_input(AppContext& context, QWidget* main_window);

// One input taken through the same two calls, `handle` standing for the
// handlers the window's events reach: for what drives the window by calls
// instead of events (the benchmarks of what a user waits for).
void take_input(AppContext& context, QWidget* main_window, Board board, const std::function<void()>& handle);

}  // namespace amp
