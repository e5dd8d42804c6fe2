#pragma once
// A pupil's bench of 40 components on a canvas of 1920 x 1080 (a source,
// switches, lamps, meters, rheostats, resistors, resistance boxes, a bell, a
// motor, a binding post and the multimeter), wired in one loop with
// hand-drawn, bent wires, with voltmeters across lamps, two notes and three
// arrows. Everything is placed and wired through the editing handlers, so the
// records are what a pupil's clicks leave. Building it takes several seconds:
// every pointer move of a wire being drawn redraws the area, as it does for
// the pupil.

#include <chrono>

#include "app/main_window.h"
#include "support/fake_services.h"

namespace amp {

inline constexpr int kPupilCanvasWidth = 1920;
inline constexpr int kPupilCanvasHeight = 1080;

// Builds the experiment in the main window of `context`, whose experiment
// canvas should be kPupilCanvasWidth x kPupilCanvasHeight, and computes it.
void build_pupil_experiment(AppContext& context);

// Services that answer every question at once and tell the real time, so
// that the current animation's frames run as in the program.
struct BenchServices final : test_support::FakeServices {
  double seconds() override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }
};

// A main window of its own (needs a QApplication), initialised, shown with its
// experiment canvas at kPupilCanvasWidth x kPupilCanvasHeight and holding the
// pupil's experiment; its services answer every question at once.
struct PupilWindow {
  PupilWindow();
  // The same window holding the components and wires of `experiment`
  // instead, computed.
  explicit PupilWindow(const GlobalState& experiment);

  AppState state;
  BenchServices services;
  MainWindow window{state, services};
};

}  // namespace amp
