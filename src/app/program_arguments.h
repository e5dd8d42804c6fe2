#pragma once
// The command line that opens the window: at most the file to open (an
// experiment, a hand drawing or a lesson) among the toolkit's own options.
// Reading it needs no toolkit, so that every question it asks (the usage, an
// unknown option) is answered before a window system is needed.

#include <optional>
#include <string>
#include <vector>

#include "model/ui_languages.h"
#include "model/ui_text.h"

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
// Why a word (%1) names no language, with the words that do, in every
// language: the reader asked for a language the program could not give.
inline constexpr std::string_view kUnknownLanguageMessage =
    "未知的界面语言：%1（可用：zh、en）\nUnknown language: %1 (available: zh, en)";

// The last line of the usage: the language option, which every form takes.
inline constexpr std::string_view kLanguageUsage =
    AMP_TEXT("Command line", "以上各用法都可加上 --lang zh|en，选择本次运行的界面语言（中文或英文）");

// True when the arguments ask for the usage (--help or -h).
bool asks_for_usage(const std::vector<std::string>& arguments);
// The usage of every form of the command line, in the chosen language.
std::string usage_text();

// Why the arguments (without the program's name) cannot open the window: an
// option neither the program nor the toolkit knows (with one dash or two),
// told with the usage. Empty when they can.
std::string window_arguments_error(const std::vector<std::string>& arguments);

}  // namespace amp
