#pragma once
// The tool box by keys: F6 takes the focus to the tool box, on the button of
// the chosen tool (with the select tool chosen, on the part button last
// used, where the next part is most likely found), and from the tool box
// back where it came from (the part in the experiment area, a field of the
// settings panel...); the arrow keys go from button to button, the tools
// and then the part buttons, without choosing (Space or Enter chooses). A
// key of the experiment area's items pressed on a button (W, Delete...)
// tells a listening screen reader where it works.

#include <QObject>
#include <QPointer>

#include "platform/app_context.h"

class QAbstractButton;
class QWidget;

namespace amp {

class ToolBoxKeys final : public QObject {
 public:
  // `reader` is where the experiment area's screen reader is installed.
  ToolBoxKeys(QWidget* window, AreaReader* const& reader);
  // Takes the arrow keys of a button the window makes later (a part button).
  void watch(QAbstractButton* button);
  // Gives the focus to the button F6 lands on, F6 then going to the experiment area.
  void land();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The buttons the keys reach, in order: those shown and enabled.
  QList<QAbstractButton*> buttons() const;
  void jump();
  QAbstractButton* landing(const QList<QAbstractButton*>& all) const;

  QWidget* window_;
  AreaReader* const& reader_;
  QPointer<QWidget> came_from_;
  QPointer<QAbstractButton> last_part_;  // the part button last pressed
};

}  // namespace amp
