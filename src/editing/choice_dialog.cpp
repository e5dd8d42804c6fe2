#include "editing/choice_dialog.h"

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

#include "platform/accessible_texts.h"
#include "platform/qt_string.h"
#include "platform/ui_language.h"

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
QListWidget* choice_list(const std::vector<std::string>& titles, const char* object_name, const QString& name,
                         QWidget* parent) {
  auto* list = new ChoiceList(parent);
  list->setObjectName(qstr(object_name));
  list->setAccessibleName(name);
  for (const std::string& title : titles) list->addItem(QString::fromStdString(title));
  list->setCurrentRow(0);
  return list;
}

}  // namespace

ChoiceDialog::ChoiceDialog(const ChoiceDialogTexts& texts, const std::vector<std::string>& from,
                           const std::vector<std::string>& to, QWidget* parent)
    : QDialog(parent) {
  const auto said = [&texts](const char* source) { return qui(texts.context, source); };
  setObjectName(qstr(texts.object_name));
  setWindowTitle(said(texts.title));
  auto* layout = new QGridLayout(this);
  from_ = choice_list(from, texts.from_list, said(texts.from_name), this);
  to_ = choice_list(to, texts.to_list, said(texts.to_name), this);
  auto* from_label = new QLabel(said(texts.from_label), this);
  auto* to_label = new QLabel(said(texts.to_label), this);
  from_label->setBuddy(from_);
  to_label->setBuddy(to_);
  layout->addWidget(from_label, 0, 0);
  layout->addWidget(to_label, 0, 1);
  layout->addWidget(from_, 1, 0);
  layout->addWidget(to_, 1, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(said(texts.accept));
  buttons->button(QDialogButtonBox::Cancel)->setText(said(texts.cancel));
  layout->addWidget(buttons, 2, 0, 1, 2);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Enter (or a double click) on the first list goes on to the second; there
  // it accepts. The lists take Enter before the dialog's default button.
  connect(from_, &QListWidget::itemActivated, to_, [this] { to_->setFocus(); });
  connect(to_, &QListWidget::itemActivated, this, &QDialog::accept);
  from_->installEventFilter(this);
  to_->installEventFilter(this);
  (from.size() == 1 ? to_ : from_)->setFocus();
}

bool ChoiceDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
  if (watched == from_)
    to_->setFocus();
  else if (watched == to_)
    accept();
  return true;
}

int ChoiceDialog::from_row() const { return from_->currentRow(); }
int ChoiceDialog::to_row() const { return to_->currentRow(); }

}  // namespace amp
