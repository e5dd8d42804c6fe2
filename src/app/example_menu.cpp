#include "app/example_menu.h"

#include "app/file_commands.h"
#include "model/example_experiments.h"

namespace amp {

std::string examples_folder(Services& services, const std::string& build_tree_folder) {
  const std::string installed = services.program_folder() + "/" + std::string(kInstalledExamplesFromProgram);
  const std::string first = "/" + std::string(kExampleExperiments.front().file_name);
  return services.file_exists(installed + first) ? installed : build_tree_folder;
}

std::string examples_folder(Services& services) {
  return examples_folder(services, AMPELUNE_SOURCE_EXAMPLES);
}

void open_example(AppContext& context, std::size_t index) {
  if (!settle_unsaved_experiment(context)) return;
  const std::string path =
      examples_folder(context.services) + "/" + std::string(kExampleExperiments.at(index).file_name);
  open_circuit_file_at(context, Board::Experiment, path);
}

}  // namespace amp
