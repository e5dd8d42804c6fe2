#pragma once
// Drawing of the experiment area on its canvases, with the hint text.

#include <optional>
#include <string>

#include "compute/compute_observer.h"

namespace amp {

struct AppContext;
struct AppState;
struct ComponentRecord;
class Canvas;

// The colour the experiment area is cleared to.
inline constexpr int kExperimentBackground = 0xFFFFFF;

// The experiment area in its fixed layers on any canvas, from records that
// render_experiment has settled; drawing only reads them.
void draw_experiment_scene(const AppState& state, Canvas& canvas);
// The colour draw_scene_over_dots leaves where the dots show: none of the
// pictures, labels and notes uses it.
inline constexpr int kDotsUncovered = 0x030201;
// What of the scene stays over the current animation's dots, on a canvas
// cleared to kDotsUncovered: the needle meters (but along the wires over
// them and from post to post), the labels, the multimeter but its leads
// and probes, and what the scene draws over the multimeter (thermometer
// zooms, annotations, arrows, work in progress). The other components, the
// wires, the leads and the probes lie under the dots.
void draw_scene_over_dots(const AppState& state, Canvas& canvas);

// Redraws the experiment area on the off-screen canvas in its fixed layers
// (components with labels, wires, the multimeter, thermometer zooms,
// annotations, arrows, work in progress, the manual-zeroing mark) and shows
// it. With hints it also refreshes the instrument windows, gathers the
// meters' reading texts and composes hint_text. Either mode refreshes the hint
// box (when its text changed), which keeps showing a lock's refusal until the
// next gesture.
void render_experiment(AppContext& context, RenderMode mode);
// The open instrument windows redrawn for the meters they show.
void refresh_instrument_windows(AppContext& context);

// What a screen reader says of a needle meter's or the multimeter's reading
// after its name ("实际电流为0.3安培", in the figures of "读数显示"), as a
// clause of the sentence it is put in (spoken_meter_sentence); nothing for
// another part.
std::optional<std::string> reading_sentence(const AppState& state, const ComponentRecord& part);

// Writes the hint box. Unless forced, a text equal to the last one the view
// wrote is not written again, so a redraw keeps the box's scrolling and any
// help text shown meanwhile.
void show_hint_text(AppContext& context, const std::string& text, bool force = false);

// What the hint box explains while the experiment has no wire: how to place
// parts, or, in a lesson that lets no part be added, to use those there are.
std::string experiment_help_text(const AppState& state);
// What the hint box shows when no gesture is under way (hint_box_text):
// the circuit's hint, or the help above while the experiment has no wire.
std::string experiment_hint_box_text(const AppState& state);

// Computes the experiment's circuit and redraws it with its hint text: the
// end of every change to the wiring, a component or an instrument.
void recompute_experiment(AppContext& context);

// What a computation asks of the experiment view.
class ExperimentComputeObserver final : public ComputeObserver {
 public:
  explicit ExperimentComputeObserver(AppContext& context) : context_(context) {}
  void clear_hint_box() override;
  void render_experiment(RenderMode mode) override;

 private:
  AppContext& context_;
};

}  // namespace amp
