/*
 * Answers assistive technology for a line edit: its value and states, its characters, caret and
 * selection, and edits to its text. Each answer is taken from the widget at the time, with no copy
 * kept. The echo mode decides what is told: outside Normal, the value comes through shown() as
 * stars or nothing, and the functions that give pieces of text or character positions return empty
 * results. Changes all end in calls on the QLineEdit itself, so its own signals follow from them.
 */
#include "platform/accessible_line_edit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QValidator>

namespace amp {

namespace {

class LineEditAccessible final : public QAccessibleWidget,
                                 public QAccessibleTextInterface,
                                 public QAccessibleEditableTextInterface {
 public:
  explicit LineEditAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
  }

  void* interface_cast(QAccessible::InterfaceType t) override {
    // Each interface is returned through its own base: the caller receives a void pointer, and the
    // three bases lie at different places in the object.
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  QString text(QAccessible::Text t) const override {
    QString said = t == QAccessible::Value ? shown() : QString();
    // The order sets what wins: the edit's own value, then what Qt's widget interface says, and
    // the placeholder last, for a description nobody has set.
    if (said.isEmpty()) said = QAccessibleWidget::text(t);
    if (said.isEmpty() && t == QAccessible::Description) said = edit()->placeholderText();
    return said;
  }
  void setText(QAccessible::Text t, const QString& text) override {
    if (t != QAccessible::Value) {
      QAccessibleWidget::setText(t, text);
      return;
    }
    QString typed = text;
    int at = 0;
    // validate may rewrite typed, so the text set below is the validator's form of it. Only
    // Acceptable passes; an Intermediate text, such as an empty one under a QIntValidator, leaves
    // the edit unchanged.
    if (edit()->validator() != nullptr && edit()->validator()->validate(typed, at) != QValidator::Acceptable)
      return;
    edit()->setText(typed);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = edit()->isReadOnly();
    s.editable = !edit()->isReadOnly();
    s.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
    s.selectableText = true;
    return s;
  }

  // The text has no attributes: one run from its start to its end.
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }
  QString text(int start, int end) const override {
    // mid would take the negative length of a reversed range as "up to the end", so such a range
    // is refused here.
    if (start > end || edit()->echoMode() != QLineEdit::Normal) return {};
    return edit()->text().mid(start, end - start);
  }
  int characterCount() const override { return int(edit()->text().size()); }
  int cursorPosition() const override { return edit()->cursorPosition(); }
  void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
  // A line edit has at most one selection, so 0 is the only index that the selection functions act
  // on.
  int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
  void selection(int k, int* start, int* end) const override {
    *start = *end = 0;
    if (k != 0 || !edit()->hasSelectedText()) return;
    *start = edit()->selectionStart();
    *end = *start + int(edit()->selectedText().size());
  }
  // Replaces a selection already there, as the edit cannot hold a second one.
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int k) override {
    if (k == 0) edit()->deselect();
  }
  void setSelection(int k, int start, int end) override {
    // Callers give an exclusive end, QLineEdit wants a length: 2 to 5 selects 3 characters.
    if (k == 0) edit()->setSelection(start, end - start);
  }
  // The box of a character, measured from the caret's, which the line edit
  // gives where it has scrolled its text to.
  QRect characterRect(int offset) const override {
    const QString all = edit()->text();
    if (offset < 0 || offset >= all.size() || edit()->echoMode() != QLineEdit::Normal) return {};
    const QFontMetrics metrics(edit()->font());
    const QRect caret = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // The caret's x already includes scrolling and margins, so only the distance between the two
    // offsets is added. With characters 8 wide and the caret at x 30 after three of them, offset 1
    // lies at 30 + 8 - 24 = 14.
    const int x = caret.x() + metrics.horizontalAdvance(all.left(offset)) -
                  metrics.horizontalAdvance(all.left(edit()->cursorPosition()));
    const QRect box(x, caret.y(), metrics.horizontalAdvance(all.mid(offset, 1)), metrics.height());
    // The box is in the edit's coordinates, while accessibility clients expect those of the
    // screen; offsetAtPoint converts the other way.
    return QRect(edit()->mapToGlobal(box.topLeft()), box.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
  }
  void scrollToSubstring(int start, int end) override {
    // Moving the caret makes the edit scroll to it. The start comes second, so it is the one in
    // view when the range is wider than the field, and the caret is left there.
    edit()->setCursorPosition(end);
    edit()->setCursorPosition(start);
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                           int* end) const override {
    return around(offset, start, end, [&](int at, int* s, int* e) {
      // The qualified name calls Qt's default splitting into characters, words and so on; an
      // unqualified call would come back to this override. The default in turn reads through
      // text() and characterCount() above.
      return QAccessibleTextInterface::textBeforeOffset(at, boundary, s, e);
    });
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                          int* end) const override {
    return around(offset, start, end, [&](int at, int* s, int* e) {
      return QAccessibleTextInterface::textAfterOffset(at, boundary, s, e);
    });
  }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                       int* end) const override {
    return around(offset, start, end, [&](int at, int* s, int* e) {
      return QAccessibleTextInterface::textAtOffset(at, boundary, s, e);
    });
  }

  // text() returns a copy, so the change takes effect only through setText, which also moves the
  // caret to the end and clears the undo history. insertText and replaceText work the same way.
  void deleteText(int start, int end) override { edit()->setText(edit()->text().remove(start, end - start)); }
  void insertText(int offset, const QString& text) override {
    edit()->setText(edit()->text().insert(offset, text));
  }
  void replaceText(int start, int end, const QString& text) override {
    edit()->setText(edit()->text().replace(start, end - start, text));
  }

 private:
  QLineEdit* edit() const { return static_cast<QLineEdit*>(object()); }
  // The text as read: a password's shows as stars.
  QString shown() const {
    switch (edit()->echoMode()) {
      case QLineEdit::Normal:
        return edit()->text();
      case QLineEdit::NoEcho:
        return {};
      default:
        // One star for each UTF-16 unit, so a password "abc" reads "***" and its length agrees
        // with characterCount().
        return QString(edit()->text().size(), QLatin1Char('*'));
    }
  }
  // A hidden text tells nothing around an offset; -2 stands for the caret's.
  template <typename Ask>
  QString around(int offset, int* start, int* end, Ask ask) const {
    if (edit()->echoMode() != QLineEdit::Normal) {
      *start = *end = -1;
      return {};
    }
    return ask(offset == -2 ? cursorPosition() : offset, start, end);
  }
};

}  // namespace

// The caller takes over the new interface; from the accessibility factory it goes on to Qt, which
// deletes it.
QAccessibleInterface* line_edit_accessible(QLineEdit* edit) { return new LineEditAccessible(edit); }

}  // namespace amp
