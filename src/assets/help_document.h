#pragma once
// The help pages that the help commands write into the user's cache folder
// and open: one per language of the user interface.

#include <string_view>

#include "model/ui_languages.h"

namespace amp {

struct HelpDocument {
  std::string_view file_name;  // in the user's cache folder
  std::string_view html;       // the whole HTML page, UTF-8
};

// The page of `language`.
const HelpDocument& help_document(const UiLanguage& language);

// The pages' texts, each in its own file.
extern const std::string_view kChineseHelpPage;
extern const std::string_view kEnglishHelpPage;

}  // namespace amp
