#pragma once
// The experiment area told to assistive technology: the canvas "显示画板"
// gets an accessible interface whose children are its items in reading
// order (area_descriptions.h says what each is), and focus changes, changed
// readings, states, names and connections raise the accessible events a
// screen reader speaks.

#include <QAccessible>
#include <QObject>
#include <map>
#include <string>

#include "editing/area_descriptions.h"
#include "platform/app_context.h"

class QWidget;

namespace amp {

class AreaAccessibility final : public QObject, public AreaReader, public QAccessible::ActivationObserver {
 public:
  // Installs itself as context.widgets.area_reader for the life of `canvas`.
  AreaAccessibility(QWidget* canvas, AppContext& context);
  ~AreaAccessibility() override;

  void focus_moved() override;
  void area_redrawn() override;
  void accessibilityActiveChanged(bool active) override { active_ = active; }

  // What the interfaces read.
  AppState& state() { return context_.state; }
  QWidget* canvas() const { return canvas_; }
  int item_count() const;
  // The interface of item `k` in reading order (0-based), kept while the item lasts.
  QAccessibleInterface* child(int k);
  QAccessibleInterface* interface_of(const AreaFocus& item);

 private:
  // Each item's identity and what was last told of it.
  std::map<std::string, ItemDescription> told_;
  std::map<std::string, QAccessible::Id> ids_;
  QWidget* canvas_;
  AppContext& context_;
  bool active_ = false;
};

}  // namespace amp
