/*
 * Checks that a window told to load its pictures after the first paint behaves like one that loads
 * them inside initialise. The first test watches the picture sets go from absent to loaded as Qt's
 * events are handled. The second puts a click or a command-line file ahead of any paint, then
 * compares an eager and a deferred window by their parts and canvas pixels. Both drive a real
 * MainWindow over an AppState and fake services, which can be filled before initialise runs.
 */
#include "app/first_paint.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <functional>

#include "app/main_window.h"
#include "platform/control_names.h"
#include "platform/qt_string.h"
#include "support/fake_services.h"
#include "support/fixture_files.h"

namespace amp {
namespace {

using Loading = MainWindow::PictureLoading;

// The window is built from state and services, so it must stay declared after them: members are
// constructed in declaration order and destroyed in reverse.
struct StartedWindow {
  AppState state;
  test_support::FakeServices services;
  MainWindow window{state, services};

  // What the window shows of the experiment area.
  QImage canvas() const {
    return window.findChild<QLabel*>(qstr(control_names::kCanvas))->pixmap().toImage();
  }
};

// sendEvent delivers straight to the widget without running the event loop, so no paint slips in
// ahead of the click. The release carries NoButton because Qt reports the buttons still held after
// the event.
void click(QWidget* widget, QPoint at) {
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
  }
}

TEST(FirstPaint, PictureSetsWaitForTheFirstPaintAndFollowItAtOnce) {
  StartedWindow started;
  started.window.initialise(Loading::AfterFirstPaint);
  EXPECT_FALSE(started.state.picture_sets_loaded);
  EXPECT_TRUE(started.state.component_pictures.at(1).isNull());
  EXPECT_FALSE(started.state.palette_down_arrow_picture.isNull()) << "the window shows it from the start";

  QApplication::processEvents();  // the window is exposed and painted
  QCoreApplication::sendPostedEvents();
  EXPECT_TRUE(started.state.picture_sets_loaded);
  EXPECT_FALSE(started.state.component_pictures.at(1).isNull());
  EXPECT_FALSE(started.state.bell_sound.empty());
}

// Whatever comes first - the pupil's first click, a file named on the command
// line - finds the pictures loaded: the result is the one of a window that
// loaded everything before it was shown.
TEST(FirstPaint, WhatComesBeforeTheFirstPaintFindsThePicturesLoaded) {
  const std::string experiment = test_support::read_fixture("experiment_series.aie");
  ASSERT_FALSE(experiment.empty());
  struct Case {
    const char* what;
    std::function<void(StartedWindow&)> before_initialise;
    std::function<void(StartedWindow&)> after_initialise;
  };
  const Case cases[] = {
      {"a click that places the power source", [](StartedWindow&) {},
       [](StartedWindow& w) {
         click(w.window.findChild<QWidget*>(qstr(control_names::kCanvas)), QPoint(120, 140));
       }},
      {"an experiment named on the command line",
       [&](StartedWindow& w) {
         w.services.arguments = {"/lab/series.aie"};
         w.services.files["/lab/series.aie"] = experiment;
       },
       [](StartedWindow&) {}},
  };
  for (const Case& c : cases) {
    StartedWindow loaded, deferred;
    for (auto [window, loading] :
         {std::pair{&loaded, Loading::Now}, std::pair{&deferred, Loading::AfterFirstPaint}}) {
      c.before_initialise(*window);
      window->window.initialise(loading);
      c.after_initialise(*window);
    }
    EXPECT_TRUE(deferred.state.picture_sets_loaded) << c.what;
    // Stops here on an empty experiment, since two equally empty windows would pass the
    // comparisons below.
    ASSERT_FALSE(deferred.state.experiment_components.empty()) << c.what;
    EXPECT_EQ(deferred.state.experiment_components.size(), loaded.state.experiment_components.size())
        << c.what;
    EXPECT_TRUE(deferred.canvas() == loaded.canvas()) << c.what;
  }
}

}  // namespace
}  // namespace amp
