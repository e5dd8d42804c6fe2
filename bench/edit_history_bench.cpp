// The edit history on a pupil's bench scaled to 100 components (the 40 of
// pupil_experiment.h, copied side by side under new names with their wires,
// notes and arrows): the heap one entry takes and 200 entries take, and the
// time one action's transaction costs (a copy of the records and two edit
// texts). Entries share the records an action leaves alone, so the heap of
// 200 entries is measured twice: when each action moves one part (the
// common case) and when each moves every part, wire, note and arrow. Run by hand in a release build:
//   build-release/bench/edit_history_bench

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <cstdio>

#include "app/edit_commands.h"
#include "pupil_experiment.h"

namespace {

// Renames every part and every terminal its wires name, so copies do not clash.
std::string renamed(const std::string& text, int copy) {
  return text.empty() ? text : "复" + std::to_string(copy) + text;
}

void scale_to(amp::AppState& state, std::size_t parts) {
  const amp::ExperimentRecords original = state.experiment_records();
  for (int copy = 1; state.experiment_components.size() < parts; ++copy) {
    for (amp::ComponentRecord c : original.experiment_components) {
      if (state.experiment_components.size() == parts) break;
      amp::set_part_name(c, renamed(c.name, copy));
      state.experiment_components.push_back(c);
    }
    for (amp::WireRecord w : original.experiment_wires) {
      w.end_a = renamed(w.end_a, copy);
      w.end_b = renamed(w.end_b, copy);
      state.experiment_wires.push_back(w);
    }
    for (const amp::AnnotationRecord& a : original.experiment_annotations)
      state.experiment_annotations.push_back(a);
    for (const amp::ArrowRecord& a : original.experiment_arrows) state.experiment_arrows.push_back(a);
  }
}

std::size_t heap_in_use() { return mallinfo2().uordblks; }

void move_first_part(amp::AppState& state) { state.experiment_components.at(1).x += 1; }

void move_everything(amp::AppState& state) {
  for (amp::ComponentRecord& c : state.experiment_components) c.x += 1;
  for (amp::WireRecord& w : state.experiment_wires)
    for (amp::Point& p : w.points) p.x += 1;
  for (amp::AnnotationRecord& a : state.experiment_annotations) a.x += 1;
  for (amp::ArrowRecord& a : state.experiment_arrows) a.start_x += 1;
}

// The heap that 200 recorded actions of one kind add to an empty history.
void measure_200_entries(amp::AppState& state, const char* action, void (*act)(amp::AppState&)) {
  amp::clear_edit_history(state, amp::Board::Experiment);
  const std::size_t before = heap_in_use();
  for (int k = 0; k < 200; ++k) {
    amp::begin_edit(state, amp::Board::Experiment);
    act(state);
    amp::end_edit(state, amp::Board::Experiment);
  }
  std::printf("200 entries of %zu components, %zu wires, %zu notes, %zu arrows, each action %s: %zu bytes\n",
              state.experiment_components.size(), state.experiment_wires.size(),
              state.experiment_annotations.size(), state.experiment_arrows.size(), action,
              heap_in_use() - before);
}

// The bytes a copy of the records holds, without the allocator's overhead.
std::size_t text_bytes(const std::string& text) { return text.capacity() > 15 ? text.capacity() + 1 : 0; }
std::size_t record_bytes(const amp::ExperimentRecords& r) {
  std::size_t bytes = sizeof(r);
  for (const amp::ComponentRecord& c : r.experiment_components)
    bytes += sizeof(c) + text_bytes(c.name) + text_bytes(c.label) + text_bytes(c.type_key);
  for (const amp::WireRecord& w : r.experiment_wires)
    bytes += sizeof(w) + w.points.size() * sizeof(amp::Point) + text_bytes(w.end_a) + text_bytes(w.end_b);
  for (const amp::AnnotationRecord& a : r.experiment_annotations)
    bytes += sizeof(a) + text_bytes(a.text) + text_bytes(a.font.face);
  bytes += r.experiment_arrows.size() * sizeof(amp::ArrowRecord);
  return bytes + text_bytes(r.hint_text);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  amp::PupilWindow pupil;
  amp::AppState& state = pupil.state;
  const std::size_t before_one = heap_in_use();
  {
    const amp::ExperimentRecords one = state.experiment_records();
    std::printf("one entry of %zu components, %zu wires: %zu bytes\n", state.experiment_components.size(),
                state.experiment_wires.size(), heap_in_use() - before_one);
  }
  std::printf("records of 40 components: %zu bytes\n", record_bytes(state.experiment_records()));
  scale_to(state, 100);
  std::printf("records of 100 components: %zu bytes\n", record_bytes(state.experiment_records()));
  measure_200_entries(state, "moving one part", move_first_part);
  measure_200_entries(state, "moving everything", move_everything);

  benchmark::RegisterBenchmark("BM_RecordOneAction", [&](benchmark::State& bench) {
    for (auto _ : bench) {
      amp::begin_edit(state, amp::Board::Experiment);
      move_first_part(state);
      amp::end_edit(state, amp::Board::Experiment);
    }
  })->Unit(benchmark::kMicrosecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
