#pragma once
// The dialog "连线" that the key W and the menu item "连线…" open on the
// focused part: its terminals on the left, every other terminal on the
// right (typing a part's name finds it), and Enter lays the wire.

#include <QDialog>

#include "editing/wire_choices.h"

class QListWidget;

namespace amp {

class WireChooser final : public QDialog {
  Q_OBJECT
 public:
  WireChooser(const WireChoices& choices, QWidget* parent);
  // The rows chosen in the two lists (-1 none).
  int from_row() const;
  int to_row() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QListWidget* from_;
  QListWidget* to_;
};

// Opens the chooser on the part with the keyboard focus and lays the wire
// chosen; without a focused part, says how to give one the focus.
void open_wire_chooser(AppContext& context, QWidget* parent);

}  // namespace amp
