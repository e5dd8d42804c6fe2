/*
 * Holds the single diagram window and carries events between Qt and the diagram handlers. Widget
 * signals go to the handlers with context_, and the handlers answer through the
 * DiagramWindowControls overrides, so a build ends in calls back into this window. The diagram
 * itself lives in the application state, which is cleared when the window goes. Since a build can
 * wait in a message box while events still arrive, the diagram_build_running flag guards opening
 * and closing.
 */
#include "app/diagram_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolBar>
#include <QWidget>

#include "app/diagram_commands.h"
#include "app/diagram_window_names.h"
#include "platform/control_names.h"
#include "platform/owned_window.h"
#include "platform/qt_text.h"
#include "platform/ui_language.h"
#include "view/scroll_area_zoom.h"

namespace amp {
namespace {

class DiagramWindow;
// The window while it exists; a window closing after a refusal is no longer it.
QPointer<DiagramWindow> open_window;

class DiagramWindow final : public QWidget, public DiagramWindowControls {
 public:
  explicit DiagramWindow(AppContext& app) : context_{app, *this} {
    setObjectName(qstr(control_names::kDiagramWindow));
    setWindowTitle(qui("Diagram", "简化电路图"));
    // An accepted close deletes the widget, and the destructor then clears the diagram state.
    setAttribute(Qt::WA_DeleteOnClose);
    keep_above_owner(this, app.widgets.main_window);
    close_on_escape(this);
    view_ = new QScrollArea(this);
    view_->setObjectName(qstr(control_names::kDiagramView));
    view_->setBackgroundRole(QPalette::Base);
    view_->setFrameShape(QFrame::NoFrame);
    picture_ = new QLabel;
    picture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The scroll area takes ownership of the label, which was created without a parent.
    view_->setWidget(picture_);
    auto* label = new QLabel(qui("Diagram", "电源正极指向："), this);
    label->setObjectName(qstr(control_names::kSourceSideLabel));
    combo_ = new QComboBox(this);
    combo_->setObjectName(qstr(control_names::kSourceSideBox));
    combo_->addItems({qui("Diagram", "左侧"), qui("Diagram", "右侧")});
    auto* refresh = new QPushButton(qui("Diagram", "刷 新"), this);
    refresh->setObjectName(qstr(control_names::kDiagramRefresh));
    auto* save = new QPushButton(qui("Diagram", "保 存"), this);
    save->setObjectName(qstr(control_names::kDiagramSave));
    auto* print = new QPushButton(qui("Diagram", "打印"), this);
    print->setObjectName(qstr(control_names::kDiagramPrint));
    // activated reports the user's choice even when the item is the one already selected, so
    // picking it again also rebuilds.
    connect(combo_, &QComboBox::activated, this,
            [this](int item) { change_power_direction(context_, item); });
    connect(refresh, &QPushButton::clicked, this, [this] { refresh_diagram(context_); });
    connect(save, &QPushButton::clicked, this, [this] { save_diagram_picture(context_); });
    connect(print, &QPushButton::clicked, this, [this] { print_diagram_picture(context_); });
    // Zoomed, the diagram is drawn again at the zoom; saved and printed, it stays at 100 %.
    zoom_ = new ScrollAreaZoom(
        view_, [this] { return context_.app.state.diagram_image.size(); },
        [this](int zoom) { show_at(zoom); });
    auto* bar = new QToolBar(this);
    bar->setObjectName(qstr(control_names::kDiagramZoomBar));
    bar->setMovable(false);
    add_zoom_box(bar, *zoom_);
    add_zoom_keys(this, *zoom_);
    // Comes last because relayout finds the controls by object name; one not yet created or named
    // would be skipped.
    relayout();
  }
  ~DiagramWindow() override {
    // After close_after_handler the pointer no longer names this window, and a successor may
    // already be using the state, so a late deletion must not clear it.
    if (open_window.data() == this) close_diagram_window(context_.app.state);
  }

  DiagramContext& context() { return context_; }

  void show_diagram(const Picture& picture) override {
    // The argument is the picture at 100 %. At another zoom it is set aside and the drawing in the
    // state is rendered again, so the state must be updated before this call.
    if (zoom_->zoom() == kDefaultZoom)
      show_picture(picture);
    else
      show_at(zoom_->zoom());
  }
  void show_note(const std::string& text) override {
    picture_->setText(QString::fromUtf8(text));
    picture_->adjustSize();
  }
  void set_caption(const std::string& caption) override { setWindowTitle(QString::fromUtf8(caption)); }
  WindowBox window_box() const override {
    // geometry() leaves out the frame, which matches the setGeometry call in place_window.
    const QRect client = geometry();
    return {client.x(), client.y(), client.width(), client.height()};
  }
  WindowBox screen_area() const override {
    const OpeningRoom room = opening_room(this, context_.app.widgets.main_window);
    return diagram_window_area(room.screen, room.marks.tool_bar_bottom, room.frame);
  }
  int opening_right() const override {
    const OpeningRoom room = opening_room(this, context_.app.widgets.main_window);
    // Measured within the same area that screen_area returns, so the right edge and the placement
    // limits agree.
    return diagram_opening_right(diagram_window_area(room.screen, room.marks.tool_bar_bottom, room.frame),
                                 room.marks.settings_left, room.frame);
  }
  void place_window(const WindowBox& box) override { setGeometry(box.x, box.y, box.width, box.height); }
  void select_direction_item(int item) override {
    const QSignalBlocker quiet(combo_);
    combo_->setCurrentIndex(item);
  }
  void restore_and_raise() override {
    // Called only when minimised, since showNormal would also undo a maximised window.
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
  }
  void show_window() override { show(); }
  void close_after_handler() override {
    // Letting go of the pointer first makes the next request create a new window. Deletion is
    // deferred because the calling handler still uses context_, a member of this object.
    if (open_window.data() == this) open_window = nullptr;
    close_diagram_window(context_.app.state);
    hide();
    deleteLater();
  }

 protected:
  void resizeEvent(QResizeEvent*) override { relayout(); }
  // A build waiting in its message box still draws into this window: it
  // closes the window itself when it refuses.
  void closeEvent(QCloseEvent* event) override {
    if (context_.app.state.diagram_build_running)
      event->ignore();
    else
      event->accept();
  }

 private:
  void show_picture(const Picture& picture) {
    picture_->setPixmap(QPixmap::fromImage(picture));
    // The scroll area does not resize its widget by default, so the label needs the picture's size
    // for scrolling to cover all of it.
    picture_->resize(picture.size());
  }
  // The diagram drawn at the zoom, or the note where it is too large for a bitmap there.
  void show_at(int zoom) {
    const Picture picture = diagram_picture_at(context_.app.state, zoom);
    // A null picture also occurs at 100 % when the build kept only the drawing.
    if (picture.isNull())
      show_note(diagram_too_large_note(context_.app.state, zoom));
    else
      show_picture(picture);
  }
  void relayout() {
    for (const auto& place : layout_diagram_window(width(), height()).places)
      if (QWidget* control = findChild<QWidget*>(qstr(place.control)))
        control->setGeometry(place.x, place.y, std::max(place.width, 0), std::max(place.height, 0));
  }

  // Refers to the caller's AppContext, which must outlive the window.
  DiagramContext context_;
  QScrollArea* view_ = nullptr;
  QLabel* picture_ = nullptr;
  QComboBox* combo_ = nullptr;
  ScrollAreaZoom* zoom_ = nullptr;
};

}  // namespace

void show_diagram_window(AppContext& context, Board source) {
  AppState& state = context.state;
  // Tested before the source is stored, so a request arriving during a build cannot switch the
  // board that build belongs to.
  if (state.diagram_build_running) return;
  state.diagram_source = source;
  if (open_window) {
    rebuild_open_diagram(open_window->context());
    return;
  }
  // Set before the first build, because a refusal resets it through close_after_handler;
  // afterwards it may be null.
  open_window = new DiagramWindow(context);
  init_diagram_window(open_window->context());
}

void close_diagram_of(Board board) {
  if (!open_window) return;
  const AppState& state = open_window->context().app.state;
  if (!state.diagram_build_running && state.diagram_source == board) open_window->close_after_handler();
}

void follow_edits_in_diagram() {
  // Edits on the other board cause no rebuild: the handler compares only the source board's text
  // with the one stored at the last build.
  if (open_window) follow_board_edits(open_window->context());
}

// Direct deletion bypasses closeEvent, so a running build cannot hold it back; with no window
// open, deleting null does nothing.
void delete_diagram_window() { delete open_window.data(); }

}  // namespace amp
