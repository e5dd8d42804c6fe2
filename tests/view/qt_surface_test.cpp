// The experiment view over real widgets found by their names.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTextEdit>

#include "editing/annotation_commit.h"
#include "editing/editing_fixture.h"
#include "model/part_identity.h"
#include "platform/control_names.h"
#include "view/annotation_editing.h"
#include "view/experiment_renderer.h"
#include "view/qt_experiment_surface.h"

namespace amp {
namespace {

// The name has to be in place before the surface looks the widget up. The parent owns the widget
// and deletes it.
template <typename T>
T* named(QWidget* parent, const char* name) {
  auto* widget = new T(parent);
  widget->setObjectName(QString::fromUtf8(name));
  return widget;
}

TEST(QtExperimentSurface, MirrorsTheViewIntoTheNamedWidgets) {
  QWidget window;
  auto* shown = named<QLabel>(&window, control_names::kCanvas);
  shown->resize(320, 200);
  auto* hint = named<QTextEdit>(&window, control_names::kHintBox);
  auto* contact = named<QLineEdit>(&window, control_names::kContactField);
  // A child of the canvas, not of the window, so its geometry is in canvas coordinates and the
  // annotation's x comes out as 20.
  auto* box = named<QTextEdit>(shown, control_names::kAnnotationBox);
  auto* fonts = named<QListWidget>(&window, control_names::kFontFaceList);
  auto* face = named<QLabel>(&window, control_names::kFontFaceLabel);
  auto* size = named<QLabel>(&window, control_names::kFontSizeLabel);
  AppState state;
  test_support::FakeServices services;
  test_support::NullWindowControls controls;
  AppContext context{state, services, controls};
  {
    // The inner scope ends the surface while window and context still live: the constructor
    // registers it in context.widgets, and the destructor has to take the pointer out again.
    QtExperimentSurface surface(&window, context);
    ASSERT_EQ(context.widgets.experiment_surface, &surface);

    // Without a wire the hint box would show its help text instead of the message.
    WireRecord wire;
    wire.points = OneBased<Point>{{0, 0}, {10, 10}};
    state.experiment_wires.push_back(wire);
    state.circuit_message = CircuitMessage::Shorted;
    ComponentRecord lamp;
    lamp.type_key = "电灯";
    identify_part(lamp);
    // The lamp state that the contact field reports as 断路.
    lamp.word4 = 5;
    state.experiment_components.push_back(lamp);
    state.selected_component = 1;
    render_experiment(context, RenderMode::WithHints);
    EXPECT_EQ(shown->pixmap().size(), QSize(320, 200));
    EXPECT_EQ(hint->toPlainText().toStdString(), "错误：电源正负极短接！");
    EXPECT_EQ(contact->text().toStdString(), "断路");

    fonts->addItems({"宋体", "黑体"});
    surface.set_annotation_box_face("黑体");
    // Families are counted from one and list rows from zero, so 2 selects row 1.
    surface.select_font_family(2);
    surface.set_font_captions("黑体", "12");
    EXPECT_EQ(box->font().family(), QStringLiteral("黑体"));
    EXPECT_EQ(fonts->currentRow(), 1);
    EXPECT_EQ(face->text(), QStringLiteral("黑体"));
    EXPECT_EQ(size->text(), QStringLiteral("12"));

    // Qt calls a child visible only when its ancestors are shown too, so the window has to be
    // shown before the box can count as open.
    window.show();
    box->setGeometry(20, 30, 100, 40);
    // The box holds a bare line feed; the stored annotation must get CR LF.
    box->setPlainText(QStringLiteral("ab\ncd"));
    box->show();
    ASSERT_TRUE(surface.annotation_box_visible());
    commit_annotation_and_redraw(context);
    ASSERT_EQ(state.experiment_annotations.size(), 1u);
    EXPECT_EQ(state.experiment_annotations[1].text, "ab\r\ncd");
    EXPECT_EQ(state.experiment_annotations[1].x, 20);
    EXPECT_FALSE(box->isVisible());
    EXPECT_TRUE(box->toPlainText().isEmpty());

    surface.show_tool_page(2);
    EXPECT_EQ(controls.tab_page, 2);
  }
  EXPECT_EQ(context.widgets.experiment_surface, nullptr);
}

TEST(QtExperimentSurface, RedrawsOverTheSamePixelsThatTheCanvasShows) {
  QWidget window;
  auto* shown = named<QLabel>(&window, control_names::kCanvas);
  shown->resize(320, 200);
  AppState state;
  test_support::FakeServices services;
  test_support::NullWindowControls controls;
  AppContext context{state, services, controls};
  QtExperimentSurface surface(&window, context);
  // A cast to a reference: with another canvas type it throws instead of giving a null to check.
  const auto& canvas = dynamic_cast<const ImageCanvas&>(surface.back_canvas());
  WireRecord wire;
  wire.points = OneBased<Point>{{0, 0}, {100, 100}};
  state.experiment_wires.push_back(wire);
  render_experiment(context, RenderMode::Picture);
  // constBits does not detach a shared image as bits would, so equal addresses below really mean
  // shared pixels.
  const uchar* pixels = canvas.image().constBits();
  EXPECT_EQ(shown->pixmap().toImage().constBits(), pixels) << "shown without a copy";

  // The wire leaves the diagonal through (50, 50) for a line through (100, 25). Each of these
  // points is off the other line, and (250, 150) is off both, so it gives the background.
  state.experiment_wires[1].points[2] = {200, 50};
  render_experiment(context, RenderMode::Picture);
  EXPECT_EQ(canvas.image().constBits(), pixels) << "no new image for a redraw";
  EXPECT_EQ(shown->pixmap().toImage().constBits(), pixels);
  const int background = canvas.pixel(250, 150);
  EXPECT_NE(canvas.pixel(100, 25), background) << "the wire as it is now";
  EXPECT_EQ(canvas.pixel(50, 50), background) << "and not as it was";
}

}  // namespace
}  // namespace amp
