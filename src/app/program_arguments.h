#pragma once
// The command line that opens the window: at most the file to open (an
// experiment, a hand drawing or a lesson), once the toolkit has taken its own
// options out. Reading it needs no toolkit.

#include <optional>
#include <string>
#include <vector>

#include "model/ui_languages.h"

namespace amp {

inline constexpr std::string_view kLanguageOption = "--lang";

// The language a command line asks for (--lang zh|en, anywhere on it), for
// this run alone: nullptr when it names none; `unknown` holds the word after
// the option when that names no language.
struct LanguageChoice {
  const UiLanguage* language = nullptr;
  std::optional<std::string> unknown;
};
// Takes the language option and its word out of `arguments`.
LanguageChoice take_language_option(std::vector<std::string>& arguments);
// Why a word names no language, with the words that do, in the chosen language.
std::string unknown_language_message(std::string_view word);

// Why the arguments (without the program's name) cannot open the window: an
// option the program does not know, told with the usage of every form of the
// command line. Empty when they can.
std::string window_arguments_error(const std::vector<std::string>& arguments);

}  // namespace amp
