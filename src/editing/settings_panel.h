#pragma once
// The settings panel of the experiment area (and the hand-drawing board's
// small symbol panel): filling it for the selected component, the enabled
// states that follow the wiring, the hidden-parameter icon, and the presses
// on its fields that open the parameter dialog.

#include <string>
#include <vector>

#include "editing/panel_fill.h"
#include "model/dialog_kind.h"
#include "model/ui_text.h"
#include "platform/app_context.h"

namespace amp {

// The panels' widgets as the handlers see them: the views they show and the
// windows they open. The main window's panel implements it over the real
// widgets; tests use a double. Handlers reach it through context.widgets.settings_panel.
class SettingsPanel {
 public:
  virtual ~SettingsPanel() = default;

  SettingsPanelView view;           // what the main window's panel shows
  SymbolPanelView symbol_view;      // what the board's symbol panel shows
  std::string drawboard_help_text;  // the board's symbol help text, under every symbol's description

  // The widgets take the view.
  virtual void mirror() = 0;
  virtual void mirror_symbol_panel() = 0;
  virtual void redraw_drawboard() = 0;
  // Opens the parameter dialog for state.parameter_dialog_kind, modal over
  // the main window; returns when it has closed.
  virtual void open_parameter_dialog() = 0;
};

// Opens the parameter dialog of `kind` for the selected component (or
// symbol), its field starting with `shown`; returns when it has closed.
void open_parameter_dialog(AppContext& context, DialogKind kind, std::string shown = {});

// For the experiment: shows component i in the main window's panel and makes
// it the selected component. For the hand drawing: shows symbol i in the
// board's panel and makes it the selected symbol.
void show_component_panel(AppContext& context, Board board, int i);
// After a change to the wiring: unwired dual-range meters go back to their
// largest range, and the selected component's fields that depend on the
// wiring are enabled or disabled.
void update_panel_edit_states(AppContext& context);
// The panel as a new experiment or the deletion of the selected component leaves it.
void clear_component_panel(AppContext& context);
// The board's panel as a new drawing or the deletion of the selected symbol
// leaves it: no name and no category.
void clear_symbol_panel(AppContext& context);
// Disables the fields of the shown component that a wire at its terminal
// will lock (the wire tool's press on a terminal).
void disable_panel_fields_for_wiring(AppContext& context, const ComponentRecord& c);
// Disables one field of the shown panel (a probe put down on the source).
void disable_panel_field(AppContext& context, PanelRow row);
// The captions of the shown part's rows (and "类别" for its category) that
// its wires keep from changing, which the panel shows disabled: what a
// screen reader is told, since the keys pass disabled fields by.
std::vector<std::string> panel_rows_locked_by_wires(const AppState& state, const SettingsPanelView& view);
// Shows a text in one field without refilling the panel (the slider's value
// while it is dragged, a lamp's state after a redraw).
void show_panel_field_text(AppContext& context, PanelRow row, const std::string& text);

// The hidden-parameter icon: a double click switches the selected
// component's hidden parameters; a move over it explains the icon.
void toggle_hidden_parameters(AppContext& context);
void show_hidden_parameters_hint(AppContext& context);
inline constexpr std::string_view kHiddenParametersHint =
    AMP_TEXT("Help",
             "√图标代表可隐藏参数处于显示状态，双击可切换成？图标      "
             "？图标代表可隐藏参数处于隐藏状态，双击可切换成√图标");

// Presses on the panel's fields (and on their caption labels); each makes
// the part shown the chosen item, as the hidden-parameter icon's double click does.
void press_panel_name(AppContext& context);
void press_panel_category(AppContext& context);
void press_panel_row(AppContext& context, PanelRow row);

}  // namespace amp
