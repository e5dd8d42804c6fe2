#pragma once
// The main window shown for real, with the gestures a user makes on its
// experiment area sent as mouse events to the canvas "显示画板".

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QScrollBar>

#include "app/example_menu.h"
#include "app/main_window.h"
#include "model/circuit_text.h"
#include "model/example_experiments.h"
#include "model/type_keys.h"
#include "platform/control_names.h"
#include "platform/qt_string.h"
#include "platform/ui_language.h"
#include "support/fake_services.h"
#include "support/fixture_files.h"
#include "view/experiment_renderer.h"
#include "view/view_control_names.h"

namespace amp::test_support {

// Terminal anchors of the parts placed by ExperimentWindow::build.
constexpr Point kSourceUp{90, 100}, kSourceDown{378, 100};
constexpr Point kSwitchUp{146, 322}, kSwitchDown{252, 322};
constexpr Point kLampUp{445, 339}, kLampDown{551, 339};

struct ExperimentWindow {
  AppState state;
  FakeServices services;
  MainWindow window{state, services};

  ExperimentWindow() {
    window.initialise();
    window.showNormal();
  }
  QWidget* canvas() { return window.findChild<QWidget*>(qstr(control_names::kCanvas)); }

  // Puts a built-in example (an experiment or a lesson) where the installed
  // program finds it, in the chosen language's folder.
  void install_example(std::string_view file_name) {
    services.folder = "/opt/ampelune/bin";
    const std::string language(examples_subfolder(installed_ui_language()));
    const std::string in_folder = (language.empty() ? "" : "/" + language) + "/" + std::string(file_name);
    services.files["/opt/ampelune/bin/../share/ampelune/examples" + in_folder] =
        read_file_bytes(std::string(AMPELUNE_EXAMPLES) + in_folder);
  }
  // Opens a built-in example so.
  void open_installed_example(std::string_view file_name) {
    install_example(file_name);
    for (std::size_t i = 0; i < kExampleExperiments.size(); ++i)
      if (kExampleExperiments[i].file_name == file_name) open_example(window.context(), i);
    ASSERT_FALSE(state.experiment_components.empty());
  }

  // Chooses a zoom in the zoom box, as the user does.
  void choose_zoom(int zoom) {
    auto* box = window.findChild<QComboBox*>(qstr(control_names::kZoomBox));
    const int index = box->findText(QString::number(zoom) + "%");
    ASSERT_GE(index, 0) << zoom;
    box->setCurrentIndex(index);
    emit box->activated(index);
    ASSERT_EQ(state.experiment_view.zoom, zoom);
  }

  // Where the board point lies on the canvas; scrolled there first with the
  // scroll bars when it is out of sight.
  QPoint shown(Point board) {
    const QRect seen = canvas()->rect().adjusted(20, 20, -40, -40);
    QPoint at(state.experiment_view.to_window(board).x, state.experiment_view.to_window(board).y);
    if (!seen.contains(at)) {
      auto* across = canvas()->findChild<QScrollBar*>(qstr(control_names::kHorizontalScrollBar));
      auto* down = canvas()->findChild<QScrollBar*>(qstr(control_names::kVerticalScrollBar));
      across->setValue(at.x() + across->value() - canvas()->width() / 2);
      down->setValue(at.y() + down->value() - canvas()->height() / 2);
      at = QPoint(state.experiment_view.to_window(board).x, state.experiment_view.to_window(board).y);
    }
    EXPECT_TRUE(canvas()->rect().contains(at)) << board.x << "," << board.y << " on a canvas of "
                                               << canvas()->width() << " x " << canvas()->height();
    return at;
  }
  void send(QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, canvas()->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button,
                      held, Qt::NoModifier);
    QApplication::sendEvent(canvas(), &event);
  }
  void click(Point board) {
    const QPoint at = shown(board);
    send(QEvent::MouseButtonPress, at);
    send(QEvent::MouseButtonRelease, at);
  }
  void double_click(Point board) {
    const QPoint at = shown(board);
    send(QEvent::MouseButtonDblClick, at);
    send(QEvent::MouseButtonRelease, at);
  }
  // Chooses a tool with its button in the tool box ("实物_选择", "实物_删除", ...).
  void use(const char* button) {
    auto* tool = window.findChild<QAbstractButton*>(QString::fromUtf8(button));
    ASSERT_NE(tool, nullptr) << button;
    tool->click();
  }
  // A point inside the part named `name`.
  Point inside(std::string_view name) const {
    for (const ComponentRecord& c : state.experiment_components)
      if (c.name == name) return {c.x + 10, c.y + 10};
    ADD_FAILURE() << "no part " << name;
    return {};
  }
  void move(Point board) {
    send(QEvent::MouseMove,
         QPoint(state.experiment_view.to_window(board).x, state.experiment_view.to_window(board).y));
  }
  // A drag by the select tool, its end in sight of its start.
  void drag(Point from, Point to) {
    state.current_tool = BoardTool{};
    const QPoint start = shown(from);
    send(QEvent::MouseButtonPress, start);
    move({(from.x + to.x) / 2, (from.y + to.y) / 2});
    move(to);
    send(QEvent::MouseButtonRelease,
         QPoint(state.experiment_view.to_window(to).x, state.experiment_view.to_window(to).y));
  }
  void place(Kind kind, Point at) {
    state.current_tool = placing(kind);
    click(at);
  }
  void wire(Point from, Point to, std::initializer_list<Point> via) {
    state.current_tool = BoardTool{Tool::Wire};
    click(from);
    for (const Point& p : via) move(p);
    move(to);
    click(to);
  }
  // A source, a switch and a lamp, two wires, a note and an arrow.
  void build() {
    place(Kind::PowerSource, {200, 100});
    place(Kind::Switch, {200, 300});
    place(Kind::Lamp, {500, 300});
    wire(kSourceUp, kSwitchUp, {{90, 200}});
    wire(kSwitchDown, kLampUp, {{348, 400}});
    AnnotationRecord note;
    note.x = 300;
    note.y = 500;
    note.width = 80;
    note.height = 24;
    note.text = "注释";
    state.experiment_annotations.push_back(note);
    state.experiment_arrows.push_back(ArrowRecord{0, 255, 15, 3, 100, 500, 80, 0});
    state.current_tool = BoardTool{};
    render_experiment(window.context(), RenderMode::Picture);
  }
  std::string text() const { return build_circuit_text(state, Board::Experiment); }
};

}  // namespace amp::test_support
