#include "editing/wire_chooser.h"

#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "editing/dialog_control_names.h"
#include "platform/accessible_texts.h"
#include "platform/qt_string.h"
#include "platform/ui_language.h"
#include "view/area_items.h"

namespace amp {

namespace {

// A list of terminals. Its type-ahead starts at the item it stands on, which
// a list opens on: the first key finds that item when it matches (Qt's own
// search starts after it); the same key again steps on to the next ("ll").
// Taking the focus, it tells assistive technology of that item, which Qt
// tells only when the item changes.
class ChoiceList final : public QListWidget {
 public:
  using QListWidget::QListWidget;

  void keyboardSearch(const QString& search) override {
    const bool goes_on = !search.isEmpty() && typed_at_.isValid() &&
                         typed_at_.elapsed() <= QApplication::keyboardInputInterval();
    typed_at_.start();
    typed_ = goes_on ? typed_ + search : search;
    if (typed_.isEmpty()) return;
    const bool same_key = typed_.size() > 1 && typed_.count(typed_.back()) == typed_.size();
    const QString sought = same_key ? typed_.left(1) : typed_;
    const int from = std::max(currentRow(), 0) + (same_key ? 1 : 0);
    for (int k = 0; k < count(); ++k) {
      const int row = (from + k) % count();
      if (item(row)->text().startsWith(sought, Qt::CaseInsensitive)) {
        setCurrentRow(row);
        return;
      }
    }
  }

 protected:
  // Told once Qt has told of the list's own focus, which comes after this.
  void focusInEvent(QFocusEvent* event) override {
    QListWidget::focusInEvent(event);
    QMetaObject::invokeMethod(
        this, [this] { tell_current(); }, Qt::QueuedConnection);
  }

 private:
  void tell_current() {
    if (!hasFocus() || currentRow() < 0) return;
    QAccessibleEvent focused(this, QAccessible::Focus);
    focused.setChild(currentRow());
    tell_assistive_technology(focused);
  }

  QString typed_;
  QElapsedTimer typed_at_;
};

// The list's object name is its fixed identity; the name read out is the translated one.
QListWidget* choice_list(const std::vector<WireChoice>& choices, const QString& object_name,
                         const QString& name, QWidget* parent) {
  auto* list = new ChoiceList(parent);
  list->setObjectName(object_name);
  list->setAccessibleName(name);
  for (const WireChoice& choice : choices) list->addItem(QString::fromStdString(choice.title));
  list->setCurrentRow(0);
  return list;
}

}  // namespace

WireChooser::WireChooser(const WireChoices& choices, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("连线"));
  setWindowTitle(qui("WireChooser", "连线"));
  auto* layout = new QGridLayout(this);
  from_ = choice_list(choices.own, qstr(control_names::kWireFromList), qui("WireChooser", "从本元件的接线柱"),
                      this);
  to_ = choice_list(choices.others, qstr(control_names::kWireToList), qui("WireChooser", "连到"), this);
  auto* from_label = new QLabel(qui("WireChooser", "从本元件的接线柱(&F)："), this);
  auto* to_label = new QLabel(qui("WireChooser", "连到(&T)：（输入元件标签可查找，如 L1）"), this);
  from_label->setBuddy(from_);
  to_label->setBuddy(to_);
  layout->addWidget(from_label, 0, 0);
  layout->addWidget(to_label, 0, 1);
  layout->addWidget(from_, 1, 0);
  layout->addWidget(to_, 1, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(qui("WireChooser", "连线"));
  buttons->button(QDialogButtonBox::Cancel)->setText(qui("WireChooser", "取消"));
  layout->addWidget(buttons, 2, 0, 1, 2);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Enter (or a double click) on the part's terminal goes on to the far end;
  // there it lays the wire. The lists take Enter before the dialog's default button.
  connect(from_, &QListWidget::itemActivated, to_, [this] { to_->setFocus(); });
  connect(to_, &QListWidget::itemActivated, this, &QDialog::accept);
  from_->installEventFilter(this);
  to_->installEventFilter(this);
  // A part with one terminal starts on the far end.
  (choices.own.size() == 1 ? to_ : from_)->setFocus();
}

bool WireChooser::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
  if (watched == from_)
    to_->setFocus();
  else if (watched == to_)
    accept();
  return true;
}

int WireChooser::from_row() const { return from_->currentRow(); }
int WireChooser::to_row() const { return to_->currentRow(); }

void open_wire_chooser(AppContext& context, QWidget* parent) {
  const AreaItem item = focused_item(context.state);
  if (item.kind != AreaItemKind::Part) {
    context.services.message_box(
        qui("WireChooser", "请先在实验区用 Tab 键把焦点移到一个元件上，再连线。").toStdString(),
        MessageTitle::Hint, MessageButtons::Ok, MessageIcon::None);
    return;
  }
  const WireChoices choices = wire_choices(context.state, item.index);
  if (choices.own.empty() || choices.others.empty()) return;
  WireChooser chooser(choices, parent);
  if (chooser.exec() != QDialog::Accepted || chooser.from_row() < 0 || chooser.to_row() < 0) return;
  lay_wire(context, choices.own[static_cast<std::size_t>(chooser.from_row())],
           choices.others[static_cast<std::size_t>(chooser.to_row())]);
}

}  // namespace amp
