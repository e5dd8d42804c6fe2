#pragma once
// The help page as it is written out and opened: the page of a language
// (assets/help_document.h) with its key table filled in from the tables the
// dialog "键盘操作" lists, so that the page and the dialog say the same keys.

#include <string>

#include "model/ui_languages.h"

namespace amp {

// The key table's place in a page.
inline constexpr char kKeyRowsMark[] = "<!-- key rows -->\n";

// The page of `language` with a row for each row of the dialog opened from
// the main window's menu (the area's, the tool box's and the board's keys,
// the menu items' keys read from their table), in the language of the user
// interface, which the caller has installed as `language`.
std::string help_page(const UiLanguage& language);

}  // namespace amp
