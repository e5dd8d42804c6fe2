#include "app/lesson_editor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/lesson_control_names.h"
#include "lesson/lesson_editing.h"
#include "lesson/lesson_reach.h"
#include "lesson/lesson_warnings.h"
#include "lesson/meter_scales.h"
#include "lesson/reading_units.h"
#include "model/ui_text.h"
#include "platform/accessible_texts.h"
#include "platform/qt_text.h"
#include "platform/ui_language.h"

namespace amp {
namespace {

template <typename Widget>
Widget* named(Widget* widget, const char* name) {
  widget->setObjectName(qstr(name));
  return widget;
}

// A box of a reading's range. It shows a value to every digit it has, with
// no trailing zeros, as far as the ranges the checks take ("1.5–2 MΩ" on the
// multimeter's ×10k range, "0.01234 V"), and takes a typed value once it is
// settled (Tab, Enter), not at each key: "0" on the way to "0.35" is no value.
class RangeBox final : public QDoubleSpinBox {
 public:
  explicit RangeBox(const char* name) {
    setObjectName(qstr(name));
    setDecimals(kDigits);
    setRange(-kLargest, kLargest);
    setKeyboardTracking(false);
  }
  QString textFromValue(double value) const override {
    QString text = locale().toString(value, 'f', QLocale::FloatingPointShortest);
    return text.remove(locale().groupSeparator());
  }

 private:
  static constexpr int kDigits = 12;
  static constexpr double kLargest = 1e12;
};

// The message beside each field a refusal names, by LessonField.
constexpr std::array<const char*, kLessonFieldCount> kMessageNames{
    control_names::kLessonTitleMessage,       control_names::kLessonTaskListMessage,
    control_names::kLessonPartMessage,        control_names::kLessonOtherPartMessage,
    control_names::kLessonMorePartsMessage,   control_names::kLessonLowReadingMessage,
    control_names::kLessonHighReadingMessage, control_names::kLessonPartCountMessage};

// A message line under its field: it keeps a line's height while empty, so
// that the fields below stay where they are as messages come and go.
QLabel* message_label(const char* name) {
  auto* label = named(new QLabel, name);
  label->setStyleSheet(QStringLiteral("color: #c00000"));
  label->setWordWrap(true);
  label->setMinimumHeight(label->fontMetrics().lineSpacing());
  return label;
}

// A message shown in a window already laid out keeps the height of all the
// lines it wraps to at its width: the least size Qt keeps a window at counts
// a wrapped label's height at no width, so a long note came out cut off.
void keep_lines(QLabel* label) {
  const int line = label->fontMetrics().lineSpacing();
  const bool laid_out = label->window()->isVisible() && !label->text().isEmpty();
  label->setMinimumHeight(laid_out ? std::max(line, label->heightForWidth(label->width())) : line);
}

// The composer's rows: a label (or none) in the first column, its field in
// the second. A grid rather than a QFormLayout: Qt 6.4's form gives a row
// shown again the height of the word-wrapped message row that stood there
// before it was hidden (an empty message's: none), so that a field chosen
// with its check went undrawn.
void add_row(QGridLayout* grid, const QString& label, QWidget* field) {
  const int row = grid->rowCount();
  if (!label.isEmpty()) {
    auto* caption = new QLabel(label);
    caption->setBuddy(field);
    grid->addWidget(caption, row, 0);
  }
  grid->addWidget(field, row, 1);
}

// Shows or hides a field of the composer with its label.
void show_row(QWidget* field, bool shown) {
  field->setVisible(shown);
  auto* grid = qobject_cast<QGridLayout*>(field->parentWidget()->layout());
  int row = 0, column = 0, rows = 0, columns = 0;
  grid->getItemPosition(grid->indexOf(field), &row, &column, &rows, &columns);
  if (QLayoutItem* label = grid->itemAtPosition(row, 0); label != nullptr && label->widget() != field)
    label->widget()->setVisible(shown);
}

// Lays each row of the task list out as high as its texts wrap to in their
// columns. The tree asks an item's size with an empty rectangle, and the
// style measures the text of an item without a valid rectangle as one long
// line: a check's range or count was cut off at the column's edge.
class WrappingRows final : public QStyledItemDelegate {
 public:
  explicit WrappingRows(QTreeView* view) : QStyledItemDelegate(view), view_(view) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem in_column = option;
    in_column.rect = QRect(0, 0, view_->columnWidth(index.column()), std::max(1, option.rect.height()));
    return QStyledItemDelegate::sizeHint(in_column, index);
  }

 private:
  QTreeView* view_;
};

// Chooses the entry holding `data`; a name the list lacks (a part no longer
// on the board) is added as it is, so that taking a task back keeps it.
void choose(QComboBox* box, const std::string& data) {
  int index = box->findData(qstr(data));
  if (index < 0) {
    box->addItem(qstr(data), qstr(data));
    index = box->count() - 1;
  }
  box->setCurrentIndex(index);
}

std::string chosen(const QComboBox* box) { return box->currentData().toString().toStdString(); }

// Chooses, without a signal, the entry holding `wanted` unless it is
// `besides`; failing that the first entry that is not `besides`.
void choose_quietly(QComboBox* box, const std::string& wanted, const std::string& besides = {}) {
  const QSignalBlocker quiet(box);
  const QString avoided = qstr(besides);
  int index = wanted == besides ? -1 : box->findData(qstr(wanted));
  for (int i = 0; index < 0 && i < box->count(); ++i)
    if (box->itemData(i).toString() != avoided) index = i;
  box->setCurrentIndex(index < 0 ? 0 : index);
}

}  // namespace

LessonEditor::LessonEditor(const GlobalState& state, const Lesson& lesson, QWidget* parent, ReachWarner reach)
    : QDialog(parent), state_(state), reach_(std::move(reach)), lesson_(lesson) {
  setObjectName(QStringLiteral("课堂任务编辑"));
  // A lesson with a title or tasks is one being edited again: the open one or the draft.
  const bool editing = !lesson.title.empty() || !lesson.tasks.empty();
  setWindowTitle(editing ? qui("Lesson editor", "修改课堂任务") : qui("Lesson editor", "新建课堂任务"));
  for (std::size_t i = 0; i < messages_.size(); ++i) messages_[i] = message_label(kMessageNames[i]);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(title_field(lesson));
  layout->addWidget(message(LessonField::Title));
  layout->addWidget(lock_boxes(lesson));
  out_of_reach_ = message_label(control_names::kLessonLocksMessage);
  undecided_ = message_label(control_names::kLessonUndecidedMessage);
  layout->addWidget(out_of_reach_);
  layout->addWidget(undecided_);
  // The task list on the left, the composer on the right.
  auto* body = new QHBoxLayout;
  body->addLayout(task_list(), 1);
  body->addWidget(composer(), 1);
  layout->addLayout(body);
  auto* buttons = dialog_buttons();
  layout->addWidget(buttons);
  connect_fields(buttons);
  show_tasks(-1);
  show_check_fields();
}

QLabel* LessonEditor::message(LessonField field) const { return messages_[static_cast<std::size_t>(field)]; }

QLayout* LessonEditor::title_field(const Lesson& lesson) {
  auto* title_row = new QFormLayout;
  title_ = named(new QLineEdit(qstr(lesson.title)), control_names::kLessonTitleField);
  title_row->addRow(qui("Lesson editor", "标题："), title_);
  return title_row;
}

QWidget* LessonEditor::lock_boxes(const Lesson& lesson) {
  auto* locks = new QGroupBox(qui("Lesson editor", "学生不能做的事"));
  auto* lock_layout = new QHBoxLayout(locks);
  for (const LockTitle& row : kLockTitles) {
    auto* box = named(new QCheckBox(qui("Lesson", row.title)), std::string(row.title).c_str());
    box->setChecked(lesson.locks.holds(row.lock));
    lock_layout->addWidget(box);
    locks_.push_back(box);
  }
  return locks;
}

QLayout* LessonEditor::task_list() {
  auto* list_side = new QVBoxLayout;
  tasks_ = named(new QTreeWidget, control_names::kLessonTaskList);
  tasks_->setColumnCount(2);
  tasks_->setHeaderLabels({qui("Lesson editor", "任务"), qui("Lesson editor", "检查")});
  tasks_->setRootIsDecorated(false);
  tasks_->setMinimumWidth(440);
  tasks_->header()->resizeSection(0, 200);
  // A long task text or check wraps onto more lines rather than being cut,
  // and the rows follow the columns' widths.
  tasks_->setWordWrap(true);
  tasks_->setUniformRowHeights(false);
  tasks_->setTextElideMode(Qt::ElideNone);
  tasks_->setItemDelegate(new WrappingRows(tasks_));
  connect(tasks_->header(), &QHeaderView::sectionResized, tasks_, &QTreeView::doItemsLayout);
  // Named by its caption: a tree takes no name from a label's buddy.
  const QString caption = qui("Lesson editor", "任务：");
  tasks_->setAccessibleName(caption);
  list_side->addWidget(new QLabel(caption));
  list_side->addWidget(tasks_);
  list_side->addWidget(message(LessonField::Tasks));
  auto* list_buttons = new QHBoxLayout;
  up_ = named(new QPushButton(qui("Lesson editor", "上移")), control_names::kLessonMoveUp);
  down_ = named(new QPushButton(qui("Lesson editor", "下移")), control_names::kLessonMoveDown);
  remove_ = named(new QPushButton(qui("Lesson editor", "删除任务")), control_names::kLessonRemoveTask);
  for (QPushButton* button : {up_, down_, remove_}) list_buttons->addWidget(button);
  list_side->addLayout(list_buttons);
  return list_side;
}

QWidget* LessonEditor::composer() {
  auto* composer = new QGroupBox(qui("Lesson editor", "新任务"));
  auto* grid = new QGridLayout(composer);
  check_kind_ = named(new QComboBox, control_names::kLessonCheckKind);
  for (const CheckKindRow& row : kCheckKinds) check_kind_->addItem(qui("Lesson", row.title));
  part_ = named(new QComboBox, control_names::kLessonPart);
  other_ = named(new QComboBox, control_names::kLessonOtherPart);
  more_row_ = new QWidget;
  auto* more_layout = new QHBoxLayout(more_row_);
  more_layout->setContentsMargins(0, 0, 0, 0);
  more_ = named(new QLabel, control_names::kLessonMoreParts);
  more_->setWordWrap(true);
  clear_more_ = named(new QPushButton(qui("Lesson editor", "清除")), control_names::kLessonClearMoreParts);
  more_layout->addWidget(more_, 1);
  more_layout->addWidget(clear_more_);
  low_ = new RangeBox(control_names::kLessonLowReading);
  high_ = new RangeBox(control_names::kLessonHighReading);
  type_key_ = named(new QComboBox, control_names::kLessonTypeKey);
  for (const KindChoice& kind : kinds_to_count()) type_key_->addItem(qstr(kind.shown), qstr(kind.type_key));
  count_ = named(new QSpinBox, control_names::kLessonPartCount);
  count_->setRange(0, 999);
  count_->setValue(1);
  text_ = named(new QLineEdit, control_names::kLessonTaskText);
  text_->setMinimumWidth(280);
  add_row(grid, qui("Lesson editor", "检查："), check_kind_);
  add_row(grid, qui("Lesson editor", "元件："), part_);
  add_row(grid, QString(), message(LessonField::Part));
  add_row(grid, qui("Lesson editor", "另一元件："), other_);
  add_row(grid, QString(), message(LessonField::Other));
  add_row(grid, qui("Lesson editor", "同时检查："), more_row_);
  add_row(grid, QString(), message(LessonField::MoreParts));
  add_row(grid, qui("Lesson editor", "读数不小于："), low_);
  add_row(grid, QString(), message(LessonField::Low));
  add_row(grid, qui("Lesson editor", "读数不大于："), high_);
  add_row(grid, QString(), message(LessonField::High));
  add_row(grid, qui("Lesson editor", "元件种类："), type_key_);
  add_row(grid, qui("Lesson editor", "个数不少于："), count_);
  add_row(grid, QString(), message(LessonField::Count));
  add_row(grid, qui("Lesson editor", "任务文字："), text_);
  auto* buttons_row = new QHBoxLayout;
  add_ = named(new QPushButton(qui("Lesson editor", "添加任务")), control_names::kLessonAddTask);
  replace_ = named(new QPushButton(qui("Lesson editor", "修改任务")), control_names::kLessonReplaceTask);
  buttons_row->addWidget(add_);
  buttons_row->addWidget(replace_);
  grid->addLayout(buttons_row, grid->rowCount(), 0, 1, 2);
  // The fields take the width; the rows keep to the top as rows are hidden.
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(grid->rowCount(), 1);
  return composer;
}

QDialogButtonBox* LessonEditor::dialog_buttons() {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  ok_ = buttons->button(QDialogButtonBox::Ok);
  ok_->setText(qui("Lesson editor", "确定"));
  buttons->button(QDialogButtonBox::Cancel)->setText(qui("Lesson editor", "取消"));
  return buttons;
}

void LessonEditor::connect_fields(QDialogButtonBox* buttons) {
  for (QComboBox* box : {check_kind_, part_, other_, type_key_}) tell_choices(box);
  connect(check_kind_, &QComboBox::currentIndexChanged, this, [this] { show_check_fields(); });
  const auto refill_text = [this] {
    fill_default_text();
    show_refusals();
  };
  connect(part_, &QComboBox::currentIndexChanged, this, [this] {
    wanted_part_ = chosen(part_);
    show_range_unit();
  });
  connect(other_, &QComboBox::currentIndexChanged, this, [this] { wanted_other_ = chosen(other_); });
  for (QComboBox* box : {part_, other_, type_key_})
    connect(box, &QComboBox::currentIndexChanged, this, refill_text);
  for (QDoubleSpinBox* box : {low_, high_}) connect(box, &QDoubleSpinBox::valueChanged, this, refill_text);
  connect(count_, &QSpinBox::valueChanged, this, refill_text);
  connect(title_, &QLineEdit::textChanged, this, [this] { show_refusals(); });
  for (QCheckBox* lock : locks_)
    connect(lock, &QCheckBox::toggled, this, [this] {
      show_refusals();
      show_tasks_out_of_reach();
    });
  // Typed by the teacher, the text stays; emptied, it follows the check again.
  connect(text_, &QLineEdit::textEdited, this,
          [this](const QString& text) { text_typed_ = !text.isEmpty(); });
  connect(tasks_, &QTreeWidget::currentItemChanged, this, [this] { fill_composer(selected_task()); });
  connect(add_, &QPushButton::clicked, this, [this] { add_task(); });
  connect(replace_, &QPushButton::clicked, this, [this] { replace_task(); });
  connect(remove_, &QPushButton::clicked, this, [this] { remove_task(); });
  connect(clear_more_, &QPushButton::clicked, this, [this] {
    more_parts_.clear();
    show_refusals();
  });
  connect(up_, &QPushButton::clicked, this, [this] { move_task(-1); });
  connect(down_, &QPushButton::clicked, this, [this] { move_task(1); });
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    if (!lesson_refusal(state_, program_text(title_->text()), lesson_.tasks)) accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void LessonEditor::show_check_fields() {
  const CheckKindRow& row =
      kCheckKinds.at(static_cast<std::size_t>(std::max(0, check_kind_->currentIndex())));
  const std::vector<PartChoice> parts = parts_for_check(state_, row.kind);
  for (QComboBox* box : {part_, other_}) {
    const QSignalBlocker quiet(box);
    box->clear();
    for (const PartChoice& part : parts) box->addItem(qstr(part.shown), qstr(part.name));
  }
  choose_quietly(part_, wanted_part_);
  choose_quietly(other_, wanted_other_, chosen(part_));
  const bool parts_shown = row.fields != CheckFields::KindCount;
  const auto show_field = [this](QWidget* field, LessonField message, bool shown) {
    show_row(field, shown);
    show_row(messages_[static_cast<std::size_t>(message)], shown);
  };
  show_field(part_, LessonField::Part, parts_shown);
  show_field(other_, LessonField::Other, row.fields == CheckFields::TwoParts);
  show_field(low_, LessonField::Low, row.fields == CheckFields::PartRange);
  show_field(high_, LessonField::High, row.fields == CheckFields::PartRange);
  show_row(type_key_, row.fields == CheckFields::KindCount);
  show_field(count_, LessonField::Count, row.fields == CheckFields::KindCount);
  show_range_unit();
  fill_default_text();
  show_refusals();
}

void LessonEditor::fill_default_text() {
  if (!text_typed_) text_->setText(qstr(default_task_text(state_, check())));
}

bool LessonEditor::show_range_unit() {
  const std::string part = chosen(part_);
  const ReadingUnit& unit = reading_unit(state_, part, dial(part));
  if (&unit == range_unit_) return false;
  range_unit_ = &unit;
  const QString suffix = qstr(" " + std::string(unit.symbol));
  for (QDoubleSpinBox* box : {low_, high_}) box->setSuffix(suffix);
  return true;
}

void LessonEditor::show_refusals() {
  const std::optional<Refusal> task = check_refusal(state_, check());
  const std::optional<Refusal> kept = lesson_refusal(state_, program_text(title_->text()), lesson_.tasks);
  // A range the needle shows only in part is kept, with a note beside its upper end.
  const std::optional<std::string> note = task ? std::nullopt : range_note(state_, locks(), check());
  // The field each message stands beside, by LessonField.
  const std::array<QWidget*, kLessonFieldCount> fields{title_,      tasks_, part_, other_,
                                                       clear_more_, low_,   high_, count_};
  for (std::size_t i = 0; i < messages_.size(); ++i) {
    const auto field = static_cast<LessonField>(i);
    const std::optional<Refusal>& refusal =
        field == LessonField::Title || field == LessonField::Tasks ? kept : task;
    const bool shown = refusal && refusal->field == field;
    const bool noted = note && field == LessonField::High;
    show_message(messages_[i], shown ? qstr(refusal->text) : noted ? qstr(*note) : QString(), fields[i]);
    keep_lines(messages_[i]);
  }
  // A button a slip keeps disabled is described by it.
  const QString task_slip = task ? qstr(task->text) : QString();
  for (QPushButton* button : {add_, replace_}) button->setAccessibleDescription(task_slip);
  ok_->setAccessibleDescription(kept ? qstr(kept->text) : QString());
  const std::vector<std::string> more = more_parts();
  more_->setText(qstr(part_labels(state_, more)));
  show_row(more_row_, !more.empty());
  show_row(messages_[static_cast<std::size_t>(LessonField::MoreParts)], !more.empty());
  const int row = selected_task();
  add_->setEnabled(!task);
  replace_->setEnabled(!task && row >= 0);
  remove_->setEnabled(row >= 0);
  up_->setEnabled(row > 0);
  down_->setEnabled(row >= 0 && row + 1 < static_cast<int>(lesson_.tasks.size()));
  ok_->setEnabled(!kept);
}

void LessonEditor::show_message(QLabel* label, const QString& text, QWidget* field) {
  if (field != nullptr) field->setAccessibleDescription(text);
  const QString was = label->text();
  if (was == text) return;
  label->setText(text);
  // The line changes out of the focus: a screen reader hears it as it comes,
  // and hears it go.
  if (!isVisible()) return;
  //: A slip or warning (%1) the editor showed is gone.
  const std::string gone = with_args(ui_text("Lesson editor", "已改正：%1"), {program_text(was)});
  announce_to_assistive_technology(this, text.isEmpty() ? qstr(gone) : text);
}

void LessonEditor::show_tasks(int selected) {
  {
    const QSignalBlocker quiet(tasks_);
    tasks_->clear();
    for (const LessonTask& task : lesson_.tasks) {
      auto* item = new QTreeWidgetItem(QStringList{qstr(task.text), qstr(check_summary(state_, task.check))});
      for (int column = 0; column < 2; ++column) item->setToolTip(column, item->text(column));
      tasks_->addTopLevelItem(item);
    }
    if (selected >= 0) tasks_->setCurrentItem(tasks_->topLevelItem(selected));
  }
  // A task no longer edited, the multimeter is read on its selector's range
  // again: the range's unit and the text that follows the check change with it.
  if (show_range_unit()) fill_default_text();
  show_refusals();
  show_tasks_out_of_reach();
}

void LessonEditor::show_tasks_out_of_reach() {
  const ReachWarnings reach = reach_(state_, locks(), lesson_.tasks);
  const std::pair<QLabel*, std::string> lines[] = {{out_of_reach_, joined_texts(reach.warnings, "\n")},
                                                   {undecided_, reach.undecided}};
  for (const auto& [label, text] : lines) {
    show_message(label, qstr(text));
    label->setFocusPolicy(text.empty() ? Qt::NoFocus : Qt::TabFocus);
  }
  // Rare, the line of the tasks not checked takes no room until it comes.
  undecided_->setVisible(!reach.undecided.empty());
}

void LessonEditor::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  for (const QLabel* line : {out_of_reach_, undecided_})
    if (!line->text().isEmpty()) announce_to_assistive_technology(this, line->text());
}

bool LessonEditor::event(QEvent* event) {
  const bool done = QDialog::event(event);
  // The rows laid out anew (a message or a field come or gone): what they
  // made the window grow by and no longer need is given back.
  if (event->type() == QEvent::LayoutRequest && isVisible()) {
    const QSize back = (size() - grown_by_rows_).expandedTo(minimumSize());
    grown_by_rows_ -= size() - back;
    resize(back);
  }
  return done;
}

bool LessonEditor::focusNextPrevChild(bool next) {
  QWidget* from = focusWidget();
  const bool moved = QDialog::focusNextPrevChild(next);
  const std::optional<Refusal> slip = check_refusal(state_, check());
  if (!moved || from == nullptr || !slip || add_->isEnabled()) return moved;
  // Whether the focus went past 添加任务 on its way from `from`.
  QWidget* to = focusWidget();
  bool passed = false;
  for (QWidget* at = from; !passed && at != to;) {
    at = next ? at->nextInFocusChain() : at->previousInFocusChain();
    passed = at == add_;
    if (at == from) break;
  }
  if (passed)
    announce_to_assistive_technology(
        this, qstr(with_args(ui_text("Lesson editor", "添加任务不可用：%1"), {slip->text})));
  return moved;
}

void LessonEditor::resizeEvent(QResizeEvent* event) {
  // Made smaller than its rows' least size, the window grows by what they need.
  if (isVisible() && event->oldSize().isValid())
    grown_by_rows_ += (minimumSize() - event->oldSize()).expandedTo(QSize(0, 0));
  QDialog::resizeEvent(event);
}

int LessonEditor::selected_task() const {
  const int row = tasks_->indexOfTopLevelItem(tasks_->currentItem());
  return row >= 0 && row < static_cast<int>(lesson_.tasks.size()) ? row : -1;
}

void LessonEditor::fill_composer(int row) {
  if (row < 0) {
    show_refusals();
    return;
  }
  const LessonTask& task = lesson_.tasks[static_cast<std::size_t>(row)];
  const LessonCheck& check = task.check;
  taken_range_.reset();
  {
    const QSignalBlocker quiet(check_kind_);
    check_kind_->setCurrentIndex(static_cast<int>(check.kind));
  }
  show_check_fields();
  switch (check_kind_row(check.kind).fields) {
    case CheckFields::TwoParts:
      choose(other_, check.other);
      [[fallthrough]];
    case CheckFields::Part:
      choose(part_, check.part);
      break;
    case CheckFields::PartRange: {
      choose(part_, check.part);
      const ReadingUnit& unit = reading_unit(state_, check.part, check.dial);
      low_->setValue(in_unit(check.low, unit));
      high_->setValue(in_unit(check.high, unit));
      taken_range_ = TakenRange{check.part, check.dial, check.low, check.high, low_->value(), high_->value()};
      break;
    }
    case CheckFields::KindCount:
      choose(type_key_, counted_type_key(check.type_key));
      count_->setValue(check.count);
      break;
  }
  more_parts_ = check.more_parts;
  more_parts_kind_ = check.kind;
  text_->setText(qstr(task.text));
  // A text of the teacher's own is kept as the task's fields change.
  text_typed_ = task.text != default_task_text(state_, check);
  show_refusals();
}

LessonCheck LessonEditor::check() const {
  LessonCheck check;
  check.kind = kCheckKinds.at(static_cast<std::size_t>(std::max(0, check_kind_->currentIndex()))).kind;
  switch (check_kind_row(check.kind).fields) {
    case CheckFields::TwoParts:
      check.other = chosen(other_);
      [[fallthrough]];
    case CheckFields::Part:
      check.part = chosen(part_);
      break;
    case CheckFields::PartRange: {
      check.part = chosen(part_);
      check.dial = dial(check.part);
      const ReadingUnit& unit = reading_unit(state_, check.part, check.dial);
      check.low = range_value(low_, check.part, check.dial, unit);
      check.high = range_value(high_, check.part, check.dial, unit);
      break;
    }
    case CheckFields::KindCount:
      check.type_key = chosen(type_key_);
      check.count = count_->value();
      return check;
  }
  check.more_parts = more_parts();
  return check;
}

double LessonEditor::range_value(const QDoubleSpinBox* box, const std::string& part, MultimeterKind dial,
                                 const ReadingUnit& unit) const {
  if (const std::optional<TakenRange>& taken = taken_range_;
      taken && taken->part == part && taken->dial == dial) {
    const bool low = box == low_;
    if (box->value() == (low ? taken->low_shown : taken->high_shown)) return low ? taken->low : taken->high;
  }
  return from_unit(box->value(), unit);
}

std::vector<std::string> LessonEditor::more_parts() const {
  const CheckKind kind =
      kCheckKinds.at(static_cast<std::size_t>(std::max(0, check_kind_->currentIndex()))).kind;
  return kind == more_parts_kind_ ? more_parts_ : std::vector<std::string>{};
}

MultimeterKind LessonEditor::dial(const std::string& part) const {
  if (const int row = selected_task(); row >= 0) {
    const LessonCheck& edited = lesson_.tasks[static_cast<std::size_t>(row)].check;
    if (edited.kind == CheckKind::Reading && edited.part == part && edited.dial != MultimeterKind::None)
      return edited.dial;
  }
  return board_dial(state_, part);
}

LessonTask LessonEditor::composed_task() const {
  const LessonCheck made = check();
  const std::string text = program_text(text_->text().trimmed());
  return {text.empty() ? default_task_text(state_, made) : text, made};
}

void LessonEditor::add_task() {
  if (check_refusal(state_, check())) return;
  lesson_.tasks.push_back(composed_task());
  text_typed_ = false;
  show_tasks(-1);
  tell_task_list(ui_text("Lesson editor", "已添加任务：%1"), lesson_.tasks.back().text);
}

// The list beside changes out of the focus, which stays on the button pressed:
// a screen reader hears what the press did to it.
void LessonEditor::tell_task_list(const std::string& done, const std::string& task_text) {
  announce_to_assistive_technology(this, qstr(with_args(done, {task_text})));
}

void LessonEditor::replace_task() {
  const int row = selected_task();
  if (row < 0 || check_refusal(state_, check())) return;
  lesson_.tasks[static_cast<std::size_t>(row)] = composed_task();
  text_typed_ = false;
  show_tasks(row);
  tell_task_list(ui_text("Lesson editor", "已修改任务：%1"),
                 lesson_.tasks[static_cast<std::size_t>(row)].text);
}

void LessonEditor::remove_task() {
  const int row = selected_task();
  if (row < 0) return;
  const std::string removed = lesson_.tasks[static_cast<std::size_t>(row)].text;
  lesson_.tasks.erase(lesson_.tasks.begin() + row);
  // The further parts went with the task; the composer keeps its other fields.
  more_parts_.clear();
  show_tasks(-1);
  tell_task_list(ui_text("Lesson editor", "已删除任务：%1"), removed);
}

void LessonEditor::move_task(int step) {
  const int row = selected_task();
  const int to = row + step;
  if (row < 0 || to < 0 || to >= static_cast<int>(lesson_.tasks.size())) return;
  std::swap(lesson_.tasks[static_cast<std::size_t>(row)], lesson_.tasks[static_cast<std::size_t>(to)]);
  show_tasks(to);
  tell_task_list(
      step < 0 ? ui_text("Lesson editor", "已上移任务：%1") : ui_text("Lesson editor", "已下移任务：%1"),
      lesson_.tasks[static_cast<std::size_t>(to)].text);
}

LessonLocks LessonEditor::locks() const {
  LessonLocks locks;
  for (std::size_t i = 0; i < kLockTitles.size(); ++i) locks.set(kLockTitles[i].lock, locks_[i]->isChecked());
  return locks;
}

Lesson LessonEditor::lesson() const {
  Lesson lesson = lesson_;
  lesson.title = title_->text().toStdString();
  lesson.locks = locks();
  return lesson;
}

std::optional<Lesson> edit_lesson(const GlobalState& state, const Lesson& lesson, QWidget* parent) {
  LessonEditor editor(state, lesson, parent);
  if (editor.exec() != QDialog::Accepted) return std::nullopt;
  return editor.lesson();
}

}  // namespace amp
