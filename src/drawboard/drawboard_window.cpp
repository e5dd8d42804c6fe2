#include "drawboard/drawboard_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <functional>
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
#include "drawboard/drawboard_window_bars.h"
#include "drawboard/drawboard_window_controls.h"
#include "drawboard/symbol_turns.h"
#include "editing/experiment_canvas_hook.h"
#include "platform/app_state.h"
#include "platform/image_canvas.h"
#include "platform/qt_text.h"
#include "view/arrows.h"

namespace amp {

namespace {

QString widget_text(const std::string& text) {
  // The program's texts break lines with CR LF; the widgets want LF alone.
  return QString::fromUtf8(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

std::string program_text(const QString& text) {
  return QString(text).replace(QStringLiteral("\n"), QStringLiteral("\r\n")).toStdString();
}

bool is_press(const QEvent* event, Qt::MouseButton button) {
  return event->type() == QEvent::MouseButtonPress &&
         static_cast<const QMouseEvent*>(event)->button() == button;
}

QFont qt_font(const FontRecord& record) {
  QFont font(QString::fromUtf8(record.face), record.size);
  font.setBold(record.bold != 0);
  font.setItalic(record.italic != 0);
  font.setUnderline(record.underline != 0);
  font.setStrikeOut(record.strike_out != 0);
  return font;
}

FontRecord font_record(const QFont& font) {
  FontRecord record;
  record.face = font.family().toStdString();
  record.size = font.pointSize();
  record.bold = font.bold() ? 1 : 0;
  record.italic = font.italic() ? 1 : 0;
  record.underline = font.underline() ? 1 : 0;
  record.strike_out = font.strikeOut() ? 1 : 0;
  return record;
}

constexpr int kWindowWidth = 850;
constexpr int kWindowHeight = 655;
constexpr int kMinimumWidth = 840;
constexpr int kMinimumHeight = 648;
constexpr int kPaletteTop = 160;  // the palette's first button, below the three tool radios
constexpr int kButtonHeight = 24;

// The tool radios and what each chooses.
constexpr std::pair<const char*, Tool> kToolRadios[] = {
    {"手绘_选择", Tool::Select}, {"手绘_删除", Tool::Delete}, {"手绘_导线", Tool::Wire}};

// The panel commands that turn and mirror the selected symbol.
constexpr std::pair<const char*, void (*)(AppContext&)> kTurnLabels[] = {
    {"逆时针标签", rotate_symbol_counterclockwise},
    {"顺时针标签", rotate_symbol_clockwise},
    {"左右翻标签", flip_symbol_left_right},
    {"上下翻标签", flip_symbol_up_down},
};

// The annotation page's switches: value label, caption label.
struct FontFlagLabels {
  FontFlag flag;
  const char* value_label;
  const char* caption_label;
};
constexpr FontFlagLabels kFontFlags[] = {
    {FontFlag::Bold, "粗体标签", "粗体项标签"},
    {FontFlag::Italic, "倾斜标签", "倾斜项标签"},
    {FontFlag::Underline, "下划线标签", "下划线项标签"},
};

// The arrow page's spinners.
constexpr std::pair<const char*, void (*)(AppContext&, int)> kSpinners[] = {
    {"手绘箭头调节器", spin_drawing_arrow_type},
    {"手绘箭刃调节器", spin_drawing_arrow_head},
    {"手绘箭粗调节器", spin_drawing_arrow_shaft},
};

// A drop-down list and the caption label it opens below.
struct DropDown {
  const char* list;
  const char* caption;
  const char* arrow;
  void (*choose)(AppContext&, const std::string&);
};
constexpr DropDown kDropDowns[] = {
    {"手绘字体名列表框", "手绘字体名标签", "手绘字体名下拉标签", choose_drawing_font_face},
    {"手绘字体大小列表框", "手绘字体大小标签", "手绘字大小下拉标签", choose_drawing_font_size},
};

constexpr std::string_view kColourBars[] = {kSymbolColourBar, kDrawingAnnotationColourBar,
                                            kDrawingArrowColourBar};

class DrawboardWindow final : public QMainWindow, public DrawboardControls {
 public:
  DrawboardWindow(AppContext& context, std::unique_ptr<DrawboardCommands> commands)
      : context_(context),
        state_(context.state),
        commands_(std::move(commands)),
        back_(621, 502),
        preview_canvas_(60, 32) {
    setObjectName(QStringLiteral("电路图手绘板"));
    setWindowTitle(QStringLiteral("电路图手绘板"));
    setAttribute(Qt::WA_DeleteOnClose);
    client_ = new QWidget(this);
    setCentralWidget(client_);
    actions_ = build_drawboard_bars(
        this, [this](BoardCommand command) { run(command); }, [this] { finish_drawboard_edits(context_); });
    build_canvas();
    build_controls();
    connect_controls();
    describe_controls(this, drawboard_accessible_texts());
    context_.drawboard = this;

    init_drawboard_state(context_);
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
    choose_drawboard_tool(context_, placing(Kind::PowerSource));
  }

  ~DrawboardWindow() override {
    if (context_.drawboard == this) context_.drawboard = nullptr;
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
    const bool checks[] = {select, erase, wire};
    for (std::size_t k = 0; k < std::size(kToolRadios); ++k)
      set_checked(control(kToolRadios[k].first), checks[k]);
  }
  void show_palette() override {
    const auto count = static_cast<std::size_t>(state_.drawing_tool_button_count);
    while (palette_.size() > count && palette_.size() > 1) {
      delete palette_.back();
      palette_.pop_back();
    }
    while (palette_.size() < count) add_palette_button();
    const auto offset = static_cast<std::size_t>(state_.drawing_tool_page_offset);
    for (std::size_t n = 1; n <= palette_.size(); ++n) {
      const PaletteTool& tool = kDrawingTools[n - 1 + offset];
      QToolButton* button = palette_[n - 1];
      button->setText(qstr(tool.caption));
      button->setIcon(drawing_tool_icon(state_.drawing_symbol_pictures, n + offset));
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
    control<QLabel>("手绘导线标签")
        ->setStyleSheet(QStringLiteral("background-color: %1").arg(qt_colour(colour).name()));
    QPalette text_palette = annotation_box_->palette();
    text_palette.setColor(QPalette::Text, qt_colour(colour));
    annotation_box_->setPalette(text_palette);
  }
  void show_display_settings() override {
    const std::pair<const char*, bool> checks[] = {
        {"元件名写在圆圈内", state_.drawing_names_in_circle == 1},
        {"元件名写在圆圈外", state_.drawing_names_in_circle == 0},
        {"显示正负极", state_.drawing_poles_visible == 1},
        {"隐藏正负极", state_.drawing_poles_visible == 0},
        {"显示元件名", state_.drawing_names_visible == 1},
        {"隐藏元件名", state_.drawing_names_visible == 0},
    };
    for (const auto& [item, on] : checks) actions_.at(item)->setChecked(on);
  }
  void set_font_captions(const std::string& face, const std::string& size) override {
    control<QLabel>("手绘字体名标签")->setText(qstr(face));
    control<QLabel>("手绘字体大小标签")->setText(qstr(size));
  }
  void show_font_flag(FontFlag flag, bool on) override {
    for (const FontFlagLabels& row : kFontFlags) {
      if (row.flag == flag)
        control<QLabel>(row.value_label)->setText(on ? QStringLiteral("是") : QStringLiteral("否"));
    }
  }
  void show_grid_mark(bool shown) override {
    control<QLabel>("手绘问对框")->setText(shown ? QStringLiteral("√") : QStringLiteral("？"));
  }
  bool annotation_box_visible() override { return annotation_box_->isVisible(); }
  AnnotationBox annotation_box() override {
    const QRect place = annotation_box_->geometry();
    return {place.x(),
            place.y(),
            place.width(),
            place.height(),
            font_record(annotation_box_->font()),
            program_text(annotation_box_->toPlainText())};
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
  void set_annotation_box_font(const FontRecord& font) override { annotation_box_->setFont(qt_font(font)); }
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

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == canvas_) return canvas_event(event);
    const QEvent::Type type = event->type();
    if (watched == hint_->viewport() && type == QEvent::MouseButtonPress) {
      commit_drawboard_annotation(context_);
    } else if (watched == annotation_box_->viewport() && is_press(event, Qt::RightButton)) {
      // Ends the typing; the box shows no edit menu (its policy), so the click does nothing else.
      drawboard_select_tool_reset(context_);
      return true;
    } else if (watched == grid_mark_ && type == QEvent::MouseButtonDblClick) {
      toggle_drawing_grid(context_);
    } else if (watched == grid_mark_ && type == QEvent::MouseMove) {
      set_hint(
          "√图标代表显示虚线网格，双击可隐藏虚线网格并切换成？图标\r\n"
          "？图标代表隐藏虚线网格，双击可显示虚线网格并切换成√图标");
    } else if (is_colour_bar(watched)) {
      const QPoint at = type == QEvent::MouseButtonPress
                            ? static_cast<QMouseEvent*>(event)->position().toPoint()
                            : QPoint();
      if (is_press(event, Qt::LeftButton)) pick_drawboard_colour(context_, at.x(), at.y());
      if (type == QEvent::MouseMove && watched->objectName() == qstr(kSymbolColourBar))
        show_colour_bar_hint(context_);
    } else if (is_press(event, Qt::LeftButton)) {
      if (auto it = presses_.find(watched); it != presses_.end()) it->second();
    } else if (type == QEvent::FocusOut && qobject_cast<QListWidget*>(watched) != nullptr) {
      static_cast<QWidget*>(watched)->hide();  // a font list closes when it loses the focus
    }
    return QMainWindow::eventFilter(watched, event);
  }

  void closeEvent(QCloseEvent* event) override {
    if (settle_unsaved_drawing(context_, *commands_)) {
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
    if (event->type() == QEvent::WindowStateChange) state_.drawboard_minimized = isMinimized();
    QMainWindow::changeEvent(event);
  }

 private:
  template <typename T = QWidget>
  T* control(std::string_view name) const {
    return findChild<T*>(qstr(name));
  }

  bool is_colour_bar(QObject* watched) const {
    for (std::string_view bar : kColourBars) {
      if (watched->objectName() == qstr(bar)) return true;
    }
    return false;
  }

  bool canvas_event(QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusOut) {
      // Pressing another control ends a wire being drawn, as a right press does.
      if (state_.drawing_tool.tool == Tool::Wire && state_.drawing_wire_active == 1)
        end_drawboard_wire(context_);
      return false;
    }
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove)
      return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint p = mouse->position().toPoint();
    const bool left = mouse->button() == Qt::LeftButton;
    if (type == QEvent::MouseButtonPress) {
      canvas_->setFocus();
      if (left) handle_drawboard_press(context_, p.x(), p.y());
      if (mouse->button() == Qt::RightButton) handle_drawboard_right_press(context_);
    } else if (type == QEvent::MouseButtonRelease && left) {
      handle_drawboard_release(context_, p.x(), p.y());
    } else if (type == QEvent::MouseButtonDblClick && left) {
      handle_drawboard_double_click(context_, p.x(), p.y());
    } else if (type == QEvent::MouseMove) {
      handle_drawboard_move(context_, p.x(), p.y());
    }
    return true;
  }

  void run(BoardCommand command) {
    if (run_board_command(context_, *commands_, command)) close();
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
    connect(annotation_box_, &QTextEdit::textChanged, this, [this] { fit_drawing_annotation_box(context_); });
  }

  // The tool box, hint box and side pages from their rows, then what only
  // their looks need.
  void build_controls() {
    tab_ = new QTabWidget(client_);
    tab_->setObjectName(QStringLiteral("手绘选择夹"));
    tab_->setDocumentMode(true);
    tab_->tabBar()->hide();  // pages follow the chosen tool
    std::map<std::string, QWidget*> parents = {{"", client_}};
    for (const char* name : kBoardPages) {
      auto* page = new QWidget;
      tab_->addTab(page, qstr(name));
      auto* panel = new QWidget(page);
      panel->setObjectName(qstr(name));
      panel->setGeometry(0, 0, 135, 600);
      parents[name] = panel;
    }
    for (const ControlRow& row : drawboard_control_rows()) make_control(row, parents.at(row.parent));

    const QString box_colour = QStringLiteral("background-color: rgb(0, 128, 192)");
    control("元件箱顶标签")->setStyleSheet(box_colour);
    box_bottom_ = control<QLabel>("元件箱底标签");
    box_bottom_->setStyleSheet(box_colour);
    box_bottom_->setFrameShape(QFrame::Panel);
    box_bottom_->setFrameShadow(QFrame::Sunken);
    control("手绘导线标签")->setStyleSheet(QStringLiteral("background-color: black"));
    page_label_ = control<QLabel>("手绘上下标签");
    page_label_->setAlignment(Qt::AlignCenter);
    add_palette_button();
    hint_ = control<QTextEdit>("手绘提示超级编辑框");
    QPalette hint_palette = hint_->palette();
    hint_palette.setColor(QPalette::Base, hint_palette.color(QPalette::Window));
    hint_->setPalette(hint_palette);
    grid_mark_ = control<QLabel>("手绘问对框");
    grid_mark_->setFrameShape(QFrame::Box);
    grid_mark_->setAlignment(Qt::AlignCenter);
    description_ = control<QLabel>("手绘元说明标签");
    QFont small = description_->font();
    small.setPixelSize(11);
    description_->setFont(small);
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
  void connect_controls() {
    for (const auto& [name, tool] : kToolRadios) {
      auto* radio = control<QRadioButton>(name);
      radio->setFocusPolicy(Qt::NoFocus);
      connect(radio, &QRadioButton::clicked, this, [this, tool = tool] { choose_from_control({tool}); });
    }
    on_press("手绘导线标签", [this] { choose_from_control({Tool::Wire}); });
    on_press("手绘上下标签", [this] {
      canvas_->setFocus();
      flip_drawing_tool_page(context_);
    });
    on_press("名称编辑框", [this] { edit_symbol_name(context_, *commands_); });
    for (const auto& [name, command] : kTurnLabels)
      on_press(name, [this, command = command] { command(context_); });
    for (const FontFlagLabels& row : kFontFlags) {
      for (const char* name : {row.caption_label, row.value_label})
        on_press(name, [this, flag = row.flag] { toggle_drawing_font_flag(context_, flag); });
    }
    for (const DropDown& drop : kDropDowns) {
      for (const char* name : {drop.caption, drop.arrow})
        on_press(name, [this, &drop] { toggle_list(drop); });
      auto* list = control<QListWidget>(drop.list);
      list->installEventFilter(this);
      connect(list, &QListWidget::itemClicked, this, [this, &drop](QListWidgetItem* item) {
        drop.choose(context_, item->text().toStdString());
        item->listWidget()->hide();
      });
    }
    for (const auto& [name, spin] : kSpinners) {
      for (QToolButton* step : control(name)->findChildren<QToolButton*>()) {
        connect(step, &QToolButton::clicked, this,
                [this, spin = spin, d = step->property("step").toInt()] { spin(context_, d); });
      }
    }
    for (QWidget* watched :
         std::initializer_list<QWidget*>{grid_mark_, colour_bars_[0], colour_bars_[1], colour_bars_[2]}) {
      watched->setMouseTracking(true);
      watched->installEventFilter(this);
    }
    hint_->viewport()->installEventFilter(this);
  }

  void on_press(const char* name, std::function<void()> action) {
    QWidget* widget = control(name);
    widget->installEventFilter(this);
    if (qobject_cast<QLabel*>(widget) != nullptr) widget->setCursor(Qt::PointingHandCursor);
    presses_[widget] = std::move(action);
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
      finish_drawboard_edits(context_);
      choose_drawing_tool(context_, tag);
    });
    button->show();
    palette_.push_back(button);
  }

  void choose_from_control(DrawingTool tool) {
    finish_drawboard_edits(context_);
    choose_drawboard_tool(context_, tool);
  }

  void toggle_list(const DropDown& drop) {
    auto* list = control<QListWidget>(drop.list);
    const QLabel* label = control<QLabel>(drop.caption);
    list->setFocus();
    if (list->isVisible()) {
      list->hide();
      return;
    }
    list->setGeometry(label->x() - 10, label->y() + 20, 120, 200);
    list->show();
    list->raise();
  }

  void init_annotation_font() {
    const QString face = hint_->document()->defaultFont().family();
    auto* names = control<QListWidget>(kDropDowns[0].list);
    for (int row = 0; row < names->count(); ++row)
      if (names->item(row)->text() == face) names->setCurrentRow(row);
    choose_drawing_font_face(context_, face.toStdString());
  }

  // Lays the controls out for the window's size and redraws.
  void relayout() {
    if (state_.drawboard_minimized || client_ == nullptr) return;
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
    layout_drawing_tool_buttons(context_, canvas_height);
    render_drawboard(context_);
  }

  AppContext& context_;
  AppState& state_;
  std::unique_ptr<DrawboardCommands> commands_;
  ImageCanvas back_;
  ImageCanvas preview_canvas_;
  QWidget* client_ = nullptr;
  QLabel* canvas_ = nullptr;
  QTextEdit* annotation_box_ = nullptr;
  QTextEdit* hint_ = nullptr;
  QTabWidget* tab_ = nullptr;
  QLabel* grid_mark_ = nullptr;
  QLabel* description_ = nullptr;
  QLabel* page_label_ = nullptr;
  QLabel* box_bottom_ = nullptr;
  std::vector<QToolButton*> palette_;
  std::vector<QLabel*> colour_bars_;
  std::map<std::string, QAction*> actions_;
  std::map<QObject*, std::function<void()>> presses_;
};

}  // namespace

void show_drawboard_window(AppContext& context, std::unique_ptr<DrawboardCommands> commands) {
  AppState& state = context.state;
  if (context.drawboard == nullptr) {
    if (state.drawing_symbol_pictures.empty()) state.drawing_symbol_pictures = paint_drawboard_symbols();
    auto* window = new DrawboardWindow(context, std::move(commands));
    // The board closes with the program, while the state it empties still exists.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, window, [window] { delete window; });
    window->show();
    return;
  }
  raise_drawboard_window(context);
}

QWidget* drawboard_window(const AppContext& context) { return dynamic_cast<QWidget*>(context.drawboard); }

bool close_drawboard_window(AppContext& context) {
  QWidget* window = drawboard_window(context);
  return window == nullptr || window->close();
}

void raise_drawboard_window(AppContext& context) {
  QWidget* window = drawboard_window(context);
  if (window == nullptr) return;
  if (window->isMinimized()) window->showNormal();
  window->raise();
  window->activateWindow();
}

}  // namespace amp
