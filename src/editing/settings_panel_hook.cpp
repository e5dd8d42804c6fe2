/*
 * Turns mouse and key events on the settings panel's widgets into calls of the panel handlers, and
 * copies the view they fill back into the widgets. The constructor enters the controls in a map
 * with their roles; eventFilter looks the sender up there and hands presses to press(). In the
 * other direction mirror() compares the view with the copy kept from the last mirroring and writes
 * the differences. After a click that chose the panel's part, the keyboard focus goes back to the
 * experiment area.
 */
#include "editing/settings_panel_hook.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>

#include "editing/parameter_dialog.h"
#include "platform/accessible_texts.h"
#include "platform/control_names.h"
#include "platform/qt_text.h"
#include "view/area_items.h"

namespace amp {
namespace {

// One call serves a line edit, a label and a label inside a scroll area. A null widget has no
// effect, since qobject_cast gives null for null.
void set_text(QWidget* widget, const std::string& text) {
  if (auto* area = qobject_cast<QScrollArea*>(widget)) widget = area->widget();  // a scrolling label
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->setText(qstr(text));
  if (auto* label = qobject_cast<QLabel*>(widget)) label->setText(qstr(text));
}

}  // namespace

// The panel is the hook's QObject parent and deletes it. The named controls must exist under the
// panel before this runs, because what find() returns is used at once.
SettingsPanelHook::SettingsPanelHook(QWidget* panel, AppContext& context, std::function<void()> redraw_board,
                                     std::function<QWidget*()> board_window)
    : QObject(panel),
      panel_(panel),
      context_(context),
      redraw_board_(std::move(redraw_board)),
      board_window_(std::move(board_window)) {
  context_.widgets.settings_panel = this;
  watch(find(control_names::kNameField), {Control::Name});
  watch(find(control_names::kCategoryField), {Control::Category});
  for (std::size_t row = 0; row < kPanelRowCount; ++row) {
    watch(find(kPanelRowFields[row]), {Control::RowField, PanelRow(row)});
    watch(find(kPanelCaptionLabels[row]), {Control::RowCaption, PanelRow(row)});
  }
  // Read-only rather than disabled: the fields still take the focus, clicks and keys that
  // eventFilter turns into presses, while typing leaves their text alone.
  for (const char* name : {control_names::kNameField, control_names::kCategoryField})
    static_cast<QLineEdit*>(find(name))->setReadOnly(true);
  for (const char* name : kPanelRowFields) static_cast<QLineEdit*>(find(name))->setReadOnly(true);
  QWidget* icon = find(control_names::kHiddenParametersIcon);
  // Without tracking, Qt reports moves only while a button is held, and hovering would not bring
  // up the hint.
  icon->setMouseTracking(true);
  watch(icon, {Control::HiddenIcon});
}

void SettingsPanelHook::watch(QWidget* widget, Watched what) {
  watched_[widget] = what;
  widget->installEventFilter(this);
}

// A click on a field, or on the caption of a row: the voltage's and the
// resistance's captions only while their field may be changed. The contact
// field acts on its release.
bool SettingsPanelHook::press(const Watched& what) {
  // Indexed by PanelRow. With its field disabled, a press on caption 1 returns false; a press on
  // caption 2 goes through whatever the state of its field.
  constexpr bool kCaptionNeedsField[kPanelRowCount] = {true, true, false, false, false};
  switch (what.control) {
    case Control::Name:
      press_panel_name(context_);
      return true;
    case Control::Category:
      press_panel_category(context_);
      return true;
    case Control::RowField:
      // The release branch of eventFilter handles this row; acting here as well would run the
      // handler twice for one click.
      if (what.row == PanelRow::Contact) return false;
      press_panel_row(context_, what.row);
      return true;
    case Control::RowCaption:
      if (kCaptionNeedsField[std::size_t(what.row)] &&
          !find(kPanelRowFields[std::size_t(what.row)])->isEnabled())
        return false;
      press_panel_row(context_, what.row);
      return true;
    case Control::HiddenIcon:
      return false;
  }
  return false;
}

// The pointer is cleared only while it still names this hook, so a hook that has since taken the
// place stays registered.
SettingsPanelHook::~SettingsPanelHook() {
  if (context_.widgets.settings_panel == this) context_.widgets.settings_panel = nullptr;
}

QWidget* SettingsPanelHook::find(const char* name) const {
  return panel_->findChild<QWidget*>(QString::fromUtf8(name));
}

// The first call writes everything, since shown_ then holds no more than its defaults. Later, if
// only view.fields[2].text has changed, one setText follows and the other rows' widgets are left
// alone. The comparison is with shown_, not with the widgets' present texts.
void SettingsPanelHook::mirror() {
  const bool all = !shown_once_;
  if (all || view.name != shown_.name) set_text(find(control_names::kNameField), view.name);
  if (all || view.category != shown_.category) {
    set_text(find(control_names::kCategoryField), view.category.text);
    find(control_names::kCategoryField)->setEnabled(view.category.enabled);
  }
  for (std::size_t k = 0; k < kPanelRowCount; ++k) {
    QWidget* field = find(kPanelRowFields[k]);
    if (all || view.fields[k].text != shown_.fields[k].text) set_text(field, view.fields[k].text);
    if (all || view.fields[k].enabled != shown_.fields[k].enabled) field->setEnabled(view.fields[k].enabled);
    if (all || view.captions[k] != shown_.captions[k]) {
      set_text(find(kPanelCaptionLabels[k]), view.captions[k]);
      // The field is named by its caption: a reader that keeps names hears the new one.
      QAccessibleEvent renamed(field, QAccessible::NameChanged);
      tell_assistive_technology(renamed);
    }
  }
  if (all || view.resistance_colour != shown_.resistance_colour) {
    QWidget* field = find(control_names::kResistanceField);
    // A disabled field keeps the style's grey.
    QPalette palette = field->palette();
    // Two colours only: whatever is not kPanelRed comes out black.
    const QColor colour = view.resistance_colour == kPanelRed ? Qt::red : Qt::black;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
      palette.setColor(group, QPalette::Text, colour);
    field->setPalette(palette);
  }
  if (all || view.icon != shown_.icon) {
    auto* icon = static_cast<QLabel*>(find(control_names::kHiddenParametersIcon));
    const AppState& state = context_.state;
    if (view.icon == PanelIcon::None)
      icon->clear();
    else
      icon->setPixmap(QPixmap::fromImage(view.icon == PanelIcon::Tick ? state.parameters_shown_picture
                                                                      : state.parameters_hidden_picture));
  }
  if (all || view.description != shown_.description)
    set_text(find(control_names::kComponentDescription), view.description);
  // Tab passes a disabled field by: the name field, where the keys enter the
  // panel, says which fields the part's wires lock.
  const std::vector<std::string> locked = panel_rows_locked_by_wires(context_.state, view);
  // Worked out on every call, because it depends on the wiring in the state as well as on the
  // view. No locked rows give an empty note, which clears an earlier one.
  const QString note = locked.empty() ? QString()
                                      : qstr(with_args(ui_text("Panel", "已连接导线，不能修改：%1"),
                                                       {joined_texts(locked, ui_text("Panel", "、"))}));
  if (QWidget* name = find(control_names::kNameField); name->accessibleDescription() != note)
    name->setAccessibleDescription(note);
  // Taken last: the comparisons above need the previous view.
  shown_ = view;
  shown_once_ = true;
}

// The window is asked for on each call, since it may have closed in between. There is no
// comparison here: the texts are written every time.
void SettingsPanelHook::mirror_symbol_panel() {
  // The board's symbol panel, when the board window exists.
  QWidget* board = board_window_ ? board_window_() : nullptr;
  const auto board_control = [board](const char* name) {
    return board == nullptr ? nullptr : board->findChild<QWidget*>(QString::fromUtf8(name));
  };
  if (QWidget* name = board_control(control_names::kNameField)) set_text(name, symbol_view.name);
  if (QWidget* category = board_control(control_names::kCategoryField))
    set_text(category, symbol_view.category);
  if (QWidget* description = board_control(control_names::kSymbolDescription))
    set_text(description, symbol_view.description);
}

void SettingsPanelHook::redraw_drawboard() {
  if (redraw_board_) redraw_board_();
}

// exec() runs its own event loop, so the calling handler goes on only once the dialog has closed,
// and the dialog is destroyed on return.
void SettingsPanelHook::open_parameter_dialog() {
  ParameterDialog dialog(context_, panel_->window());
  dialog.exec();
}

// The reason travels with the focus event, so the canvas can tell a click from a key. Without a
// focused item or a canvas the focus stays where it is.
bool SettingsPanelHook::return_to_area(Qt::FocusReason reason) {
  if (focused_item(context_.state).kind == AreaItemKind::None) return false;
  QWidget* canvas = panel_->window()->findChild<QWidget*>(qstr(control_names::kCanvas));
  if (canvas == nullptr) return false;
  canvas->setFocus(reason);
  return true;
}

// Must run after press(), because it reads the selection the handler left. Focused part 3 with
// selected component 3 passes the keys on; focused part 3 with selected component 5 does not.
void SettingsPanelHook::give_keys_to_chosen_part() {
  const AreaItem chosen = focused_item(context_.state);
  // As a click in the area does, the click gives the keys without the ring.
  if (chosen.kind == AreaItemKind::Part &&
      static_cast<int>(chosen.index) == context_.state.selected_component)
    return_to_area(Qt::MouseFocusReason);
}

// Mouse and focus events go on to the widget after their handling here. Only the keys acted on
// return true and stop; an Escape that finds no item to return to also goes on.
bool SettingsPanelHook::eventFilter(QObject* watched, QEvent* event) {
  const auto found = watched_.find(watched);
  if (found == watched_.end()) return QObject::eventFilter(watched, event);
  const Watched what = found->second;
  const bool contact_field = what.control == Control::RowField && what.row == PanelRow::Contact;
  switch (event->type()) {
    case QEvent::FocusIn:
      // No caret stays in the name or category field that a click opened a
      // dialog from; Tab passes through them on its way.
      if ((what.control == Control::Name || what.control == Control::Category) &&
          static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
        if (QWidget* focus = panel_->window()->findChild<QWidget*>(qstr(control_names::kFocusField)))
          focus->setFocus();
      }
      break;
    case QEvent::MouseButtonPress:
      if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) break;
      if (press(what)) give_keys_to_chosen_part();
      break;
    case QEvent::KeyPress: {
      // Enter or Space on a field is its click; Esc goes back to the part in the area.
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Escape) return return_to_area(Qt::OtherFocusReason);
      if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space) break;
      // press() declines the contact row, so a key calls the handler directly, and the press()
      // that follows does nothing for this row.
      if (contact_field) press_panel_row(context_, PanelRow::Contact);
      press(what);
      return true;
    }
    case QEvent::MouseButtonRelease:
      if (contact_field && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The focus leaves the field before the handler runs; give_keys_to_chosen_part() may then
        // move it on to the canvas.
        if (QWidget* focus = panel_->window()->findChild<QWidget*>(qstr(control_names::kFocusField)))
          focus->setFocus();
        press_panel_row(context_, PanelRow::Contact);
        give_keys_to_chosen_part();
      }
      break;
    case QEvent::MouseButtonDblClick:
      if (what.control == Control::HiddenIcon) toggle_hidden_parameters(context_);
      break;
    case QEvent::MouseMove:
      if (what.control == Control::HiddenIcon) show_hidden_parameters_hint(context_);
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace amp
