#pragma once
// The committed examples of each language, and what makes one language's
// example the same experiment as another's: everything but the notes.

#include <string>
#include <string_view>

#include "model/circuit_file.h"
#include "model/global_state.h"
#include "model/ui_languages.h"

namespace amp::test_support {

// The source tree's folder of the examples in `language`.
inline std::string committed_examples(const UiLanguage& language) {
  const std::string_view subfolder = examples_subfolder(language);
  return std::string(AMPELUNE_EXAMPLES) + (subfolder.empty() ? "" : "/" + std::string(subfolder));
}

// The experiment of the file's bytes as the generator built it, not computed.
inline GlobalState read_experiment(std::string_view bytes) {
  GlobalState state;
  load_circuit_file_bytes(state, Board::Experiment, bytes, kDefaultFileKey);
  return state;
}

// The experiment file `bytes` saved again with the notes of `notes_from` in place of its own.
inline std::string with_notes_of(std::string_view bytes, std::string_view notes_from) {
  GlobalState state = read_experiment(bytes);
  state.experiment_annotations = read_experiment(notes_from).experiment_annotations;
  return circuit_file_bytes(state, Board::Experiment, kDefaultFileKey);
}

}  // namespace amp::test_support
