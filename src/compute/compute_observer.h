#pragma once
// What a computation asks of the view: the computation itself draws nothing.
// The experiment view implements this; tests record the calls.

namespace amp {

class ComputeObserver {
 public:
  virtual ~ComputeObserver() = default;
  // Empties the hint box at the start of a computation.
  virtual void clear_hint_box() = 0;
  // Redraws the experiment area; mode 1 also composes the hint text.
  virtual void render_experiment(int mode, int reserved) = 0;
};

}  // namespace amp
