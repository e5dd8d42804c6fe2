/*
 * Builds the modal parameter dialog and passes on what it holds. The constructor creates the
 * widgets once, init_parameter_dialog then shows, hides and moves them according to the row of the
 * current kind, and start_entry fills the edit box last, because it needs row_. While the dialog
 * is open, the event filter drops characters that the row's input mode does not take. OK gathers
 * the widgets' state into a DialogInput, and the answer of apply_parameter_edit decides whether
 * the dialog closes or waits for another entry.
 */
#include "editing/parameter_dialog.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "editing/dialog_control_names.h"
#include "editing/parameter_dialog_kinds.h"
#include "editing/parameter_effects.h"
#include "model/numbers.h"
#include "platform/accessible_texts.h"
#include "platform/qt_text.h"
#include "platform/ui_language.h"

namespace amp {
namespace {

// The parent goes last in the constructor call, after any caption, and through Qt's parent
// ownership the widget is deleted with the dialog.
template <typename Widget, typename... Args>
Widget* make(QWidget* parent, const char* name, int left, int top, int width, int height, Args&&... args) {
  auto* widget = new Widget(std::forward<Args>(args)..., parent);
  widget->setObjectName(QString::fromUtf8(name));
  widget->setGeometry(left, top, width, height);
  return widget;
}

// Whether a typed character is taken in the input mode; editing keys always are.
bool accepts_typed(InputMode mode, QChar c) {
  // Codes below 32 cover what Backspace, Enter and Ctrl shortcuts send as text, so Ctrl+V still
  // works in a number field.
  if (c.unicode() < 32 || mode == InputMode::AnyText) return true;
  if (c.isDigit() && c.unicode() < 128) return true;
  if (c == QLatin1Char('-')) return true;
  return mode == InputMode::Decimal && c == QLatin1Char('.');
}

}  // namespace

ParameterDialog::ParameterDialog(AppContext& context, QWidget* owner) : QDialog(owner), context_(context) {
  setObjectName(QStringLiteral("参数修改窗口"));
  setModal(true);
  prompt_ = make<QLabel>(this, control_names::kParameterPrompt, 16, 5, 212, 16,
                         qui("Dialog", "请选择或输入参数值："));
  choices_ = make<QComboBox>(this, "参数组合框", 120, 24, 100, 20);
  ideal_ = make<QRadioButton>(this, "默认参数单选框", 20, 28, 120, 24);
  typed_ = make<QRadioButton>(this, "输入参数单选框", 20, 56, 20, 24);
  entry_ = make<QLineEdit>(this, control_names::kParameterEntry, 40, 54, 188, 26);
  ok_ = make<QPushButton>(this, control_names::kParameterOk, 48, 92, 60, 24, qui("Dialog", "确定"));
  cancel_ = make<QPushButton>(this, "取消修改按钮", 136, 92, 60, 24, qui("Dialog", "取消"));
  entry_->installEventFilter(this);
  connect(ok_, &QPushButton::clicked, this, &ParameterDialog::apply);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  connect(typed_, &QRadioButton::clicked, this, [this] {
    if (strip_spaces(entry_->text().toStdString()).empty()) entry_->setFocus();
  });
  connect(choices_, qOverload<int>(&QComboBox::activated), this, [this] { ok_->setFocus(); });
  tell_choices(choices_);
  init_parameter_dialog();
  start_entry();
}

void ParameterDialog::init_parameter_dialog() {
  // Without a kind row_ stays null, which start_entry and eventFilter test for.
  const std::optional<DialogKind> kind = context_.state.parameter_dialog_kind;
  if (!kind) return;
  row_ = &dialog_kind_row(*kind);
  setWindowTitle(qui("Dialog", row_->caption));
  const int frame = context_.state.frame_height_delta;
  prompt_->setText(qui("Dialog", row_->prompt));
  if (row_->group == DialogGroup::IdealMeter) {
    setFixedSize(251, 158 - frame);
    choices_->hide();
    ideal_->setText(qui("Dialog", row_->ideal_caption));
    entry_->setFocus();
    typed_->setChecked(true);  // the focus in the edit box checks it
    return;
  }
  setFixedSize(251, 130 - frame);
  ideal_->hide();
  typed_->hide();
  // With the radio buttons hidden, OK and Cancel move up from 92 to 64.
  for (QPushButton* button : {ok_, cancel_}) button->move(button->x(), 64);
  if (row_->group == DialogGroup::Choice) {
    Kind part_kind = Kind::None;
    if (context_.state.experiment_components.contains_index(context_.state.selected_component))
      part_kind =
          context_.state.experiment_components.at(std::size_t(context_.state.selected_component)).kind;
    // Empty entries stand only at the end of the lists, so skipping them keeps the combo box index
    // equal to the table index, which apply hands on as the choice.
    for (std::string_view entry : dialog_choices(*row_, part_kind))
      if (!entry.empty()) choices_->addItem(qui("Dialog", entry));
    choices_->setCurrentIndex(choices_->count() > 0 ? 0 : -1);
    choices_->setGeometry(16, 24, 212, 20);
    entry_->hide();
    ok_->setFocus();
    return;
  }
  choices_->hide();
  entry_->setGeometry(16, 24, 212, 26);
  entry_->setFocus();
  // typed_ is hidden here but must be checked: validate_parameter_entry takes an unchecked input
  // button to mean that nothing changes.
  typed_->setChecked(true);
}

// The field (or the list of choices) is named by the prompt above it; the
// field starts with the value it changes, selected so that typing replaces
// it; a text that is no value (an ideal meter's words) leaves it empty.
void ParameterDialog::start_entry() {
  const bool choosing = row_ != nullptr && row_->group == DialogGroup::Choice;
  prompt_->setBuddy(choosing ? static_cast<QWidget*>(choices_) : entry_);
  const std::string& start = context_.state.parameter_dialog_start;
  // For a number kind the start text must parse as a number; an AnyText kind takes it as it
  // stands.
  if (row_ == nullptr || (row_->input != InputMode::AnyText && !read_number(start))) return;
  entry_->setText(QString::fromStdString(start));
  entry_->selectAll();
}

bool ParameterDialog::eventFilter(QObject* watched, QEvent* event) {
  // Checking typed_ also unchecks ideal_, since radio buttons with the same parent exclude each
  // other.
  if (watched == entry_ && event->type() == QEvent::FocusIn) typed_->setChecked(true);
  if (watched == entry_ && event->type() == QEvent::KeyPress && row_ != nullptr) {
    const QString text = static_cast<QKeyEvent*>(event)->text();
    // One character that is not taken drops the whole key event; keys without text, such as the
    // arrows, pass.
    for (const QChar c : text)
      if (!accepts_typed(row_->input, c)) return true;
  }
  return QDialog::eventFilter(watched, event);
}

void ParameterDialog::apply() {
  DialogInput input;
  input.ideal_radio_checked = ideal_->isVisible() && ideal_->isChecked();
  input.input_radio_checked = typed_->isChecked();
  input.text = entry_->text().toStdString();
  input.choice = choices_->currentIndex();
  if (apply_parameter_edit(context_, input)) {
    accept();
    return;
  }
  // The refusal message has been shown by now; the emptied box takes the focus for the next try.
  entry_->clear();
  entry_->setFocus();
}

}  // namespace amp
