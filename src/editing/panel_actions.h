#pragma once
// What a press on a field of the settings panel does, by the component's kind
// and what the panel shows: open the parameter dialog for one parameter kind,
// flip a polarity, open the resistance-box window, or nothing.

#include "editing/panel_fill.h"
#include "model/dialog_kind.h"
#include "model/records.h"

namespace amp {

enum class PanelActionKind { None, OpenDialog, FlipPolarity, ResistanceBoxWindow };

struct PanelAction {
  PanelActionKind kind = PanelActionKind::None;
  DialogKind dialog{};  // for OpenDialog
  bool operator==(const PanelAction&) const = default;
};

// The action of a press on the field of `row` while the panel shows `view`
// for component c. A disabled field does nothing.
PanelAction panel_row_action(const ComponentRecord& c, const SettingsPanelView& view, PanelRow row);

}  // namespace amp
