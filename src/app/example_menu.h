#pragma once
// The menu "示例实验": the example experiments that come with the program,
// listed by title and opened as new, untitled experiments.

#include <string>

#include "platform/app_context.h"

namespace amp {

inline constexpr std::string_view kExampleMenuTitle = "示例实验";
// Where an installed program finds them, relative to its own folder.
inline constexpr std::string_view kInstalledExamplesFromProgram = "../share/ampelune/examples";

// The examples' folder: the installed one when the program's folder has it
// beside it, else `build_tree_folder` (the source tree's, for a program run
// from its build tree).
std::string examples_folder(Services& services, const std::string& build_tree_folder);
// The same with the source tree this program was built from.
std::string examples_folder(Services& services);

// Opens example `index` (a row of kExampleExperiments) as an untitled
// experiment: the unsaved experiment is asked about first, as before opening
// a file, and a later save asks where to write, so the example's own file is
// never written over.
void open_example(AppContext& context, std::size_t index);

}  // namespace amp
