/*
 * Connects the widgets around the canvas to the handlers for notes, arrows, colours and hints, and
 * shows their results. The constructor finds the widgets by name under the window, so they must
 * exist by then, and registers them by role: those whose mouse move cancels a pending gesture, the
 * colour bars, and the labels with an action of their own. eventFilter chooses by that role, and
 * its answer settles whether the widget still sees the event. Lists, spinner buttons and the
 * annotation text report through Qt signals instead.
 */
#include "editing/side_panels_hook.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

#include "editing/annotation_commit.h"
#include "editing/annotation_panel.h"
#include "editing/arrow_panel.h"
#include "editing/canvas_cancel.h"
#include "editing/colour_bars.h"
#include "editing/experiment_tools.h"
#include "editing/select_tool.h"
#include "platform/control_names.h"
#include "platform/experiment_area_controls.h"
#include "platform/qt_text.h"
#include "platform/ui_language.h"

namespace amp {
namespace {

// The controls around the canvas whose mouse move ends a pending gesture
// (besides the window itself, the tool bar's buttons and the palette buttons).
constexpr std::string_view kCancellingControls[] = {
    control_names::kMainToolBar,         control_names::kToolBoxTop,
    control_names::kToolBoxBottom,       control_names::kSelectRadio,
    control_names::kDeleteRadio,         control_names::kWireRadio,
    control_names::kPaletteTop,          control_names::kPaletteBottom,
    control_names::kComponentPanel,      control_names::kSettingsTitle,
    control_names::kNameCaption,         control_names::kCategoryCaption,
    control_names::kVoltageCaption,      control_names::kContactCaption,
    control_names::kRatedVoltageCaption, control_names::kRatedCurrentCaption,
    control_names::kDescriptionTitle,    control_names::kComponentDescription,
};

// The annotation font's switches: value label, caption label.
struct FontFlagLabels {
  FontFlag flag;
  std::string_view value;
  std::string_view caption;
};
constexpr FontFlagLabels kFontFlagLabels[] = {
    {FontFlag::Bold, control_names::kBoldValue, control_names::kBoldCaption},
    {FontFlag::Italic, control_names::kItalicValue, control_names::kItalicCaption},
    {FontFlag::Underline, control_names::kUnderlineValue, control_names::kUnderlineCaption},
};

// The annotation font's lists, each opened from its label or its arrow.
struct FontList {
  std::string_view label;
  std::string_view drop_down;
  std::string_view list;
};
constexpr FontList kFontLists[] = {
    {control_names::kFontFaceLabel, control_names::kFontFaceDropDown, control_names::kFontFaceList},
    {control_names::kFontSizeLabel, control_names::kFontSizeDropDown, control_names::kFontSizeList},
};

// The arrow page's spinners with their steps.
struct SpinnerRow {
  std::string_view spinner;
  // The second argument is the step stored on the button that was clicked.
  void (*step)(AppContext&, int);
};
constexpr SpinnerRow kSpinners[] = {
    {control_names::kArrowTypeSpinner, step_arrow_type},
    {control_names::kArrowHeadSpinner, step_arrow_head_length},
    {control_names::kArrowShaftSpinner, step_arrow_shaft_width},
};

constexpr std::string_view kColourBars[] = {kComponentColourBar, kAnnotationColourBar, kArrowColourBar};

constexpr const char* kFontSizes[] = {"8", "9", "10", "11"};

// Marks the widgets whose mouse move ends a pending gesture of the canvas.
constexpr const char* kCancelsCanvas = "cancelsCanvasGesture";

std::string_view arrow_field_name(ArrowField field) {
  return field == ArrowField::HeadLength ? control_names::kArrowHeadField : control_names::kArrowShaftField;
}

// Red sits in the lowest byte, then green, then blue: 0x0000FF is pure red and 0xFF0000 pure blue.
QColor qt_colour(int colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

// Call it for mouse events only; the cast is not checked.
bool is_left(QEvent* event) { return static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton; }

}  // namespace

SidePanelsHook::SidePanelsHook(QWidget* window, AppContext& context)
    : QObject(window), window_(window), context_(context) {
  context_.widgets.side_panels = this;
  cancel_on_move(window_);
  for (std::string_view name : kCancellingControls) cancel_on_move(find(name));
  // findChildren searches all levels, so nested widgets of the tool bar are covered too. A widget
  // registered twice is still filtered once, because Qt keeps a single entry per filter object.
  for (QWidget* button : find(control_names::kMainToolBar)->findChildren<QWidget*>()) cancel_on_move(button);
  resistance_caption_ = find(control_names::kResistanceCaption);
  resistance_caption_->installEventFilter(this);
  for (std::string_view bar : kColourBars) {
    QWidget* widget = find(bar);
    widget->installEventFilter(this);
    colour_bars_.insert(widget);
  }
  component_bar_ = find(kComponentColourBar);
  component_bar_->setMouseTracking(true);
  on_press(control_names::kWireColourLabel, [this] { choose_wire_tool(context_); });
  for (const FontList& font_list : kFontLists) {
    // The action keeps a reference to font_list. That holds after the constructor returns because
    // the reference names an element of the static table, not a local copy.
    for (std::string_view opener : {font_list.label, font_list.drop_down})
      on_press(opener, [this, &font_list] { toggle_list(font_list.list, font_list.label); });
  }
  for (const FontFlagLabels& row : kFontFlagLabels) {
    for (std::string_view label : {row.value, row.caption})
      on_press(label, [this, flag = row.flag] { toggle_annotation_font_flag(context_, flag); });
  }
  connect_font_lists();
  connect_spinners();
  connect_boxes();
}

SidePanelsHook::~SidePanelsHook() {
  if (context_.widgets.side_panels == this) context_.widgets.side_panels = nullptr;
}

template <typename T>
T* SidePanelsHook::find(std::string_view name) const {
  return window_->findChild<T*>(qstr(name));
}

// Tracking makes moves arrive with no button held. The property is what eventFilter tests, so
// widgets filtered for another purpose, such as the font lists, cancel nothing.
void SidePanelsHook::cancel_on_move(QWidget* widget) {
  widget->setMouseTracking(true);
  widget->installEventFilter(this);
  widget->setProperty(kCancelsCanvas, true);
}

// A widget has one action: registering it again replaces the earlier one. eventFilter runs it on a
// left press and keeps that press from the widget.
void SidePanelsHook::on_press(std::string_view name, std::function<void()> action) {
  QWidget* widget = find(name);
  widget->installEventFilter(this);
  widget->setCursor(Qt::PointingHandCursor);
  presses_[widget] = std::move(action);
}

// The position follows the label even when the arrow was pressed: a label at (50, 30) puts the
// list at (40, 50). raise() brings it above the sibling widgets it overlaps.
void SidePanelsHook::toggle_list(std::string_view list_name, std::string_view label_name) {
  auto* list = find<QListWidget>(list_name);
  const QWidget* label = find(label_name);
  if (list->isVisible()) {
    list->hide();
    return;
  }
  list->move(label->x() - 10, label->y() + 20);
  list->show();
  list->raise();
  // Focused once shown, so that a press anywhere else closes it.
  list->setFocus();
}

void SidePanelsHook::connect_font_lists() {
  auto* names = find<QListWidget>(control_names::kFontFaceList);
  auto* sizes = find<QListWidget>(control_names::kFontSizeList);
  for (const char* size : kFontSizes) sizes->addItem(QString::fromUtf8(size));
  const std::pair<QListWidget*, void (*)(AppContext&, const std::string&)> lists[] = {
      {names, apply_annotation_font_name}, {sizes, apply_annotation_font_size}};
  for (const auto& [list, apply] : lists) {
    list->installEventFilter(this);
    // The pointers are captured by value, so the slot does not depend on the loop's variables. The
    // list is hidden before the choice is applied.
    connect(list, &QListWidget::itemClicked, this, [this, list = list, apply = apply](QListWidgetItem* item) {
      list->hide();
      apply(context_, item->text().toStdString());
    });
  }
}

void SidePanelsHook::connect_spinners() {
  for (const SpinnerRow& row : kSpinners) {
    for (QAbstractButton* button : find(row.spinner)->findChildren<QAbstractButton*>()) {
      // Read once, at connection: the property must be set before this runs, and changing it later
      // has no effect. A button without it would step by 0.
      const int d = button->property("step").toInt();
      connect(button, &QAbstractButton::clicked, this, [this, step = row.step, d] { step(context_, d); });
    }
  }
}

void SidePanelsHook::connect_boxes() {
  auto* hint_box = find<QTextEdit>(control_names::kHintBox);
  hint_viewport_ = hint_box->viewport();
  cancel_on_move(hint_box->viewport());
  auto* annotation_box = find<QTextEdit>(control_names::kAnnotationBox);
  annotation_box_ = annotation_box;
  // A QTextEdit receives mouse events on its viewport but focus and keys on itself, so both are
  // filtered.
  annotation_viewport_ = annotation_box->viewport();
  annotation_box->installEventFilter(this);
  annotation_box->viewport()->installEventFilter(this);
  // Qt emits textChanged for formatting as well as for typing, so the recolouring in
  // show_current_colour also leads here.
  connect(annotation_box, &QTextEdit::textChanged, this, [this] { fit_annotation_box_to_text(context_); });
}

bool SidePanelsHook::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseMove:
      if (watched == component_bar_) {
        show_colour_bar_usage(context_);
        return true;  // the panel around the bar cancels nothing
      }
      if (watched->property(kCancelsCanvas).toBool()) cancel_pending_canvas_operation(context_);
      return false;
    case QEvent::MouseButtonRelease:
      // This caption is not in kCancellingControls: it ends a gesture by a right-button release,
      // not by a move.
      if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton && watched == resistance_caption_)
        cancel_pending_canvas_operation(context_);
      return false;
    case QEvent::MouseButtonPress: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      // Tested before the left-button check below, which would let a right press through to the
      // text box.
      if (watched == annotation_viewport_ && mouse->button() == Qt::RightButton) {
        select_tool_reset(context_);
        return true;
      }
      if (!is_left(event)) return false;
      // The press is not swallowed, so the hint box still handles it after the note is committed.
      if (watched == hint_viewport_) {
        commit_annotation_and_redraw(context_);
      } else if (colour_bars_.contains(watched)) {
        // The position is local to the bar and rounded to whole pixels: x of 12.6 becomes 13.
        const QPoint p = mouse->position().toPoint();
        pick_colour_from_bar(context_, p.x(), p.y());
        return true;
      } else if (auto press = presses_.find(watched); press != presses_.end()) {
        press->second();
        return true;
      }
      return false;
    }
    case QEvent::MouseButtonDblClick:
      // Qt sends an ordinary press before the double click, so a note being typed has already been
      // committed when the hints switch.
      if (watched == hint_viewport_ && is_left(event)) {
        toggle_circuit_hints(context_);
        return true;
      }
      return false;
    // True holds back the text box's own context menu; other widgets keep theirs.
    case QEvent::ContextMenu:
      return watched == annotation_box_ || watched == annotation_viewport_;
    case QEvent::FocusOut:
      // A font list closes when it loses the focus.
      if (auto* list = qobject_cast<QListWidget*>(watched)) list->hide();
      return false;
    default:
      return false;
  }
}

void SidePanelsHook::show_font_flag(FontFlag flag, bool on) {
  for (const FontFlagLabels& row : kFontFlagLabels)
    if (row.flag == flag)
      find<QLabel>(row.value)->setText(on ? qui("Controls", "是") : qui("Controls", "否"));
}

std::string SidePanelsHook::arrow_field_text(ArrowField field) {
  return find<QLineEdit>(arrow_field_name(field))->text().toStdString();
}

void SidePanelsHook::set_arrow_field_text(ArrowField field, const std::string& text) {
  find<QLineEdit>(arrow_field_name(field))->setText(qstr(text));
}

// Shows the colour on the wire label and in the annotation box, for the text already there and for
// what is typed next.
void SidePanelsHook::show_current_colour(int colour) {
  const QColor shown = qt_colour(colour);
  find(control_names::kWireColourLabel)
      ->setStyleSheet(QStringLiteral("background-color: %1").arg(shown.name()));
  auto* box = find<QTextEdit>(control_names::kAnnotationBox);
  // A separate cursor does the selecting, so the box's own caret and selection stay as they are.
  QTextCursor all(box->document());
  all.select(QTextCursor::Document);
  QTextCharFormat format;
  format.setForeground(shown);
  // Merging changes the foreground alone; font, size and the other attributes of the text remain.
  all.mergeCharFormat(format);
  // Needed besides the merge: an empty box has no text to recolour, and typing takes its colour
  // from here.
  box->setTextColor(shown);
}

void SidePanelsHook::show_hint_mark(bool shown) { find(control_names::kHintMark)->setVisible(shown); }

void SidePanelsHook::park_focus() { find(control_names::kFocusField)->setFocus(); }

}  // namespace amp
