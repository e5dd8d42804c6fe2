// Building the board window's controls from their rows and connecting each
// to the handler it calls.

#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTextEdit>
#include <QToolButton>
#include <vector>

#include "drawboard/board_accessibility.h"
#include "drawboard/board_annotation_page.h"
#include "drawboard/board_keys.h"
#include "drawboard/board_press.h"
#include "drawboard/board_settings.h"
#include "drawboard/board_window_logic.h"
#include "drawboard/drawboard_window_controls.h"
#include "drawboard/drawboard_window_widget.h"
#include "drawboard/symbol_turns.h"
#include "editing/annotation_box_widget.h"
#include "editing/side_tab.h"
#include "platform/app_state.h"
#include "platform/control_names.h"
#include "platform/qt_string.h"

namespace amp {

namespace {

// The panel commands that turn and mirror the selected symbol.
constexpr std::pair<const char*, void (*)(AppContext&)> kTurnLabels[] = {
    {control_names::kTurnLeftLabel, rotate_symbol_counterclockwise},
    {control_names::kTurnRightLabel, rotate_symbol_clockwise},
    {control_names::kFlipLeftRightLabel, flip_symbol_left_right},
    {control_names::kFlipUpDownLabel, flip_symbol_up_down},
};

// The arrow page's spinners.
constexpr std::pair<const char*, void (*)(AppContext&, int)> kSpinners[] = {
    {control_names::kDrawingArrowTypeSpinner, spin_drawing_arrow_type},
    {control_names::kDrawingArrowHeadSpinner, spin_drawing_arrow_head},
    {control_names::kDrawingArrowShaftSpinner, spin_drawing_arrow_shaft},
};

// The order counts: build_controls and annotation_font_face take entry 0 as the font faces and
// entry 1 as the sizes. The array has static storage, so the handlers in connect_controls can keep
// references to its entries.
constexpr DropDown kDropDowns[] = {
    {control_names::kDrawingFontFaceList, control_names::kDrawingFontFaceLabel,
     control_names::kDrawingFontFaceDropDown, choose_drawing_font_face},
    {control_names::kDrawingFontSizeList, control_names::kDrawingFontSizeLabel,
     control_names::kDrawingFontSizeDropDown, choose_drawing_font_size},
};

}  // namespace

void DrawboardWindow::build_canvas() {
  canvas_ = new QLabel(client_);
  canvas_->setObjectName(qstr(control_names::kDrawingCanvas));
  // A QLabel centres its picture vertically by default; from the top left corner, picture pixels
  // and mouse positions share one origin.
  canvas_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Without tracking, move events would come only while a mouse button is held.
  canvas_->setMouseTracking(true);
  canvas_->setFocusPolicy(Qt::ClickFocus);
  canvas_->installEventFilter(this);
  new BoardKeyHook(canvas_, context_, *commands_);
  new AreaAccessibility(canvas_, drawing_symbols(state_), context_.widgets.board_reader);
  annotation_box_ = make_annotation_box(canvas_, control_names::kDrawingAnnotationBox);
  // Right clicks reach the box as plain mouse events instead of opening the text editor's own
  // menu.
  annotation_box_->setContextMenuPolicy(Qt::PreventContextMenu);
  // A QTextEdit receives its mouse events on the viewport, so a filter on the box alone would miss
  // them.
  annotation_box_->viewport()->installEventFilter(this);
  // Refits the box as the user types. set_annotation_box_text blocks this signal, so text set by
  // the program doesn't come through here.
  connect(annotation_box_, &QTextEdit::textChanged, this, [this] { fit_drawing_annotation_box(context_); });
}

// The tool box, hint box and side pages from their rows, then what only
// their looks need.
void DrawboardWindow::build_controls() {
  std::vector<SideTabPage> pages;
  for (const char* name : kBoardPages) pages.push_back({name, qstr(name)});
  // The symbol panel takes the room the main window's settings panel took.
  tab_ =
      make_side_tab(client_, control_names::kDrawingSideTab, pages, QSize(135, 600), drawboard_control_rows(),
                    [this](const QWidget*) { return context_.state.side_panel_extra; });

  const QString box_colour = QStringLiteral("background-color: rgb(0, 128, 192)");
  // The lookups by name from here on need the controls that make_side_tab has just built from the
  // rows.
  control(control_names::kPaletteTop)->setStyleSheet(box_colour);
  box_bottom_ = control<QLabel>(control_names::kPaletteBottom);
  box_bottom_->setStyleSheet(box_colour);
  box_bottom_->setFrameShape(QFrame::Panel);
  box_bottom_->setFrameShadow(QFrame::Sunken);
  control(control_names::kDrawingWireColourLabel)->setStyleSheet(QStringLiteral("background-color: black"));
  page_label_ = control<QLabel>(control_names::kDrawingPageLabel);
  page_label_->setAlignment(Qt::AlignCenter);
  // Makes the first button while palette_ is still empty, so it gets tag 1 and the name of its
  // own; show_palette adds the others when the count is known.
  add_palette_button();
  hint_ = control<QTextEdit>(control_names::kDrawingHintBox);
  QPalette hint_palette = hint_->palette();
  // Base is the background of a text editor; with the Window colour the hint box blends into the
  // window around it.
  hint_palette.setColor(QPalette::Base, hint_palette.color(QPalette::Window));
  hint_->setPalette(hint_palette);
  grid_mark_ = control<QLabel>(control_names::kGridMark);
  grid_mark_->setFrameShape(QFrame::Box);
  grid_mark_->setAlignment(Qt::AlignCenter);
  description_ = control<QLabel>(control_names::kSymbolDescription);
  QFont small = description_->font();
  small.setPixelSize(11);
  description_->setFont(small);
  // The bars are stored in the order of kColourBars. connect_controls reads entries 0 to 2, so it
  // must run after this and the table needs at least three names.
  for (std::string_view name : kColourBars) {
    auto* bar = control<QLabel>(name);
    bar->setPixmap(QPixmap::fromImage(state_.colour_bar_bitmap));
    colour_bars_.push_back(bar);
  }
  auto* names = control<QListWidget>(kDropDowns[0].list);
  for (const QString& family : QFontDatabase::families()) names->addItem(family);
  auto* sizes = control<QListWidget>(kDropDowns[1].list);
  for (int size : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
    sizes->addItem(QString::number(size));
}

// What each control does: the presses, radios, spinners, lists and the
// controls whose events the window watches.
void DrawboardWindow::connect_controls() {
  for (const auto& [name, tool] : kToolRadios) {
    auto* radio = control<QRadioButton>(name);
    // A click on a radio leaves the keyboard focus where it was, so the canvas keeps its keys.
    radio->setFocusPolicy(Qt::NoFocus);
    // clicked comes from the user and isn't sent by setChecked(), so showing a tool in the radios
    // doesn't choose it again.
    connect(radio, &QRadioButton::clicked, this,
            [this, tool = tool] { press_drawboard_tool_control(context_, {tool}); });
  }
  on_press(control_names::kDrawingWireColourLabel,
           [this] { press_drawboard_tool_control(context_, {Tool::Wire}); });
  on_press(control_names::kDrawingPageLabel, [this] {
    canvas_->setFocus();
    flip_drawing_tool_page(context_);
  });
  on_press(control_names::kNameField, [this] { edit_symbol_name(context_, *commands_); });
  for (const auto& [name, command] : kTurnLabels)
    on_press(name, [this, command = command] { command(context_); });
  for (const FontFlagLabels& row : kFontFlags) {
    // The caption and the value beside it both act as the switch.
    for (const char* name : {row.caption_label, row.value_label})
      on_press(name, [this, flag = row.flag] { toggle_drawing_font_flag(context_, flag); });
  }
  for (const DropDown& drop : kDropDowns) {
    for (const char* name : {drop.caption, drop.arrow}) on_press(name, [this, &drop] { toggle_list(drop); });
    auto* list = control<QListWidget>(drop.list);
    list->installEventFilter(this);
    // The item's text is the value itself, handed on before the list is hidden; a changed row text
    // would change what `choose` receives.
    connect(list, &QListWidget::itemClicked, this, [this, &drop](QListWidgetItem* item) {
      drop.choose(context_, item->text().toStdString());
      item->listWidget()->hide();
    });
  }
  for (const auto& [name, spin] : kSpinners) {
    // A spinner is a group of step buttons, each with its signed step in the "step" property. The
    // step is read once, here, and a button without the property would pass 0.
    for (QToolButton* step : control(name)->findChildren<QToolButton*>()) {
      connect(step, &QToolButton::clicked, this,
              [this, spin = spin, d = step->property("step").toInt()] { spin(context_, d); });
    }
  }
  // Tracking lets the window's event filter see the pointer pass over these widgets with no button
  // held.
  for (QWidget* watched :
       std::initializer_list<QWidget*>{grid_mark_, colour_bars_[0], colour_bars_[1], colour_bars_[2]}) {
    watched->setMouseTracking(true);
    watched->installEventFilter(this);
  }
  hint_->viewport()->installEventFilter(this);
}

// Files the action under its widget in presses_ and has the window watch that widget. A second
// call for the same widget replaces its action. The name must belong to a built control, as the
// pointer is used at once.
void DrawboardWindow::on_press(const char* name, std::function<void()> action) {
  QWidget* widget = control(name);
  widget->installEventFilter(this);
  if (qobject_cast<QLabel*>(widget) != nullptr) widget->setCursor(Qt::PointingHandCursor);
  presses_[widget] = std::move(action);
}

void DrawboardWindow::add_palette_button() {
  auto* button = new QToolButton(client_);
  // The tag is the button's 1-based place. It stays without gaps because buttons are added and
  // removed at the end of palette_ alone.
  const int tag = static_cast<int>(palette_.size()) + 1;
  button->setObjectName(tag == 1 ? qstr(control_names::kDrawingPartButton)
                                 : qstr(control_names::kDrawingPaletteButton) + QString::number(tag));
  button->setProperty("tag", tag);
  button->setCheckable(true);
  button->setFocusPolicy(Qt::NoFocus);
  button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  // Buttons stack downwards: tag 3 starts two button heights below kPaletteTop, which here is a
  // pixel position and not the control name in control_names.
  button->setGeometry(5, kPaletteTop + (tag - 1) * kPaletteButtonHeight, 77, kPaletteButtonHeight);
  button->setIconSize(QSize(20, 20));
  connect(button, &QToolButton::clicked, this,
          [this, tag] { press_drawboard_palette_button(context_, tag); });
  // A child made after its parent is on screen stays hidden until shown, as happens when
  // show_palette adds buttons later.
  button->show();
  palette_.push_back(button);
}

// Opens the list beneath its label, or closes it when it is already open.
void DrawboardWindow::toggle_list(const DropDown& drop) {
  auto* list = control<QListWidget>(drop.list);
  const QLabel* label = control<QLabel>(drop.caption);
  list->setFocus();
  if (list->isVisible()) {
    list->hide();
    return;
  }
  // The place follows the label: one at (44, 36) puts its list at (34, 56).
  list->setGeometry(label->x() - 10, label->y() + 20, 120, 200);
  list->show();
  // The open list overlaps the controls below its label and must lie above them.
  list->raise();
}

// Takes the face from the hint box's default font and also selects its row in the face list. When
// no row matches, the selection stays as it was.
std::string DrawboardWindow::annotation_font_face() const {
  const QString face = hint_->document()->defaultFont().family();
  auto* names = control<QListWidget>(kDropDowns[0].list);
  for (int row = 0; row < names->count(); ++row)
    if (names->item(row)->text() == face) names->setCurrentRow(row);
  return face.toStdString();
}

}  // namespace amp
