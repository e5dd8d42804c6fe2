#pragma once
// Connects the keyboard to the experiment canvas "显示画板": Tab brings the
// focus in and takes it through the items, the area's keys (area_keys.h)
// become handler calls, and the focus ring shows while the area has the
// focus.

#include "editing/area_keys.h"
#include "editing/canvas_key_filter.h"
#include "platform/app_context.h"

namespace amp {

class AreaKeyHook final : public CanvasKeyFilter {
 public:
  AreaKeyHook(QWidget* canvas, AppContext& context);

 private:
  bool knows(const QKeyEvent& key) const override;
  bool press(const QKeyEvent& key) override;
  void focus_in(Qt::FocusReason reason) override;
  void focus_out(Qt::FocusReason reason) override;
  bool open_settings_of_focused_part();
  bool run(AreaKeyAction action, const AreaKeyRow& row);
  bool show_part_menu();

  AppContext& context_;
};

}  // namespace amp
