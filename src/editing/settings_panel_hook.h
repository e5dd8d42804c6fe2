#pragma once
// Connects the settings panel "元件设置分组框" to its handlers: presses on the
// fields and captions, the icon's double click and hover; and mirrors the
// panel's view into the widgets, touching only what changed, so a text the
// experiment view wrote meanwhile (a lamp's state) stays until the view changes it.

#include <QObject>
#include <functional>
#include <map>

#include "editing/settings_panel.h"
#include "platform/app_context.h"

class QWidget;

namespace amp {

class SettingsPanelHook final : public QObject, public SettingsPanel {
  Q_OBJECT
 public:
  // Installs itself on the panel's controls and as context.widgets.settings_panel;
  // `redraw_board` redraws the hand-drawing board after a symbol's label
  // changed; `board_window` gives the board's window (null while it is closed).
  SettingsPanelHook(QWidget* panel, AppContext& context, std::function<void()> redraw_board,
                    std::function<QWidget*()> board_window = {});
  ~SettingsPanelHook() override;

  void mirror() override;
  void mirror_symbol_panel() override;
  void redraw_drawboard() override;
  void open_parameter_dialog() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* find(const char* name) const;
  // What a watched control of the panel is: a field or caption (with its row) or the icon.
  enum class Control { Name, Category, RowField, RowCaption, HiddenIcon };
  struct Watched {
    Control control;
    PanelRow row = PanelRow::Voltage;  // for RowField and RowCaption
  };
  void watch(QWidget* widget, Watched what);
  // False when the control does nothing on a press.
  bool press(const Watched& what);
  // The keyboard focus back on the experiment area's focused item; false when it has none.
  bool return_to_area(Qt::FocusReason reason);
  // After a click on the panel: the area takes the keyboard focus when the
  // click chose the panel's part, so that its keys act on that part.
  void give_keys_to_chosen_part();

  QWidget* panel_;
  AppContext& context_;
  std::function<void()> redraw_board_;
  std::function<QWidget*()> board_window_;
  std::map<const QObject*, Watched> watched_;
  SettingsPanelView shown_;
  bool shown_once_ = false;
};

}  // namespace amp
