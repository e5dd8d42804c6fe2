#include "circuit_file_check.h"

#include <string>

#include "compute/compute_circuit.h"
#include "diagram/diagram_builder.h"
#include "model/circuit_file.h"
#include "model/text.h"
#include "support/fake_services.h"

namespace amp::fuzz {
namespace {

class NoView final : public ComputeObserver {
 public:
  void clear_hint_box() override {}
  void render_experiment(RenderMode) override {}
};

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
      NoView view;
      compute_circuit(state, view);
    }
    DiagramBuild build;
    build_diagram_tree(state, services, board, build);
  }
  return true;
}

}  // namespace

bool check_circuit_file_input(std::string_view bytes) {
  return load_compute_and_build(bytes, true) && load_compute_and_build(gbk_to_utf8(bytes), false);
}

}  // namespace amp::fuzz
