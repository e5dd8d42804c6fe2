/*
 * Presents a combo box as a control with a name, a popup action and a read-only text. Qt reaches
 * the text functions through interface_cast, the rest through the widget interface. No choice is
 * stored here: each answer is read from the box when asked, so a changed choice shows at the next
 * question.
 */
#include "platform/accessible_combo_box.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>

namespace amp {

namespace {

class ComboBoxAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit ComboBoxAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

  void* interface_cast(QAccessible::InterfaceType t) override {
    // The cast to the exact base matters: the caller gets a void pointer, and with two base
    // classes the text part does not start where the object does.
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  // Named by its label (or its own name); a box with neither, by its choice.
  QString text(QAccessible::Text t) const override {
    QString said = t == QAccessible::Value ? box()->currentText() : QAccessibleWidget::text(t);
    // Only an empty name falls back to the choice; other empty texts, such as a description, stay
    // empty.
    if (said.isEmpty() && t == QAccessible::Name) said = box()->currentText();
    return said;
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.expanded = box()->view() != nullptr && box()->view()->isVisible();
    return s;
  }
  QStringList actionNames() const override {
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action == showMenuAction() || action == pressAction())
      box()->showPopup();
    else
      QAccessibleWidget::doAction(action);
  }

  // The choice as a text that cannot be edited: no caret, no selection.
  QString text(int start, int end) const override {
    // end is exclusive: 0 to 3 of "Battery" gives "Bat". A reversed range is caught first, since
    // mid takes a negative length as "up to the end".
    return start > end ? QString() : box()->currentText().mid(start, end - start);
  }
  int characterCount() const override { return int(box()->currentText().size()); }
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  int selectionCount() const override { return 0; }
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}

 private:
  // The cast holds because the constructor accepts nothing but a QComboBox.
  QComboBox* box() const { return static_cast<QComboBox*>(object()); }
};

}  // namespace

// The new interface belongs to the caller; returned from the accessibility factory, it passes to
// Qt, which deletes it.
QAccessibleInterface* combo_box_accessible(QComboBox* box) { return new ComboBoxAccessible(box); }

}  // namespace amp
