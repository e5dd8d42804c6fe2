#pragma once
// The menu "示例实验": the example experiments that come with the program,
// listed by title and opened as new, untitled experiments, each from the
// files of the language the program speaks.

#include <string>

#include "model/ui_text.h"
#include "platform/app_context.h"

namespace amp {

inline constexpr std::string_view kExampleMenuTitle = AMP_TEXT("Menu", "示例实验");

// The folder of the examples in the language the program speaks, by the
// path from the installed program to the installed examples. The build tree
// has the same path beside the built program, linked to the source tree's
// folder.
std::string examples_folder(Services& services);

// Opens example `index` (a row of kExampleExperiments) as an untitled
// experiment: the unsaved experiment is asked about first, as before opening
// a file, and a later save asks where to write, so the example's own file is
// never written over.
void open_example(AppContext& context, std::size_t index);

}  // namespace amp
