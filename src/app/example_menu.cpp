/*
 * Finds an example by language and opens it through the same reading code as any other experiment
 * file, so one that can't be read is reported the same way.
 */
#include "app/example_menu.h"

#include "app/file_commands.h"
#include "model/example_experiments.h"
#include "model/ui_text.h"
#include "platform/app_context.h"
#include "platform/ui_language.h"

namespace amp {

std::string examples_folder(Services& services) {
  const std::string folder = services.program_folder() + "/" AMPELUNE_EXAMPLES_FROM_PROGRAM;
  const std::string_view language = examples_subfolder(installed_ui_language());
  // An empty subfolder name stands for the examples folder itself.
  return language.empty() ? folder : folder + "/" + std::string(language);
}

void open_example(AppContext& context, std::size_t index) {
  if (!settle_unsaved_experiment(context)) return;
  const ExampleExperiment& example = kExampleExperiments.at(index);
  const std::string path = examples_folder(context.services) + "/" + std::string(example.file_name);
  if (!open_circuit_file_at(context, Board::Experiment, path)) return;
  // Set only after the file has opened: replacing the board runs new_experiment, which clears this
  // title together with the file path.
  context.state.experiment_example_title = example.title;
  if (AreaReader* reader = context.widgets.area_reader)
    //: A screen reader's confirmation: the example (%1) opened.
    reader->lead_next_confirmation(
        with_args(ui_text("Edit", "已打开：%1"), {ui_text("Examples", example.title)}));
}

}  // namespace amp
