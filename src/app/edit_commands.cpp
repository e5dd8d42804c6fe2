#include "app/edit_commands.h"

#include <algorithm>

#include "app/diagram_window.h"
#include "drawboard/board_press.h"
#include "drawboard/board_tools.h"
#include "editing/annotation_commit.h"
#include "editing/canvas_cancel.h"
#include "editing/settings_panel.h"
#include "model/board_edits.h"
#include "model/ui_text.h"
#include "view/experiment_renderer.h"
#include "view/instrument_windows.h"
#include "view/lesson_marks.h"

namespace amp {
namespace {

// Calls visit(history, records) with the board's edit history and record group.
template <typename Visit>
auto visit_board(AppState& state, Board board, Visit visit) {
  if (board == Board::Experiment) return visit(state.experiment_history, state.experiment_records());
  return visit(state.drawing_history, state.drawing_records());
}

// The 1-based index of the part named `name`, 0 when there is none.
int index_of(const OneBased<ComponentRecord>& parts, const std::string& name) {
  return name.empty() ? 0 : static_cast<int>(position_named(parts, name));
}

std::string name_at(const OneBased<ComponentRecord>& parts, int i) {
  return parts.contains_index(i) ? parts.at(static_cast<std::size_t>(i)).name : std::string();
}

// Ends what is in progress on the board, as before any command.
void finish_board_edits(AppContext& context, Board board) {
  if (board == Board::Experiment) {
    commit_annotation_and_redraw(context);
    cancel_pending_canvas_operation(context);
  } else {
    finish_drawboard_edits(context);
  }
}

// The instrument windows whose part is gone close; the others show the new values.
void close_windows_of_missing_parts(AppContext& context) {
  AppState& state = context.state;
  const struct {
    Instrument window;
    const std::string& name;
  } watched[] = {{Instrument::Meter1, state.meter_window1_name},
                 {Instrument::Meter2, state.meter_window2_name},
                 {Instrument::ResistanceBox, state.resistance_box_name}};
  InstrumentWindows& windows = instruments(context);
  for (const auto& [window, name] : watched)
    if (!name.empty() && index_of(state.experiment_components, name) == 0) windows.close(window);
  if (state.multimeter_index == 0) {
    state.probe_state = 0;
    windows.close(Instrument::Multimeter);
  }
}

// Everything that follows the records once they are restored: the selected
// part if it is still there, the instrument windows, the computation, the
// drawing and the settings panel.
void restore_records(AppContext& context, ExperimentRecords records) {
  AppState& state = context.state;
  const std::string selected = name_at(state.experiment_components, state.selected_component);
  state.experiment_records() = std::move(records);
  state.selected_component = index_of(state.experiment_components, selected);
  close_windows_of_missing_parts(context);
  recompute_experiment(context);
  if (state.selected_component != 0)
    show_component_panel(context, Board::Experiment, state.selected_component);
  else
    clear_component_panel(context);
}

void restore_records(AppContext& context, DrawingRecords records) {
  AppState& state = context.state;
  const std::string selected = name_at(state.drawing_components, state.selected_symbol);
  state.drawing_records() = std::move(records);
  state.selected_symbol = index_of(state.drawing_components, selected);
  if (state.selected_symbol != 0)
    show_component_panel(context, Board::Drawing, state.selected_symbol);
  else
    clear_symbol_panel(context);
  render_drawboard(context);
}

// Undo (forward false) or redo (true): what is in progress becomes an entry
// first, then the records of the step replace the board's.
void step(AppContext& context, Board board, bool forward) {
  begin_edit(context.state, board);
  finish_board_edits(context, board);
  end_edit(context.state, board);
  visit_board(context.state, board, [&](auto& history, auto& records) {
    auto restored = forward ? history.redo(records) : history.undo(records);
    if (!restored) return;
    // The reader names the step's parts as the board shows them.
    AreaReader* reader =
        board == Board::Experiment ? context.widgets.area_reader : context.widgets.board_reader;
    if (reader != nullptr)
      reader->lead_next_confirmation(
          with_args(forward ? ui_text("Edit", "已重做：%1") : ui_text("Edit", "已撤销：%1"),
                    {forward ? describe_edit(records, *restored, PartNaming::Title)
                             : describe_edit(*restored, records, PartNaming::Title)}));
    restore_records(context, std::move(*restored));
  });
}

EditStep edit_step(const AppState& state, Board board, bool forward) {
  auto describe = [&](const auto& history) {
    const bool enabled = forward ? history.can_redo() : history.can_undo();
    if (!enabled) return EditStep{false, ui_text("Tool bar", forward ? "重做" : "撤销")};
    return EditStep{true, forward ? with_args(ui_text("Edit", "重做：%1"), {history.redo_label()})
                                  : with_args(ui_text("Edit", "撤销：%1"), {history.undo_label()})};
  };
  return board == Board::Experiment ? describe(state.experiment_history) : describe(state.drawing_history);
}

}  // namespace

void begin_edit(AppState& state, Board board) {
  visit_board(state, board, [](auto& history, auto& records) { history.begin(records); });
}

namespace {

// Closes the board's transaction; `said` gets the edit with its parts named
// by their titles, "" when there was none.
bool close_edit(AppState& state, Board board, std::string& said) {
  said.clear();
  return visit_board(state, board, [&](auto& history, auto& records) {
    if (!history.in_transaction()) return false;
    const auto same = [](const auto& a, const auto& b) { return same_edit_text(a, b); };
    return history.end(records, same, [&](const auto& before) {
      said = describe_edit(before, records, PartNaming::Title);
      return describe_edit(before, records);
    });
  });
}

}  // namespace

bool end_edit(AppState& state, Board board) {
  std::string said;
  return close_edit(state, board, said);
}

void settle_edits(AppContext& context) {
  std::string said, drawn;
  close_edit(context.state, Board::Experiment, said);
  close_edit(context.state, Board::Drawing, drawn);
  mark_changed_lesson_tasks(context);
  unsave_changed_lesson_draft(context);
  follow_edits_in_diagram();
  if (AreaReader* reader = context.widgets.area_reader) reader->input_settled(said, false);
  if (AreaReader* reader = context.widgets.board_reader) reader->input_settled(drawn, false);
  tell_lesson_tasks_met(context);
}

void clear_edit_history(AppState& state, Board board) {
  visit_board(state, board, [](auto& history, auto&) { history.clear(); });
}

void undo_edit(AppContext& context, Board board) { step(context, board, false); }
void redo_edit(AppContext& context, Board board) { step(context, board, true); }

EditStep undo_step(const AppState& state, Board board) { return edit_step(state, board, false); }
EditStep redo_step(const AppState& state, Board board) { return edit_step(state, board, true); }

}  // namespace amp
