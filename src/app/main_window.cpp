#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <vector>

#include "app/about_window.h"
#include "app/catalogue_loading.h"
#include "app/diagram_commands.h"
#include "app/diagram_window.h"
#include "app/edit_recorder.h"
#include "app/example_menu.h"
#include "app/file_commands.h"
#include "app/first_paint.h"
#include "app/instrument_window_owner.h"
#include "app/lesson_menu.h"
#include "app/lesson_panel.h"
#include "app/main_commands.h"
#include "app/main_layout.h"
#include "app/main_window_controls.h"
#include "app/main_window_startup.h"
#include "app/settings_menus.h"
#include "app/tool_bar_captions.h"
#include "app/tool_bar_icons.h"
#include "drawboard/board_keys.h"
#include "drawboard/board_tools.h"
#include "drawboard/drawboard_window.h"
#include "editing/annotation_box_widget.h"
#include "editing/annotation_commit.h"
#include "editing/area_accessibility.h"
#include "editing/area_key_hook.h"
#include "editing/area_keys.h"
#include "editing/experiment_canvas_hook.h"
#include "editing/experiment_tools.h"
#include "editing/key_help.h"
#include "editing/keyboard_placing.h"
#include "editing/lesson_guard.h"
#include "editing/scene_summary.h"
#include "editing/settings_panel_hook.h"
#include "editing/side_panel_room.h"
#include "editing/side_panels_hook.h"
#include "editing/side_tab.h"
#include "editing/tool_box_keys.h"
#include "editing/wire_chooser.h"
#include "model/example_experiments.h"
#include "platform/accessible_texts.h"
#include "platform/action_names.h"
#include "platform/control_names.h"
#include "platform/experiment_area_controls.h"
#include "platform/image_canvas.h"
#include "platform/menu_keys.h"
#include "platform/menu_shortcuts.h"
#include "platform/qt_text.h"
#include "platform/ui_language.h"
#include "platform/window_places.h"
#include "view/canvas_zoom.h"
#include "view/experiment_renderer.h"
#include "view/instruments/motor_timer.h"
#include "view/qt_experiment_surface.h"
#include "view/view_control_names.h"

namespace amp {
namespace {

// The main tool bar's picture strip, by image number: the style's picture,
// or the desktop theme's icon of that name where the style has none.
struct StripPicture {
  QStyle::StandardPixmap standard;
  const char* theme_icon;
};
constexpr StripPicture kToolbarStrip[] = {
    {QStyle::SP_DialogOpenButton, nullptr},             // 0 open
    {QStyle::SP_FileDialogDetailedView, nullptr},       // 1 diagram
    {QStyle::SP_DialogCloseButton, nullptr},            // 2 exit
    {QStyle::SP_TitleBarMenuButton, nullptr},           // 3
    {QStyle::SP_FileIcon, nullptr},                     // 4 new
    {QStyle::SP_DesktopIcon, nullptr},                  // 5 picture
    {QStyle::SP_DialogHelpButton, nullptr},             // 6 help
    {QStyle::SP_DialogSaveButton, nullptr},             // 7 save
    {QStyle::SP_DirIcon, nullptr},                      // 8
    {QStyle::SP_ComputerIcon, nullptr},                 // 9
    {QStyle::SP_FileDialogContentsView, nullptr},       // 10 hand-drawing board
    {QStyle::SP_ArrowBack, nullptr},                    // 11 undo
    {QStyle::SP_ArrowForward, nullptr},                 // 12 redo
    {QStyle::SP_FileDialogListView, "document-print"},  // 13 print
};

void set_property(QWidget* widget, ControlProperty property, int value) {
  QRect box = widget->geometry();
  switch (property) {
    case ControlProperty::Left:
      box.moveLeft(value);
      break;
    case ControlProperty::Top:
      box.moveTop(value);
      break;
    case ControlProperty::Width:
      box.setWidth(std::max(0, value));
      break;
    case ControlProperty::Height:
      box.setHeight(std::max(0, value));
      break;
  }
  widget->setGeometry(box);
}

}  // namespace

MainWindow::MainWindow(AppState& state, Services& services, QWidget* parent)
    : QMainWindow(parent), context_{state, services, *this} {
  setObjectName(qstr(control_names::kMainWindow));
  context_.widgets.main_window = this;
  client_ = new QWidget(this);
  setCentralWidget(client_);
  build_controls();
  // The experiment view draws on, and the editing tools listen to, these widgets.
  surface_ = new QtExperimentSurface(this, context_);
  new ExperimentCanvasHook(control(control_names::kCanvas), context_);
  new AreaKeyHook(control(control_names::kCanvas), context_);
  new AreaAccessibility(control(control_names::kCanvas), experiment_items(state),
                        context_.widgets.area_reader);
  instruments_ = std::make_unique<InstrumentWindowOwner>(context_, control(control_names::kCanvas), this);
  new SettingsPanelHook(
      control(control_names::kComponentPanel), context_, [this] { render_drawboard(context_); },
      [this] { return drawboard_window(context_); });
  build_tool_bars();
  build_menus();
  side_panels_ = new SidePanelsHook(this, context_);
  tool_box_keys_ = new ToolBoxKeys(this, context_.widgets.area_reader);
  new EditRecorder(context_, control(control_names::kCanvas), this);
  side_panels_->cancel_on_move(client_);
  for (QToolButton* button : palette_buttons_) side_panels_->cancel_on_move(button);
  page_label_->installEventFilter(this);
  client_->installEventFilter(this);
  describe_controls(this, main_window_accessible_texts());
  keep_description_from_repeating(this);
  setWindowTitle(qstr(kProgramCaption));
  setMinimumSize(kMinimumWindowWidth, kMinimumWindowHeight);
  resize(842, 621);
}

// The diagram window and the hand-drawing board are windows of their own that
// work on this window's context: they go first.
MainWindow::~MainWindow() {
  delete_diagram_window();
  delete drawboard_window(context_);
}

void MainWindow::build_controls() {
  std::vector<SideTabPage> pages;
  for (const SidePanel& panel : kSidePanels) pages.push_back({panel.name, qui("Controls", panel.title)});
  // The settings panel sets how much wider the side panels of both boards are.
  tab_ = make_side_tab(client_, control_names::kSideTab, pages, QSize(130, 621 - 143),
                       main_window_control_rows(), [this](const QWidget* settings_panel) {
                         context_.state.side_panel_extra = settings_panel_extra(settings_panel);
                         return context_.state.side_panel_extra;
                       });
  tab_->setFocusPolicy(Qt::NoFocus);  // its hidden tab bar would hold Tab still
  tab_->setGeometry(842 - 140, 66, 136 + context_.state.side_panel_extra, 621 - 143);

  // The place the focus is parked out of sight: Tab passes it by.
  control(control_names::kFocusField)->setFocusPolicy(Qt::ClickFocus);
  hint_box_ = findChild<QTextEdit*>(qstr(control_names::kHintBox));
  QPalette hint_palette = hint_box_->palette();
  hint_palette.setColor(QPalette::Base, hint_palette.color(QPalette::Button));
  hint_box_->setPalette(hint_palette);
  control(control_names::kHintMark)->hide();
  palette_background_ = findChild<QLabel*>(qstr(control_names::kPaletteBottom));
  palette_background_->setFrameShape(QFrame::Panel);
  palette_background_->setFrameShadow(QFrame::Sunken);
  page_label_ = new QLabel(client_);
  page_label_->setObjectName(qstr(control_names::kPageLabel));
  page_label_->setAlignment(Qt::AlignCenter);
  page_label_->hide();
  QTextEdit* annotation_box =
      make_annotation_box(control(control_names::kCanvas), control_names::kAnnotationBox);
  annotation_box->setAcceptRichText(false);
  make_palette_button(1);
  const std::pair<const char*, void (*)(AppContext&)> radios[] = {
      {control_names::kSelectRadio, choose_select_tool},
      {control_names::kDeleteRadio, choose_delete_tool},
      {control_names::kWireRadio, choose_wire_tool}};
  for (const auto& [name, handler] : radios)
    connect(findChild<QRadioButton*>(qstr(name)), &QRadioButton::clicked, this,
            [this, handler = handler] { handler(context_); });
}

void MainWindow::build_tool_bars() {
  menu_toolbar_ = new QToolBar(client_);
  menu_toolbar_->setObjectName(qstr(control_names::kMenuToolBar));
  menu_toolbar_->setGeometry(0, 0, 842, 26);
  const std::pair<const char*, const char*> menu_items[] = {
      {"file_menu_button", AMP_TEXT("Menu", "文件(&F)")}, {"help_menu_button", AMP_TEXT("Menu", "帮助(&H)")}};
  for (int index = 0; index < 2; ++index) {
    QAction* opener = menu_toolbar_->addAction(qui("Menu", menu_items[index].second));
    opener->setObjectName(QString::fromLatin1(menu_items[index].first));
    opener->setData(index);
  }
  connect(menu_toolbar_, &QToolBar::actionTriggered, this,
          [this](QAction* action) { show_menu_toolbar_popup(context_, action->data().toInt()); });

  auto* main_toolbar = new QToolBar(client_);
  main_toolbar->setObjectName(qstr(control_names::kMainToolBar));
  main_toolbar->setGeometry(0, 26, 842, 40);
  main_toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  main_toolbar->setIconSize(QSize(16, 16));
  for (const MainToolbarItem& item : main_toolbar_items()) {
    if (!item.text) {
      main_toolbar->addSeparator();
      continue;
    }
    const StripPicture& picture = kToolbarStrip[item.image];
    const QIcon standard =
        at_tool_bar_sizes(style()->standardIcon(picture.standard), main_toolbar->iconSize());
    QAction* action = main_toolbar->addAction(
        picture.theme_icon ? QIcon::fromTheme(QString::fromLatin1(picture.theme_icon), standard) : standard,
        qui("Tool bar", item.text));
    action->setToolTip(qui("Tool bar", item.tooltip));
    action->setData(item.index);
    action->setObjectName(QString::fromLatin1(item.name));
    // Undo and redo wait until there is something to do.
    if (item.index == kUndoItem || item.index == kRedoItem) action->setEnabled(false);
  }
  draw_captions_whole(main_toolbar);
  assign_menu_shortcuts(this, main_toolbar->actions());
  // The zoom box ends the bar: the experiment area keeps its place.
  add_zoom_box(main_toolbar, surface_->zoom());
  add_zoom_keys(this, surface_->zoom());
  add_full_screen_key(this);
  connect(main_toolbar, &QToolBar::actionTriggered, this, [this](QAction* action) {
    if (action->data().isValid()) handle_main_toolbar(context_, action->data().toInt());
  });
}

void MainWindow::build_menus() {
  file_menu_ = new QMenu(qui("Menu", "文件(&F)"), this);
  file_menu_->setObjectName(QStringLiteral("file_menu"));
  // An item has a fixed name, and shows its text (a source text of
  // `context`, "Menu" unless given) in the language of the user interface.
  const auto add_item = [this](QMenu* menu, const QString& name, const char* text, auto handler,
                               const char* context = "Menu") {
    QAction* action = menu->addAction(qui(context, text));
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, handler);
    return action;
  };
  add_item(file_menu_, action_names::kNewExperiment, AMP_TEXT("Menu", "开始新的实验"),
           [this] { start_new_experiment(context_); });
  add_item(file_menu_, action_names::kOpenExperiment, AMP_TEXT("Menu", "打开实验文件"),
           [this] { open_circuit_file(context_, Board::Experiment); });
  add_item(file_menu_, action_names::kSaveExperiment, AMP_TEXT("Menu", "保存当前实验"), [this] {
    commit_annotation_and_redraw(context_);
    save_circuit_file(context_, Board::Experiment);
  });
  add_item(file_menu_, action_names::kSaveAs, AMP_TEXT("Menu", "另存为…"), [this] {
    commit_annotation_and_redraw(context_);
    save_circuit_file_as(context_, Board::Experiment);
  });
  file_menu_->addSeparator();
  // The wire chooser of the part with the keyboard focus (the area's key W).
  add_item(file_menu_, "lay_wire", AMP_TEXT("Menu", "连线…"), [this] { open_wire_chooser(context_, this); });
  add_item(file_menu_, action_names::kSceneSummary, AMP_TEXT("Menu", "电路概况"),
           [this] { tell_scene_summary(context_); });
  file_menu_->addSeparator();
  // A group's items follow each other and store one setting, which names them.
  QMenu* submenu = nullptr;
  std::string_view group;
  for (const SettingItem& item : setting_items()) {
    const QString store = QString::fromLatin1(item.store_name.data(), qsizetype(item.store_name.size()));
    if (submenu == nullptr || item.store_name != group) {
      submenu = file_menu_->addMenu(qui("Menu", item.group));
      submenu->setObjectName("settings_" + store);
      group = item.store_name;
    }
    QAction* action =
        add_item(submenu, QStringLiteral("setting_%1_%2").arg(store).arg(item.value),
                 std::string(item.item).c_str(), [this, &item] { choose_setting_item(context_, item); });
    action->setCheckable(true);
    setting_actions_.push_back(action);
  }
  file_menu_->addSeparator();
  QMenu* examples = file_menu_->addMenu(qui("Menu", kExampleMenuTitle));
  examples->setObjectName(QStringLiteral("examples_menu"));
  for (std::size_t i = 0; i < kExampleExperiments.size(); ++i)
    add_item(
        examples, QStringLiteral("example_experiment_%1").arg(i + 1),
        std::string(kExampleExperiments[i].title).c_str(), [this, i] { open_example(context_, i); },
        "Examples");
  add_lesson_menu(file_menu_, context_, this);
  // Quitting goes through the window's close, and so through whatever it asks first.
  file_menu_->addSeparator();
  add_item(file_menu_, action_names::kQuitProgram, AMP_TEXT("Menu", "退出程序"), [this] { close(); });
  help_menu_ = new QMenu(qui("Menu", "帮助(&H)"), this);
  help_menu_->setObjectName(QStringLiteral("help_menu"));
  add_item(help_menu_, action_names::kHelp, AMP_TEXT("Menu", "使用帮助"),
           [this] { show_help_from_menu(context_); });
  add_item(help_menu_, "key_help", AMP_TEXT("Menu", "键盘操作"),
           [this] { show_key_help(this, board_key_help()); });
  add_item(help_menu_, "about", AMP_TEXT("Menu", "关于"), [this] { amp::show_about_window(context_); });
  assign_menu_shortcuts(this, file_menu_->actions() + help_menu_->actions());
  const QList<QAction*> openers = menu_toolbar_->actions();
  add_menu_keys(this, {{file_menu_, openers[0]}, {help_menu_, openers[1]}});
}

QWidget* MainWindow::control(const char* name) const { return findChild<QWidget*>(qstr(name)); }

QToolButton* MainWindow::make_palette_button(int tag) {
  auto* button = new QToolButton(client_);
  button->setObjectName(qstr(control_names::kPartButton));
  read_as_push_button(button);
  button->setProperty("tag", QString::number(tag));
  button->setCheckable(true);  // drawn sunken while its part is the tool; read as a push button
  button->setIconSize(QSize(71, 23));
  button->setGeometry(kPaletteLeft, kPaletteTop + kPaletteButtonHeight * (tag - 1), kPaletteButtonWidth,
                      kPaletteButtonHeight);
  connect(button, &QToolButton::clicked, this, [this, tag] {
    // The palette buttons behave as one radio group: choosing the tool checks the clicked one alone.
    choose_tool_group(context_, tag);
    show_palette();
  });
  if (side_panels_ != nullptr) side_panels_->cancel_on_move(button);
  button->installEventFilter(this);
  // Filters run last installed first: the tool box's keys see the Enter that places a part.
  if (tool_box_keys_ != nullptr) tool_box_keys_->watch(button);
  button->show();
  palette_buttons_.push_back(button);
  return button;
}

void MainWindow::initialise(PictureLoading pictures) {
  if (pictures == PictureLoading::Now)
    ensure_picture_sets(context_.state);
  else
    finish_start_up_after_first_paint(*this, context_.state);
  initialise_main_window(context_);
  start_motor_timer(this, context_);
  const QPixmap colour_bar = QPixmap::fromImage(context_.state.colour_bar_bitmap);
  for (std::string_view bar : {kComponentColourBar, kAnnotationColourBar, kArrowColourBar})
    findChild<QLabel*>(qstr(bar))->setPixmap(colour_bar);
}

void MainWindow::show_settings() {
  for (std::size_t k = 0; k < setting_items().size(); ++k)
    setting_actions_.at(k)->setChecked(setting_item_checked(context_.state, setting_items()[k]));
  findChild<QLineEdit*>(qstr(control_names::kArrowHeadField))
      ->setText(QString::number(context_.state.experiment_sheet.arrow_style.head_length));
  findChild<QLineEdit*>(qstr(control_names::kArrowShaftField))
      ->setText(QString::number(context_.state.experiment_sheet.arrow_style.shaft_width));
  findChild<QComboBox*>(qstr(control_names::kZoomBox))
      ->setCurrentText(zoom_text(context_.state.experiment_view.zoom));
}

const QIcon& MainWindow::palette_icon(int entry) {
  static const QIcon none;
  if (entry == 0) return none;
  const std::string& bytes = context_.state.catalogue_icons.at(static_cast<std::size_t>(entry));
  palette_icons_.resize(context_.state.catalogue_icons.size());
  QIcon& icon = palette_icons_[static_cast<std::size_t>(entry) - 1];
  if (icon.isNull()) {
    QPixmap picture;
    if (picture.loadFromData(QByteArray::fromStdString(bytes))) icon = QIcon(picture);
  }
  return icon;
}

void MainWindow::show_palette() {
  const AppState& state = context_.state;
  const std::size_t wanted = std::max<std::size_t>(1, state.catalogue_buttons.size());
  while (palette_buttons_.size() > wanted) {
    delete palette_buttons_.back().data();
    palette_buttons_.pop_back();
  }
  while (palette_buttons_.size() < wanted) make_palette_button(static_cast<int>(palette_buttons_.size()) + 1);
  for (std::size_t k = 1; k <= state.catalogue_buttons.size(); ++k) {
    QToolButton* button = palette_buttons_[k - 1];
    const int entry = palette_entry(state, static_cast<int>(k));
    const QIcon& icon = palette_icon(entry);
    button->setIcon(icon);
    const ExperimentToolRow& row =
        entry != 0 ? experiment_tool_row(state.catalogue_names.at(std::size_t(entry))) : kExperimentTools[0];
    // The whole name (a soft hyphen marks where the icon may break it).
    const QString tool = entry != 0 ? qui("Controls", row.shown).remove(QChar(0x00AD)) : QString();
    button->setText(icon.isNull() ? tool : QString());
    // A name set again is told again, even when it is the same.
    if (button->accessibleName() != tool) button->setAccessibleName(tool);
    button->setToolTip(tool);
    button->setChecked(state.catalogue_buttons.at(k).selected);
    // A note or an arrow is no part: only the parts rest under the parts lock.
    button->setEnabled(row.tool.tool != Tool::Place || !lesson_holds(state, Lock::Parts));
  }
  if (state.palette_background_height > 0) {
    QRect box = palette_background_->geometry();
    box.setHeight(state.palette_background_height);
    palette_background_->setGeometry(box);
  }
  page_label_->setGeometry(58, kPaletteTop - 24, 23, 24);
  const Picture& arrow =
      state.palette_page_label_up ? state.palette_up_arrow_picture : state.palette_down_arrow_picture;
  if (arrow.isNull())
    page_label_->setText(state.palette_page_label_up ? QStringLiteral("▲") : QStringLiteral("▼"));
  else
    page_label_->setPixmap(QPixmap::fromImage(arrow));
  page_label_->setVisible(state.palette_page_label_visible);
  page_label_->raise();
}

// A help text is shown in the language of the user interface; a hint made
// of readings already is.
void MainWindow::show_hint(const std::string& text) { hint_box_->setPlainText(qui("Help", text)); }

void MainWindow::show_tab_page(int page) { tab_->setCurrentIndex(page); }

void MainWindow::reset_experiment_panels() {
  show_tab_page(0);
  auto* annotation_box = findChild<QTextEdit*>(qstr(control_names::kAnnotationBox));
  annotation_box->hide();
  annotation_box->clear();
  control(control_names::kFocusField)->setFocus();
}

void MainWindow::focus_experiment_area() {
  rest_area_focus(context_);
  control(control_names::kCanvas)->setFocus(Qt::OtherFocusReason);
}

void MainWindow::focus_tool_box() { tool_box_keys_->land(); }

void MainWindow::show_maximised() {
  // Without a window manager maximising does nothing: take the screen's free area first.
  if (QScreen* shown_on = screen()) setGeometry(shown_on->availableGeometry());
  showMaximized();
}

void MainWindow::bring_forward() {
  if (isMinimized()) showNormal();
  raise();
  activateWindow();
}

Picture MainWindow::canvas_picture(PictureSource source) {
  // The diagram is saved whole, as it was drawn off-screen, not as the view shows it.
  if (source == PictureSource::Diagram)
    return context_.state.diagram_window_open ? context_.state.diagram_image : Picture();
  // The hand drawing is saved as its own drawing (source_drawing), never as a picture of its canvas.
  if (source != PictureSource::ExperimentArea) return {};
  // The picture is what the canvas shows at 100 %, drawn afresh: not the
  // widget, which may be zoomed and carries the current's dots.
  const QWidget* canvas = control(control_names::kCanvas);
  ImageCanvas plain(canvas->width(), canvas->height());
  draw_experiment_scene(context_.state, plain);
  return plain.image();
}

CanvasDrawing MainWindow::canvas_drawing(PictureSource source) {
  if (source == PictureSource::Diagram)
    return context_.state.diagram_window_open ? context_.state.diagram_drawing : CanvasDrawing{};
  return MainWindowControls::canvas_drawing(source);
}

void MainWindow::popup_menu(int index) {
  const QPoint top_left = menu_toolbar_->mapToGlobal(QPoint(0, 0));
  if (index == 0) file_menu_->popup(top_left + QPoint(0, 34));
  if (index == 1) help_menu_->popup(top_left + QPoint(45, 34));
}

void MainWindow::show_about_window() {
  AboutWindow about(this);
  about.exec();
}

void MainWindow::show_lesson_tasks() {
  show_palette();  // the part buttons follow the parts lock
  const std::optional<LessonPanelText> text = lesson_panel_text(context_.state);
  if (lesson_panel_ == nullptr) {
    if (!text) return;
    lesson_panel_ = new LessonPanel(this);
    addDockWidget(Qt::RightDockWidgetArea, lesson_panel_);
    lesson_panel_->setFloating(true);
  }
  const bool appearing = text && lesson_panel_->isHidden();
  lesson_panel_->show_text(text);
  if (!appearing || !lesson_panel_->isFloating()) return;
  // Floating in the top right corner of the experiment area, clear of the
  // settings panel on its right, the hint box below it and the lesson's notes.
  const QWidget* canvas = control(control_names::kCanvas);
  const QRect area(canvas->mapToGlobal(QPoint(0, 0)), canvas->size());
  lesson_panel_->setGeometry(floating_lesson_panel_place(area, notes_right_edge(context_.state, *canvas)));
}

void MainWindow::show_at_pointer(const std::string& text) {
  // A tip window of its own: Qt's tool tip goes at the button's release,
  // which comes after the refused press or drag.
  if (pointer_tip_ == nullptr) {
    pointer_tip_ = new QLabel(this, Qt::ToolTip);
    pointer_tip_->setObjectName(qstr(control_names::kPointerTip));
    pointer_tip_->setForegroundRole(QPalette::ToolTipText);
    pointer_tip_->setBackgroundRole(QPalette::ToolTipBase);
    pointer_tip_->setAutoFillBackground(true);
    pointer_tip_->setMargin(4);
    pointer_tip_->setFrameShape(QFrame::Box);
    pointer_tip_timer_ = new QTimer(this);
    pointer_tip_timer_->setSingleShot(true);
    connect(pointer_tip_timer_, &QTimer::timeout, pointer_tip_, &QWidget::hide);
  }
  if (text.empty()) {
    pointer_tip_->hide();
    return;
  }
  pointer_tip_->setText(qstr(text));
  pointer_tip_->adjustSize();
  pointer_tip_->show();
  // Below and right of the pointer, moved in as far as it takes to be read
  // whole on the pointer's screen, frame and all once shown.
  const QPoint pointer = QCursor::pos();
  const QScreen* screen = QGuiApplication::screenAt(pointer);
  const QRect area = (screen != nullptr ? screen : this->screen())->availableGeometry();
  const QSize size = pointer_tip_->frameGeometry().size();
  const WindowBox tip = fit_window_box({pointer.x() + 16, pointer.y() + 16, size.width(), size.height()},
                                       {area.x(), area.y(), area.width(), area.height()});
  pointer_tip_->move(tip.x, tip.y);
  pointer_tip_timer_->start(kPointerTipMilliseconds);
}

void MainWindow::relayout() {
  // The controls lie in the client area, which a docked panel narrows.
  const RelayoutResult result =
      relayout_main_window(context_, {width(), height()}, Size{client_->width(), client_->height()});
  if (result.correction) resize(result.correction->width, result.correction->height);
}

void MainWindow::apply_layout(const std::vector<ControlSetting>& settings) {
  for (const ControlSetting& setting : settings)
    if (QWidget* widget = findChild<QWidget*>(qstr(setting.control)))
      set_property(widget, setting.property, setting.value);
}

void MainWindow::raise_shown_drawboard() {
  QWidget* board = drawboard_window(context_);
  if (board == nullptr || !board->isVisible()) return;
  board->raise();
  board->activateWindow();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // Every change of the window's size and every panel docked or undocked
  // resizes the client area.
  if (watched == client_ && event->type() == QEvent::Resize) relayout();
  // Asked of key presses only: a button being destroyed is no longer a
  // QToolButton, and its pointer may not be compared as one.
  const auto palette_button = [this, watched] {
    return std::ranges::any_of(palette_buttons_,
                               [watched](const QPointer<QToolButton>& button) { return button == watched; });
  };
  if (event->type() == QEvent::KeyPress && palette_button()) {
    // Enter or Space on a part's button places one and gives it the focus.
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space) return false;
    if (place_from_palette(context_, watched->property("tag").toInt()))
      control(control_names::kCanvas)->setFocus(Qt::OtherFocusReason);
    show_palette();
    return true;
  }
  if (watched == page_label_ && event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    control(control_names::kFocusField)->setFocus();
    flip_palette_page(context_);
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  note_main_window_state(context_.state, isMinimized());
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  const bool was_minimised = context_.state.window_minimized;
  note_main_window_state(context_.state, isMinimized());
  // A size change may come before the state change that ends minimising.
  // Before the window is first shown there is nothing to lay out yet: showing
  // it sends the resize that does.
  if (was_minimised && !isMinimized() && isVisible()) relayout();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The experiment asks about its unsaved changes and a lesson being made
  // over it, then the board about an unsaved drawing as when it is closed alone. A cancelled question keeps
  // the program running with both boards: the board is closed only once the
  // experiment is settled, so no later 取消 comes after its drawing is gone.
  if (!settle_unsaved_experiment(context_, Settling::Close) || !close_drawboard_window(context_)) {
    event->ignore();
    return;
  }
  QMainWindow::closeEvent(event);
  quit_program();
}

void quit_program() { QCoreApplication::exit(0); }

}  // namespace amp
