#pragma once
// Connects the keyboard to the experiment canvas "显示画板": Tab brings the
// focus in and takes it through the items, the area's keys (area_keys.h)
// become handler calls, and the focus ring shows while the area has the
// focus.

#include <QObject>

#include "platform/app_context.h"

class QWidget;

namespace amp {

struct AreaKeyRow;

class AreaKeyHook final : public QObject {
  Q_OBJECT
 public:
  AreaKeyHook(QWidget* canvas, AppContext& context);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool take_key(const AreaKeyRow& row);
  bool open_settings_of_focused_part();

  QWidget* canvas_;
  AppContext& context_;
};

}  // namespace amp
