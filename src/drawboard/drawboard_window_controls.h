#pragma once
// The fixed controls of the board window as data: the tool box and the
// three side pages, each row where the control lies in the design size, its
// kind and what it shows; the tool bar's buttons; what assistive technology
// reads. Controls that follow the window's size are moved by its layout.

#include <span>

#include "platform/accessible_texts.h"
#include "platform/control_rows.h"

namespace amp {

// The side tab's pages, in order (the page numbers of show_tab_page).
inline constexpr const char* kBoardPages[] = {"手绘元件分组框", "手绘注释分组框", "手绘箭头分组框"};

std::span<const ControlRow> drawboard_control_rows();
std::span<const AccessibleText> drawboard_accessible_texts();

// The board's tool bar: button number (its command, drawboard_toolbar_command), caption, tip.
struct BoardToolbarButton {
  int button;
  const char* name;  // its object name (the keyed ones: as the shortcut table knows them)
  const char* caption;
  const char* tip;
};
std::span<const BoardToolbarButton> drawboard_toolbar_buttons();

}  // namespace amp
