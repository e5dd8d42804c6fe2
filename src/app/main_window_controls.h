#pragma once
// The fixed controls of the main window as data: where each one lies in the
// design size (842 x 621 client area), what kind it is and what it shows.
// Controls that follow the window's size are moved by the layout afterwards.

#include <span>

#include "model/ui_text.h"
#include "platform/accessible_texts.h"
#include "platform/control_rows.h"

namespace amp {

std::span<const ControlRow> main_window_control_rows();
// What assistive technology reads for the window and the controls without a caption of their own.
std::span<const AccessibleText> main_window_accessible_texts();

// The side tab's pages, in order: the panel's object name and the title its
// tab reads as (the tab bar is hidden: the pages follow the chosen tool).
struct SidePanel {
  const char* name;
  const char* title;  // a source text of "Controls"
};
inline constexpr SidePanel kSidePanels[] = {{"元件设置分组框", AMP_TEXT("Controls", "当前元件设置")},
                                            {"实物注释分组框", AMP_TEXT("Controls", "注释字体设置")},
                                            {"实物箭头分组框", AMP_TEXT("Controls", "画箭头设置")}};

}  // namespace amp
