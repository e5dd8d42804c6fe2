#pragma once
// The command line that opens the window: at most the file to open (an
// experiment, a hand drawing or a lesson), once the toolkit has taken its own
// options out. Reading it needs no toolkit.

#include <string>
#include <vector>

#include "model/ui_languages.h"

namespace amp {

inline constexpr std::string_view kLanguageOption = "--lang";

// The language a command line asks for (--lang zh|en, anywhere on it), for
// this run alone: nullptr when it names none; `error` when the word after
// the option names no language.
struct LanguageChoice {
  const UiLanguage* language = nullptr;
  std::string error;
};
// Takes the language option and its word out of `arguments`.
LanguageChoice take_language_option(std::vector<std::string>& arguments);

// Why the arguments (without the program's name) cannot open the window: an
// option the program does not know, told with the usage of every form of the
// command line. Empty when they can.
std::string window_arguments_error(const std::vector<std::string>& arguments);

}  // namespace amp
