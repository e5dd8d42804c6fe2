#pragma once
// Connects the main window's annotation and arrow pages, the colour bars,
// the hint box and the annotation box to their handlers, and makes a mouse
// move over the controls around the experiment canvas (or a right release on
// the resistance caption) end a gesture still pending on it. It offers the
// handlers those widgets as SidePanelControls, found by their names.

#include <QObject>
#include <functional>
#include <map>
#include <set>

#include "platform/app_context.h"
#include "platform/side_panel_controls.h"

class QWidget;

namespace amp {

class SidePanelsHook final : public QObject, public SidePanelControls {
  Q_OBJECT
 public:
  // Installs itself on the controls of `window` and as
  // context.widgets.side_panels; the context must outlive the window.
  SidePanelsHook(QWidget* window, AppContext& context);
  ~SidePanelsHook() override;

  // A move over the widget cancels the canvas's pending gesture (the palette
  // buttons, made as the window's height allows).
  void cancel_on_move(QWidget* widget);

  void show_font_flag(FontFlag flag, bool on) override;
  std::string arrow_field_text(ArrowField field) override;
  void set_arrow_field_text(ArrowField field, const std::string& text) override;
  void show_current_colour(int colour) override;
  void show_hint_mark(bool shown) override;
  void park_focus() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  template <typename T = QWidget>
  T* find(std::string_view name) const;
  void on_press(std::string_view name, std::function<void()> action);
  void toggle_list(std::string_view list, std::string_view label);
  void connect_font_lists();
  void connect_spinners();
  void connect_boxes();

  QWidget* window_;
  AppContext& context_;
  std::map<QObject*, std::function<void()>> presses_;
  std::set<QObject*> colour_bars_;
  QWidget* component_bar_ = nullptr;
  QObject* resistance_caption_ = nullptr;  // a right release on it ends what is pending on the canvas
  QObject* hint_viewport_ = nullptr;
  QObject* annotation_viewport_ = nullptr;
  QObject* annotation_box_ = nullptr;
};

}  // namespace amp
