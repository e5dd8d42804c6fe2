#pragma once
// What a computation asks of the view: the computation itself draws nothing.
// The experiment view implements this; tests record the calls.

namespace amp {

// What a redraw of the experiment area does besides the picture.
enum class RenderMode {
  Picture,    // the picture only
  WithHints,  // also the meters' reading texts, composed into the hint text
};

class ComputeObserver {
 public:
  virtual ~ComputeObserver() = default;
  // Empties the hint box at the start of a computation.
  virtual void clear_hint_box() = 0;
  // Redraws the experiment area.
  virtual void render_experiment(RenderMode mode) = 0;
};

}  // namespace amp
