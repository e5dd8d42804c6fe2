#pragma once
// Undo and redo on both boards. Every user action runs as a transaction of
// the board's edit history: begin_edit when the input gesture starts,
// end_edit when it is over (the edit recorder does this for the windows;
// tests call them around a handler). Undo and redo end or cancel what is
// in progress first, restore the records and let everything that depends
// on them follow.

#include "platform/app_context.h"

namespace amp {

void begin_edit(AppState& state, Board board);
// Closes the board's transaction: an undo entry when the board changed
// (then true).
bool end_edit(AppState& state, Board board);
// Once a gesture is over: closes both boards' transactions, marks the
// open lesson's tasks again when the experiment changed, draws the open
// diagram again when its board's circuit changed and lets the area's
// reader confirm what the gesture did. Every change of the
// board (placing, deleting, wiring, moving, a value, a switch, a slider, undo
// and redo) is checked here, once.
void settle_edits(AppContext& context);
// Forgets the board's undo and redo lists ("开始新的实验", opening a file, a new drawing).
void clear_edit_history(AppState& state, Board board);

void undo_edit(AppContext& context, Board board);
void redo_edit(AppContext& context, Board board);

// Whether undo or redo has something to do, and the tool tip naming it: "撤销：删除电灯1".
struct EditStep {
  bool enabled = false;
  std::string tip;
};
EditStep undo_step(const AppState& state, Board board);
EditStep redo_step(const AppState& state, Board board);

}  // namespace amp
