#include "circuit_file_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "compute/compute_circuit.h"
#include "diagram/diagram_builder.h"
#include "model/circuit_file.h"
#include "model/terminals.h"
#include "model/text.h"
#include "model/type_keys.h"
#include "support/fake_services.h"

namespace amp::fuzz {
namespace {

class NoView final : public ComputeObserver {
 public:
  void clear_hint_box() override {}
  void render_experiment(RenderMode) override {}
};

// One value changed alone, as a slider or a typed value changes it.
enum class Change {
  Nothing,
  Resistance,  // of a part with a resistance, by `factor`
  Slider,      // the first rheostat's, moved on by `factor` percent, kept off its ends
  Emf,         // the source's, by `factor`
};
struct SliderStep {
  Change change;
  std::size_t part;  // which of the parts with a resistance, counted round
  double factor;
};
// A recompute with nothing changed; five changes a kept factorisation
// takes (a resistance, the same one again, another, the slider, and the
// EMF, which changes no entry of the matrix); a resistance times 0.05,
// beyond what a correction takes; and one times 9.99, just within it, for
// which an ill-conditioned base must still be factorised anew.
constexpr SliderStep kSliderSteps[] = {
    {Change::Nothing, 0, 1.0},     {Change::Resistance, 0, 1.5},  {Change::Resistance, 0, 0.8},
    {Change::Resistance, 1, 2.0},  {Change::Slider, 0, 37.0},     {Change::Emf, 0, 2.0},
    {Change::Resistance, 2, 0.05}, {Change::Resistance, 3, 9.99},
};

void apply(const SliderStep& step, GlobalState& state) {
  std::vector<ComponentRecord*> resistive;
  ComponentRecord* rheostat = nullptr;
  for (ComponentRecord& c : state.experiment_components) {
    if (c.resistance > 0.0) resistive.push_back(&c);
    if (rheostat == nullptr && kind_of(c.type_key) == Kind::Rheostat) rheostat = &c;
  }
  switch (step.change) {
    case Change::Nothing:
      break;
    case Change::Resistance:
      if (!resistive.empty()) resistive[step.part % resistive.size()]->resistance *= step.factor;
      break;
    case Change::Slider:
      if (rheostat != nullptr) rheostat->word4 = 1 + (rheostat->word4 + static_cast<int>(step.factor)) % 99;
      break;
    case Change::Emf:
      for (ComponentRecord& c : state.experiment_components)
        if (c.name == kSourceName) c.word8 *= step.factor;
      break;
  }
}

// A value kept against the same computed afresh: equal, or within 1e-12 of
// the larger of it and `scale` (a correction of a kept factorisation's
// solution is held to that, not to its last digit).
bool agrees(double kept, double made, double scale) {
  if (kept == made || (std::isnan(kept) && std::isnan(made))) return true;
  return std::fabs(kept - made) <= 1e-12 * std::max(std::fabs(made), scale);
}

// The largest magnitude of the finite values of `of` in `results`.
template <typename Of>
double largest(const ElementResults& results, Of of) {
  double most = 0.0;
  for (const ElementResult& r : results)
    for (const double v : of(r))
      if (std::isfinite(v)) most = std::max(most, std::fabs(v));
  return most;
}

bool same_computation(const GlobalState& kept_state, const ElementResults& kept,
                      const GlobalState& made_state, const ElementResults& made) {
  if (kept_state.circuit_message != made_state.circuit_message ||
      kept_state.short_circuit != made_state.short_circuit ||
      kept_state.nodal_analysis_used != made_state.nodal_analysis_used || kept.size() != made.size())
    return false;
  const double current = largest(made, [](const ElementResult& r) { return std::array{r.current}; });
  const double potential = largest(made, [](const ElementResult& r) {
    return std::array{r.potential_up, r.potential_down};
  });
  for (std::size_t i = 1; i <= kept.size(); ++i) {
    const ElementResult &k = kept.at(i), &m = made.at(i);
    if (k.name != m.name || k.ohmmeter != m.ohmmeter || !agrees(k.current, m.current, current) ||
        !agrees(k.potential_up, m.potential_up, potential) ||
        !agrees(k.potential_down, m.potential_down, potential))
      return false;
  }
  return true;
}

// One memo kept over single changes, each kept solve compared with a
// computation from nothing.
bool kept_solves_agree(GlobalState state) {
  RecomputeMemo memo;
  solve_experiment(state, memo);
  for (const SliderStep& step : kSliderSteps) {
    apply(step, state);
    GlobalState fresh = state;
    const ElementResults& kept = solve_experiment(state, memo);
    const ElementResults made = solve_experiment(fresh);
    if (!same_computation(state, kept, fresh, made)) return false;
  }
  return true;
}

bool load_compute_and_build(std::string_view text, bool as_file) {
  for (const Board board : {Board::Experiment, Board::Drawing}) {
    GlobalState state;
    test_support::FakeServices services;
    if (as_file) {
      load_circuit_file_bytes(state, board, text, kDefaultFileKey);
    } else {
      parse_circuit_text(state, text, board);
    }
    // What was read writes back and reads again to the same text.
    const std::string written = build_circuit_text(state, board);
    GlobalState again;
    parse_circuit_text(again, written, board);
    if (build_circuit_text(again, board) != written) return false;

    if (board == Board::Experiment) {
      if (!kept_solves_agree(state)) return false;
      NoView view;
      compute_circuit(state, view);
    }
    DiagramBuild build;
    build_diagram_tree(state, services, board, build);
    // A block drawn from its other end, turned back, is the block.
    if (mirrored_block_plan(mirrored_block_plan(build.block_plan)) != build.block_plan) return false;
  }
  return true;
}

}  // namespace

bool check_circuit_file_input(std::string_view bytes) {
  return load_compute_and_build(bytes, true) && load_compute_and_build(gbk_to_utf8(bytes), false);
}

}  // namespace amp::fuzz
