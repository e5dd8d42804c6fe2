#include "drawboard/drawboard_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <map>
#include <vector>

#include "assets/drawboard_symbols.h"
#include "drawboard/board_annotation_page.h"
#include "drawboard/board_drag.h"
#include "drawboard/board_menus.h"
#include "drawboard/board_press.h"
#include "drawboard/board_settings.h"
#include "drawboard/board_tools.h"
#include "drawboard/board_wires.h"
#include "drawboard/drawboard_commands.h"
#include "drawboard/drawboard_controls.h"
#include "drawboard/symbol_turns.h"
#include "editing/experiment_canvas_hook.h"
#include "platform/accessible_texts.h"
#include "platform/app_state.h"
#include "platform/image_canvas.h"
#include "platform/menu_shortcuts.h"
#include "view/annotation_editing.h"
#include "view/arrows.h"

namespace amp {

namespace {

QString qstr(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString widget_text(const std::string& text) {
  // The program's texts break lines with CR LF; the widgets want LF alone.
  return QString::fromUtf8(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

bool is_press(const QEvent* event, Qt::MouseButton button) {
  return event->type() == QEvent::MouseButtonPress &&
         static_cast<const QMouseEvent*>(event)->button() == button;
}

std::string program_text(const QString& text) {
  return QString(text).replace(QStringLiteral("\n"), QStringLiteral("\r\n")).toStdString();
}

constexpr int kWindowWidth = 850;
constexpr int kWindowHeight = 655;
constexpr int kMinimumWidth = 840;
constexpr int kMinimumHeight = 648;
constexpr int kPaletteTop = 160;  // the palette's first button, below the three tool radios
constexpr int kButtonHeight = 24;

// The board's tool bar: button number, caption, tip.
// What assistive technology reads for the controls without a caption of their own.
constexpr AccessibleText kAccessibleTexts[] = {
    {"电路图手绘板", "", "", "用电路符号画电路图"},
    {"前绘画板", "绘图区", "", "从符号箱取出电路符号放到网格上，用导线连接；符号的接头与导线重合时自动连接"},
    {"手绘箭头画板", "箭头样式", "", "按当前设置画出的箭头"},
    {"手绘提示超级编辑框", "提示", "", ""},
    {"手绘注释编辑框", "注释文字", "", ""},
    {"手绘选择夹", "设置面板", "", ""},
    {"名称编辑框", "", "名称标签", ""},
    {"类别编辑框", "", "类别标签", ""},
    {"手绘箭刃编辑框", "箭刃长", "", ""},
    {"手绘箭柄编辑框", "箭柄粗", "", ""},
    {"手绘箭头调节器", "箭类型", "", ""},
    {"手绘箭刃调节器", "箭刃长", "", ""},
    {"手绘箭粗调节器", "箭柄粗", "", ""},
    {"手绘字体名列表框", "字体", "", ""},
    {"手绘字体大小列表框", "字号", "", ""},
    {kSymbolColourBar, "符号颜色", "", "单击彩条选取符号颜色"},
    {kDrawingAnnotationColourBar, "注释颜色", "", "单击彩条选取注释颜色"},
    {kDrawingArrowColourBar, "箭头颜色", "", "单击彩条选取箭头颜色"},
    {"手绘问对框", "虚线网格显隐", "", "双击显示或隐藏虚线网格"},
    {"手绘上下标签", "符号箱翻页", "", ""},
};

struct ToolbarButton {
  int button;
  const char* caption;
  const char* tip;
};
constexpr ToolbarButton kToolbarButtons[] = {
    {1, "开始", "开始新的手绘"},     {2, "打开", "打开手绘文件"},     {3, "保存", "保存手绘文件"},
    {5, "手绘图", "保存当前手绘图"}, {6, "电路图", "生成简化电路图"}, {7, "实物板", "切换到实验室"},
    {9, "帮助", "详细使用帮助"},     {10, "关闭", "关闭手绘板"},
};

// The panel commands that turn and mirror the selected symbol.
struct TurnLabel {
  const char* name;
  const char* caption;
  void (*command)(AppState&);
};
constexpr TurnLabel kTurnLabels[] = {
    {"逆时针标签", "逆时针旋转90度", rotate_symbol_counterclockwise},
    {"顺时针标签", "顺时针旋转90度", rotate_symbol_clockwise},
    {"左右翻标签", "左右翻转", flip_symbol_left_right},
    {"上下翻标签", "上下翻转", flip_symbol_up_down},
};

// The font flags of the annotation page: value label, caption label, flag.
struct FontFlagRow {
  const char* value_label;
  const char* caption_label;
  const char* caption;
  FontFlag flag;
};
constexpr FontFlagRow kFontFlags[] = {
    {"粗体标签", "粗体项标签", "粗体：", FontFlag::Bold},
    {"倾斜标签", "倾斜项标签", "倾斜：", FontFlag::Italic},
    {"下划线标签", "下划线项标签", "下划线：", FontFlag::Underline},
};

class DrawboardWindow;
DrawboardWindow* open_window = nullptr;

class DrawboardWindow final : public QMainWindow, public DrawboardControls {
 public:
  DrawboardWindow(AppContext& context, std::unique_ptr<DrawboardCommands> commands)
      : context_(context),
        state_(context.state),
        services_(context.services),
        owned_commands_(std::move(commands)),
        commands_(*owned_commands_),
        back_(621, 502),
        preview_canvas_(60, 32) {
    setObjectName(QStringLiteral("电路图手绘板"));
    setWindowTitle(QStringLiteral("电路图手绘板"));
    setAttribute(Qt::WA_DeleteOnClose);
    client_ = new QWidget(this);
    setCentralWidget(client_);
    build_tool_bars();
    build_canvas();
    build_tool_box();
    build_side_tab();
    hint_ = new QTextEdit(client_);
    hint_->setObjectName(QStringLiteral("手绘提示超级编辑框"));
    hint_->setReadOnly(true);
    QPalette hint_palette = hint_->palette();
    hint_palette.setColor(QPalette::Base, hint_palette.color(QPalette::Window));
    hint_->setPalette(hint_palette);
    hint_->viewport()->installEventFilter(this);
    describe_controls(this, kAccessibleTexts);
    state_.drawboard = this;
    open_window = this;

    init_drawboard_state(state_, services_);
    init_annotation_font();
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    if (QScreen* shown_on = QApplication::primaryScreen())
      move(shown_on->availableGeometry().width() / 2 - kWindowWidth / 2 + 50, 0);
    resize(kWindowWidth, kWindowHeight);
    relayout();
    show_arrow_values(state_.drawing_sheet.arrow_style.head_length,
                      state_.drawing_sheet.arrow_style.shaft_width);
    show_display_settings();
    // The board starts with the power-source tool and its panel.
    choose_drawboard_tool(state_, placing(Kind::PowerSource));
  }

  ~DrawboardWindow() override {
    if (state_.drawboard == this) state_.drawboard = nullptr;
    if (open_window == this) open_window = nullptr;
    discard_drawing(state_);
  }

  // DrawboardControls.
  Canvas& back_canvas() override { return back_; }
  void show_back_canvas() override {
    canvas_->setPixmap(QPixmap::fromImage(back_.image()));
    if (annotation_box_->isVisible()) annotation_box_->raise();
  }
  void show_rubber_band(Point from, Point to, int colour) override {
    QPixmap shown = QPixmap::fromImage(back_.image());
    QPainter painter(&shown);
    painter.setPen(QPen(qt_colour(colour), 2));
    painter.drawLine(from.x, from.y, to.x, to.y);
    painter.end();
    canvas_->setPixmap(shown);
  }
  void show_tab_page(int page) override { tab_->setCurrentIndex(page); }
  void set_canvas_pointer(PointerShape shape) override { canvas_->setCursor(cursor_of(state_, shape)); }
  void set_colour_bar_pointer(std::string_view bar, PointerShape shape) override {
    if (QWidget* w = control(bar)) w->setCursor(cursor_of(state_, shape));
  }
  void set_tool_radios(bool select, bool erase, bool wire) override {
    set_checked(control("手绘_选择"), select);
    set_checked(control("手绘_删除"), erase);
    set_checked(control("手绘_导线"), wire);
  }
  void show_palette() override {
    const auto count = static_cast<std::size_t>(state_.drawing_tool_button_count);
    while (palette_.size() > count && palette_.size() > 1) {
      delete palette_.back();
      palette_.pop_back();
    }
    while (palette_.size() < count) add_palette_button();
    for (std::size_t n = 1; n <= palette_.size(); ++n) {
      const PaletteTool& tool =
          kDrawingTools[n - 1 + static_cast<std::size_t>(state_.drawing_tool_page_offset)];
      QToolButton* button = palette_[n - 1];
      button->setText(qstr(tool.caption));
      button->setIcon(tool_icon(n + static_cast<std::size_t>(state_.drawing_tool_page_offset)));
      button->setChecked(tool.tool == state_.drawing_tool);
    }
    page_label_->setVisible(state_.drawing_page_label_visible == 1);
    page_label_->setText(state_.drawing_page_label_second == 1 ? QStringLiteral("▲") : QStringLiteral("▼"));
    box_bottom_->setFixedHeight(static_cast<int>(palette_.size()) * kButtonHeight + 36);
  }
  void set_hint(const std::string& text) override { hint_->setPlainText(widget_text(text)); }
  void show_arrow_preview(int type, int colour, int head_length, int shaft_width, bool over) override {
    if (!over) preview_canvas_.clear(rgb_colour(255, 255, 255));
    draw_arrow(preview_canvas_, type, colour, head_length, shaft_width, 0, 16, 48, 0);
    control<QLabel>("手绘箭头画板")->setPixmap(QPixmap::fromImage(preview_canvas_.image()));
  }
  void show_arrow_values(int head_length, int shaft_width) override {
    control<QLineEdit>("手绘箭刃编辑框")->setText(QString::number(head_length));
    control<QLineEdit>("手绘箭柄编辑框")->setText(QString::number(shaft_width));
    control<QLabel>("手绘箭头类型标签")
        ->setText(state_.drawing_sheet.arrow_style.type == 0 ? QStringLiteral("实心")
                                                             : QStringLiteral("空心"));
  }
  void show_drawing_colour(int colour) override {
    QLabel* wire_label = control<QLabel>("手绘导线标签");
    wire_label->setStyleSheet(QStringLiteral("background-color: %1").arg(qt_colour(colour).name()));
    QPalette text_palette = annotation_box_->palette();
    text_palette.setColor(QPalette::Text, qt_colour(colour));
    annotation_box_->setPalette(text_palette);
  }
  void show_display_settings() override {
    const std::pair<const char*, int> checks[] = {
        {"元件名写在圆圈内", state_.drawing_names_in_circle == 1},
        {"元件名写在圆圈外", state_.drawing_names_in_circle == 0},
        {"显示正负极", state_.drawing_poles_visible == 1},
        {"隐藏正负极", state_.drawing_poles_visible == 0},
        {"显示元件名", state_.drawing_names_visible == 1},
        {"隐藏元件名", state_.drawing_names_visible == 0},
    };
    for (const auto& [item, on] : checks) actions_.at(item)->setChecked(on != 0);
  }
  bool annotation_box_visible() override { return annotation_box_->isVisible(); }
  AnnotationBox annotation_box() override {
    AnnotationBox box;
    box.left = annotation_box_->x();
    box.top = annotation_box_->y();
    box.width = annotation_box_->width();
    box.height = annotation_box_->height();
    box.font = font_record();
    box.text = program_text(annotation_box_->toPlainText());
    return box;
  }
  Point open_annotation_box(int left, int top, int width, int height, int colour) override {
    show_drawing_colour(colour);
    annotation_box_->setGeometry(left, top, width, height);
    annotation_box_->show();
    annotation_box_->raise();
    annotation_box_->setFocus();
    const QRect caret = annotation_box_->cursorRect();
    return {caret.x(), caret.y()};
  }
  void hide_annotation_box() override { annotation_box_->hide(); }
  void set_annotation_box_text(const std::string& text) override {
    const QSignalBlocker quiet(annotation_box_);
    annotation_box_->setPlainText(widget_text(text));
  }
  void set_annotation_box_font(const FontRecord& font) override {
    annotation_box_->setFont(canvas_qfont(font));
  }
  void resize_annotation_box(int width, int height) override { annotation_box_->resize(width, height); }
  Point refocus_annotation_box() override {
    annotation_box_->setFocus();
    QTextCursor cursor = annotation_box_->textCursor();
    cursor.movePosition(QTextCursor::Start);
    annotation_box_->setTextCursor(cursor);
    const QRect caret = annotation_box_->cursorRect();
    cursor.movePosition(QTextCursor::End);
    annotation_box_->setTextCursor(cursor);
    return {caret.x(), caret.y()};
  }
  void set_font_captions(const std::string& face, const std::string& size) override {
    control<QLabel>("手绘字体名标签")->setText(qstr(face));
    control<QLabel>("手绘字体大小标签")->setText(qstr(size));
  }
  void show_font_flag(FontFlag flag, bool on) override {
    for (const FontFlagRow& row : kFontFlags) {
      if (row.flag == flag)
        control<QLabel>(row.value_label)->setText(on ? QStringLiteral("是") : QStringLiteral("否"));
    }
  }
  void show_grid_mark(bool shown) override {
    grid_icon_->setText(shown ? QStringLiteral("√") : QStringLiteral("？"));
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == canvas_) return canvas_event(event);
    if (hint_ != nullptr && watched == hint_->viewport() && event->type() == QEvent::MouseButtonPress) {
      commit_drawboard_annotation(state_);
    } else if (annotation_box_ != nullptr && watched == annotation_box_->viewport() &&
               is_press(event, Qt::RightButton)) {
      // Ends the typing; the box shows no edit menu (its policy), so the click does nothing else.
      drawboard_select_tool_reset(state_);
      return true;
    } else if (watched == grid_icon_ && event->type() == QEvent::MouseButtonDblClick) {
      toggle_drawing_grid(state_);
    } else if (watched == grid_icon_ && event->type() == QEvent::MouseMove) {
      set_hint(
          "√图标代表显示虚线网格，双击可隐藏虚线网格并切换成？图标\r\n"
          "？图标代表隐藏虚线网格，双击可显示虚线网格并切换成√图标");
    } else if (auto* bar = colour_bar(watched)) {
      if (event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        if (mouse->button() == Qt::LeftButton) pick_drawboard_colour(state_, at.x(), at.y());
      } else if (event->type() == QEvent::MouseMove && bar->objectName() == qstr(kSymbolColourBar)) {
        show_colour_bar_hint(state_);
      }
    } else if (is_press(event, Qt::LeftButton)) {
      if (auto it = clicks_.find(watched); it != clicks_.end()) it->second();
    } else if (event->type() == QEvent::FocusOut && qobject_cast<QListWidget*>(watched) != nullptr) {
      static_cast<QWidget*>(watched)->hide();  // a font list closes when it loses the focus
    }
    return QMainWindow::eventFilter(watched, event);
  }

  void closeEvent(QCloseEvent* event) override {
    if (settle_unsaved_drawing(state_, services_, commands_)) {
      event->accept();
    } else {
      event->ignore();
    }
  }

  void resizeEvent(QResizeEvent* event) override {
    QMainWindow::resizeEvent(event);
    relayout();
  }

  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::WindowStateChange) state_.drawboard_not_minimised = isMinimized() ? 0 : 1;
    QMainWindow::changeEvent(event);
  }

 private:
  template <typename T = QWidget>
  T* control(std::string_view name) const {
    return findChild<T*>(qstr(name));
  }

  QLabel* colour_bar(QObject* watched) const {
    for (std::string_view bar : {kSymbolColourBar, kDrawingAnnotationColourBar, kDrawingArrowColourBar}) {
      if (watched->objectName() == qstr(bar)) return static_cast<QLabel*>(watched);
    }
    return nullptr;
  }

  bool canvas_event(QEvent* event) {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint p = mouse->position().toPoint();
        const bool left = mouse->button() == Qt::LeftButton;
        if (event->type() == QEvent::MouseButtonPress) {
          canvas_->setFocus();
          if (left) handle_drawboard_press(context_, p.x(), p.y());
          if (mouse->button() == Qt::RightButton) handle_drawboard_right_press(state_);
        } else if (event->type() == QEvent::MouseButtonRelease && left) {
          handle_drawboard_release(state_, p.x(), p.y());
        } else if (event->type() == QEvent::MouseButtonDblClick && left) {
          handle_drawboard_double_click(context_, p.x(), p.y());
        } else if (event->type() == QEvent::MouseMove) {
          handle_drawboard_move(state_, p.x(), p.y());
        }
        return true;
      }
      case QEvent::FocusOut:
        // Pressing another control ends a wire being drawn, as a right press does.
        if (state_.drawing_tool.tool == Tool::Wire && state_.drawing_wire_active == 1)
          end_drawboard_wire(state_);
        return false;
      default:
        return false;
    }
  }

  void run(BoardCommand command) {
    if (run_board_command(state_, services_, commands_, command)) close();
  }

  QAction* add_action(QMenu* menu, const BoardMenuItem& item) {
    QAction* action = menu->addAction(qstr(item.item));
    action->setObjectName(qstr(item.item));
    const bool checkable =
        item.command >= BoardCommand::names_in_circle && item.command <= BoardCommand::hide_names;
    action->setCheckable(checkable);
    connect(action, &QAction::triggered, this, [this, command = item.command] { run(command); });
    actions_[std::string(item.item)] = action;
    return action;
  }

  void build_tool_bars() {
    file_menu_ = new QMenu(QStringLiteral("文件&F"), this);
    help_menu_ = new QMenu(QStringLiteral("帮助&H"), this);
    QMenu* habits = nullptr;
    std::map<std::string_view, QMenu*> groups;
    for (const BoardMenuItem& item : kBoardMenuItems) {
      QMenu* menu = file_menu_;
      if (item.menu == "帮助&H") {
        menu = help_menu_;
      } else if (!item.menu.empty()) {
        if (habits == nullptr) habits = file_menu_->addMenu(QStringLiteral("手绘习惯设置"));
        menu = item.menu == "手绘习惯设置" ? habits : groups[item.menu];
        if (menu == nullptr) menu = groups[item.menu] = habits->addMenu(qstr(item.menu));
      }
      if (item.command == BoardCommand::close_window) file_menu_->addSeparator();
      add_action(menu, item);
    }
    assign_menu_shortcuts(this, file_menu_->actions() + help_menu_->actions());
    auto* menu_bar = addToolBar(QStringLiteral("菜单工具条"));
    menu_bar->setObjectName(QStringLiteral("菜单工具条"));
    menu_bar->setMovable(false);
    const std::pair<const char*, QMenu*> popups[] = {{"文件", file_menu_}, {"帮助", help_menu_}};
    for (const auto& [caption, menu] : popups) {
      QAction* action = menu_bar->addAction(QString::fromUtf8(caption));
      connect(action, &QAction::triggered, this, [this, menu = menu, menu_bar] {
        finish_drawboard_edits(state_);
        const int shift = menu == help_menu_ ? 45 : 0;
        menu->popup(menu_bar->mapToGlobal(QPoint(shift, 34)));
      });
    }
    addToolBarBreak();
    auto* tools = addToolBar(QStringLiteral("手绘工具条"));
    tools->setObjectName(QStringLiteral("手绘工具条"));
    tools->setMovable(false);
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const ToolbarButton& b : kToolbarButtons) {
      QAction* action = tools->addAction(QString::fromUtf8(b.caption));
      action->setToolTip(QString::fromUtf8(b.tip));
      action->setObjectName(QStringLiteral("手绘工具条%1").arg(b.button));
      connect(action, &QAction::triggered, this,
              [this, button = b.button] { run(drawboard_toolbar_command(button)); });
    }
  }

  void build_canvas() {
    canvas_ = new QLabel(client_);
    canvas_->setObjectName(QStringLiteral("前绘画板"));
    canvas_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    canvas_->setMouseTracking(true);
    canvas_->setFocusPolicy(Qt::ClickFocus);
    canvas_->installEventFilter(this);
    annotation_box_ = new QTextEdit(canvas_);
    annotation_box_->setObjectName(QStringLiteral("手绘注释编辑框"));
    annotation_box_->setFrameShape(QFrame::NoFrame);
    annotation_box_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    annotation_box_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    annotation_box_->setLineWrapMode(QTextEdit::NoWrap);
    annotation_box_->document()->setDocumentMargin(0);
    annotation_box_->setContextMenuPolicy(Qt::PreventContextMenu);
    annotation_box_->viewport()->installEventFilter(this);
    annotation_box_->hide();
    connect(annotation_box_, &QTextEdit::textChanged, this,
            [this] { fit_drawing_annotation_box(state_, services_); });
  }

  QLabel* make_label(QWidget* parent, const char* name, const QString& text, const QRect& place,
                     std::function<void()> on_press = {}) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromUtf8(name));
    label->setGeometry(place);
    if (on_press) {
      label->installEventFilter(this);
      label->setCursor(Qt::PointingHandCursor);
      clicks_[label] = std::move(on_press);
    }
    return label;
  }

  void build_tool_box() {
    auto* top = make_label(client_, "元件箱顶标签", QString(), QRect(2, 2, 81, 4));
    top->setStyleSheet(QStringLiteral("background-color: rgb(0, 128, 192)"));
    const std::pair<const char*, Tool> radios[] = {
        {"手绘_选择", Tool::Select}, {"手绘_删除", Tool::Delete}, {"手绘_导线", Tool::Wire}};
    const char* captions[] = {"选择", "删除", "导线"};
    int y = 10;
    for (std::size_t k = 0; k < 3; ++k) {
      auto* radio = new QRadioButton(QString::fromUtf8(captions[k]), client_);
      radio->setObjectName(QString::fromUtf8(radios[k].first));
      radio->setGeometry(5, y, 77, 24);
      radio->setFocusPolicy(Qt::NoFocus);
      connect(radio, &QRadioButton::clicked, this,
              [this, tool = radios[k].second] { choose_from_control({tool}); });
      y += 26;
    }
    make_label(client_, "手绘导线标签", QString(), QRect(5, y, 77, 4), [this] {
      choose_from_control({Tool::Wire});
    })->setStyleSheet(QStringLiteral("background-color: black"));
    box_bottom_ = make_label(client_, "元件箱底标签", QString(), QRect(2, kPaletteTop - 12, 81, 36));
    box_bottom_->setStyleSheet(QStringLiteral("background-color: rgb(0, 128, 192)"));
    box_bottom_->setFrameShape(QFrame::Panel);
    box_bottom_->setFrameShadow(QFrame::Sunken);
    page_label_ =
        make_label(client_, "手绘上下标签", QStringLiteral("▼"), QRect(30, kPaletteTop - 24, 24, 12), [this] {
          canvas_->setFocus();
          flip_drawing_tool_page(state_);
        });
    page_label_->setAlignment(Qt::AlignCenter);
    add_palette_button();
  }

  void add_palette_button() {
    auto* button = new QToolButton(client_);
    const int tag = static_cast<int>(palette_.size()) + 1;
    button->setObjectName(tag == 1 ? QStringLiteral("手绘父按钮") : QStringLiteral("手绘按钮%1").arg(tag));
    button->setProperty("tag", tag);
    button->setCheckable(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setGeometry(5, kPaletteTop + (tag - 1) * kButtonHeight, 77, kButtonHeight);
    button->setIconSize(QSize(20, 20));
    connect(button, &QToolButton::clicked, this, [this, tag] {
      finish_drawboard_edits(state_);
      choose_drawing_tool(state_, tag);
    });
    button->show();
    palette_.push_back(button);
  }

  // The palette's picture of tool n: the symbol of the kind's first code, or a drawn note or arrow.
  QIcon tool_icon(std::size_t n) {
    constexpr int kFirstCodes[] = {1, 5, 9, 21, 23, 25, 27, 29, 33, 35, 39, 43, 47};
    if (n <= std::size(kFirstCodes)) {
      const Picture& symbol = picture_at(state_.drawing_symbol_pictures, kFirstCodes[n - 1]);
      return QIcon(QPixmap::fromImage(symbol));
    }
    ImageCanvas icon(20, 20);
    if (n == 14) {
      icon.set_font(CanvasFont{"宋体", 12});
      icon.text(3, 2, "A");
    } else {
      draw_arrow(icon, 0, 0, 10, 2, 1, 10, 18, 0);
    }
    return QIcon(QPixmap::fromImage(icon.image()));
  }

  void choose_from_control(DrawingTool tool) {
    finish_drawboard_edits(state_);
    choose_drawboard_tool(state_, tool);
  }

  QWidget* add_page(const char* group) {
    auto* page = new QWidget;
    tab_->addTab(page, qstr(group));
    auto* panel = new QWidget(page);
    panel->setObjectName(qstr(group));
    panel->setGeometry(0, 0, 135, 600);
    return panel;
  }

  QLabel* add_colour_bar(QWidget* page, std::string_view name) {
    auto* bar = new QLabel(page);
    bar->setObjectName(qstr(name));
    bar->setPixmap(QPixmap::fromImage(state_.colour_bar_bitmap));
    bar->setGeometry(2, 0, 130, 24);
    bar->setMouseTracking(true);
    bar->installEventFilter(this);
    colour_bars_.push_back(bar);
    return bar;
  }

  QLineEdit* make_field(QWidget* parent, const char* name, const QRect& place) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromUtf8(name));
    field->setReadOnly(true);
    field->setGeometry(place);
    return field;
  }

  void build_side_tab() {
    tab_ = new QTabWidget(client_);
    tab_->setObjectName(QStringLiteral("手绘选择夹"));
    tab_->setDocumentMode(true);
    tab_->tabBar()->hide();  // pages follow the chosen tool
    QWidget* symbols = add_page("手绘元件分组框");
    make_label(symbols, "名称标签", QStringLiteral("名称："), QRect(4, 6, 40, 20));
    QLineEdit* name_field = make_field(symbols, "名称编辑框", QRect(44, 6, 86, 22));
    name_field->installEventFilter(this);
    clicks_[name_field] = [this] { edit_symbol_name(state_, commands_); };
    make_label(symbols, "类别标签", QStringLiteral("类别："), QRect(4, 34, 40, 20));
    make_field(symbols, "类别编辑框", QRect(44, 34, 86, 22));
    int y = 70;
    for (const TurnLabel& turn : kTurnLabels) {
      make_label(symbols, turn.name, QString::fromUtf8(turn.caption), QRect(10, y, 120, 22),
                 [this, command = turn.command] { command(state_); });
      y += 28;
    }
    grid_icon_ = make_label(symbols, "手绘问对框", QStringLiteral("√"), QRect(10, y + 10, 24, 24));
    grid_icon_->setFrameShape(QFrame::Box);
    grid_icon_->setAlignment(Qt::AlignCenter);
    grid_icon_->installEventFilter(this);
    grid_icon_->setMouseTracking(true);
    // The symbol's description, filled by the settings panel; it reaches down to the colour bar.
    description_ = make_label(symbols, "手绘元说明标签", QString(), QRect(4, y + 40, 127, 250));
    description_->setWordWrap(true);
    description_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont small = description_->font();
    small.setPixelSize(11);
    description_->setFont(small);
    add_colour_bar(symbols, kSymbolColourBar);

    QWidget* notes = add_page("手绘注释分组框");
    make_label(notes, "手绘字体名项标签", QStringLiteral("字体："), QRect(4, 8, 40, 20));
    make_label(notes, "手绘字体名标签", QString(), QRect(44, 8, 70, 20),
               [this] { toggle_list("手绘字体名列表框", "手绘字体名标签"); });
    make_label(notes, "手绘字体名下拉标签", QStringLiteral("▼"), QRect(114, 8, 16, 20),
               [this] { toggle_list("手绘字体名列表框", "手绘字体名标签"); });
    make_label(notes, "手绘字体大小项标签", QStringLiteral("字号："), QRect(4, 36, 40, 20));
    make_label(notes, "手绘字体大小标签", QString(), QRect(44, 36, 70, 20),
               [this] { toggle_list("手绘字体大小列表框", "手绘字体大小标签"); });
    make_label(notes, "手绘字大小下拉标签", QStringLiteral("▼"), QRect(114, 36, 16, 20),
               [this] { toggle_list("手绘字体大小列表框", "手绘字体大小标签"); });
    y = 64;
    for (const FontFlagRow& row : kFontFlags) {
      make_label(notes, row.caption_label, QString::fromUtf8(row.caption), QRect(4, y, 60, 20),
                 [this, flag = row.flag] { toggle_drawing_font_flag(state_, flag); });
      make_label(notes, row.value_label, QStringLiteral("否"), QRect(70, y, 30, 20),
                 [this, flag = row.flag] { toggle_drawing_font_flag(state_, flag); });
      y += 26;
    }
    auto* names = new QListWidget(notes);
    names->setObjectName(QStringLiteral("手绘字体名列表框"));
    names->hide();
    names->installEventFilter(this);
    for (const QString& family : QFontDatabase::families()) names->addItem(family);
    connect(names, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
      choose_drawing_font_face(state_, item->text().toStdString());
      item->listWidget()->hide();
    });
    auto* sizes = new QListWidget(notes);
    sizes->setObjectName(QStringLiteral("手绘字体大小列表框"));
    sizes->hide();
    sizes->installEventFilter(this);
    for (int size : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
      sizes->addItem(QString::number(size));
    connect(sizes, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
      choose_drawing_font_size(state_, item->text().toStdString());
      item->listWidget()->hide();
    });
    add_colour_bar(notes, kDrawingAnnotationColourBar);

    QWidget* arrows = add_page("手绘箭头分组框");
    auto* preview = new QLabel(arrows);
    preview->setObjectName(QStringLiteral("手绘箭头画板"));
    preview->setGeometry(36, 8, 60, 32);
    struct SpinRow {
      const char* spinner;
      const char* caption;
      const char* edit;
      void (*spin)(AppState&, Services&, int);
    };
    const SpinRow spins[] = {{"手绘箭头调节器", "类型：", "手绘箭头类型标签", spin_drawing_arrow_type},
                             {"手绘箭刃调节器", "箭刃长：", "手绘箭刃编辑框", spin_drawing_arrow_head},
                             {"手绘箭粗调节器", "箭柄粗：", "手绘箭柄编辑框", spin_drawing_arrow_shaft}};
    y = 50;
    for (const SpinRow& row : spins) {
      make_label(arrows, "", QString::fromUtf8(row.caption), QRect(4, y, 56, 22));
      if (std::string_view(row.edit) == "手绘箭头类型标签") {
        make_label(arrows, row.edit, QString(), QRect(60, y, 40, 22));
      } else {
        make_field(arrows, row.edit, QRect(60, y, 40, 22));
      }
      auto* spinner = new QWidget(arrows);
      spinner->setObjectName(QString::fromUtf8(row.spinner));
      spinner->setGeometry(102, y, 18, 22);
      for (int d : {1, -1}) {
        auto* step = new QToolButton(spinner);
        step->setArrowType(d > 0 ? Qt::UpArrow : Qt::DownArrow);
        step->setGeometry(0, d > 0 ? 0 : 11, 18, 11);
        step->setFocusPolicy(Qt::NoFocus);
        step->setAccessibleName(qstr(d > 0 ? kStepUpName : kStepDownName));
        connect(step, &QToolButton::clicked, this,
                [this, spin = row.spin, d] { spin(state_, services_, d); });
      }
      y += 30;
    }
    add_colour_bar(arrows, kDrawingArrowColourBar);
  }

  void toggle_list(const char* list_name, const char* label_name) {
    auto* list = control<QListWidget>(list_name);
    const QLabel* label = control<QLabel>(label_name);
    list->setFocus();
    if (list->isVisible()) {
      list->hide();
      return;
    }
    list->setGeometry(label->x() - 10, label->y() + 20, 120, 200);
    list->show();
    list->raise();
  }

  FontRecord font_record() const {
    const QFont font = annotation_box_->font();
    FontRecord record;
    record.face = font.family().toStdString();
    record.size = font.pointSize();
    record.bold = font.bold() ? 1 : 0;
    record.italic = font.italic() ? 1 : 0;
    record.underline = font.underline() ? 1 : 0;
    record.strike_out = font.strikeOut() ? 1 : 0;
    return record;
  }

  static QFont canvas_qfont(const FontRecord& record) {
    QFont font(QString::fromUtf8(record.face), record.size);
    font.setBold(record.bold != 0);
    font.setItalic(record.italic != 0);
    font.setUnderline(record.underline != 0);
    font.setStrikeOut(record.strike_out != 0);
    return font;
  }

  void init_annotation_font() {
    const QString face = hint_->document()->defaultFont().family();
    auto* names = control<QListWidget>("手绘字体名列表框");
    for (int row = 0; row < names->count(); ++row)
      if (names->item(row)->text() == face) names->setCurrentRow(row);
    choose_drawing_font_face(state_, face.toStdString());
  }

  // Lays the controls out for the window's size and redraws.
  void relayout() {
    if (state_.drawboard_not_minimised == 0 || client_ == nullptr) return;
    const int w = client_->width();
    const int h = client_->height();
    const int canvas_width = std::max(1, w - 229);
    const int canvas_height = std::max(1, h - 93);
    canvas_->setGeometry(84, 4, canvas_width, canvas_height);
    if (back_.width() != canvas_width || back_.height() != canvas_height)
      back_.resize(canvas_width, canvas_height);
    tab_->setGeometry(w - 140, 0, 135, h - 60);
    for (QLabel* bar : colour_bars_) bar->move(2, h - 60 - 30);
    description_->resize(description_->width(), std::max(0, h - 60 - 30 - 4 - description_->y()));
    hint_->setGeometry(4, h - 48, w - 15, 40);
    layout_drawing_tool_buttons(state_, canvas_height);
    render_drawboard(state_);
  }

  AppContext& context_;
  AppState& state_;
  Services& services_;
  std::unique_ptr<DrawboardCommands> owned_commands_;
  DrawboardCommands& commands_;
  ImageCanvas back_;
  ImageCanvas preview_canvas_;
  QWidget* client_ = nullptr;
  QLabel* canvas_ = nullptr;
  QTextEdit* annotation_box_ = nullptr;
  QTextEdit* hint_ = nullptr;
  QTabWidget* tab_ = nullptr;
  QLabel* grid_icon_ = nullptr;
  QLabel* description_ = nullptr;
  QLabel* page_label_ = nullptr;
  QLabel* box_bottom_ = nullptr;
  QMenu* file_menu_ = nullptr;
  QMenu* help_menu_ = nullptr;
  std::vector<QToolButton*> palette_;
  std::vector<QLabel*> colour_bars_;
  std::map<std::string, QAction*> actions_;
  std::map<QObject*, std::function<void()>> clicks_;
};

}  // namespace

void show_drawboard_window(AppContext& context, std::unique_ptr<DrawboardCommands> commands) {
  AppState& state = context.state;
  if (open_window == nullptr) {
    if (state.drawing_symbol_pictures.empty()) state.drawing_symbol_pictures = paint_drawboard_symbols();
    // The board closes with the program, while the state it empties still exists.
    static const bool closes_at_exit =
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { delete open_window; });
    (void)closes_at_exit;
    auto* window = new DrawboardWindow(context, std::move(commands));
    window->show();
    return;
  }
  raise_drawboard_window(state);
}

QWidget* drawboard_window() { return open_window; }

bool close_drawboard_window(AppState&) { return open_window == nullptr || open_window->close(); }

void raise_drawboard_window(AppState&) {
  if (open_window == nullptr) return;
  if (open_window->isMinimized()) open_window->showNormal();
  open_window->raise();
  open_window->activateWindow();
}

}  // namespace amp
