#pragma once
// The languages of the user interface: Chinese, the program's own (its texts
// as written), and the translations. The setting "JMYY" stores a language's
// stored text; the command line's --lang names it by its option word.

#include <string_view>

namespace amp {

inline constexpr std::string_view kUiLanguageSetting = "JMYY";

struct UiLanguage {
  std::string_view stored;        // the setting's text
  std::string_view option;        // the word after --lang
  std::string_view translations;  // the program's translation file (without ".qm"); none for Chinese
};

inline constexpr UiLanguage kUiLanguages[] = {
    {"", "zh", ""},
    {"en", "en", "ampelune_en"},
};

// The language a setting's text or an option word names; Chinese for any other text.
inline const UiLanguage& ui_language_stored(std::string_view stored) {
  for (const UiLanguage& language : kUiLanguages)
    if (language.stored == stored) return language;
  return kUiLanguages[0];
}
// The language of an option word; nullptr for a word no language has.
inline const UiLanguage* ui_language_option(std::string_view word) {
  for (const UiLanguage& language : kUiLanguages)
    if (language.option == word) return &language;
  return nullptr;
}

// The examples of `language` lie in this folder of the examples' folder:
// none for Chinese, whose notes and lessons are the texts as written; a
// translation's are in the folder named by its option word.
inline std::string_view examples_subfolder(const UiLanguage& language) {
  return language.translations.empty() ? std::string_view() : language.option;
}

}  // namespace amp
