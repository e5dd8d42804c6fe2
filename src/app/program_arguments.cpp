/*
 * Checks the command line of the window and returns its findings as values and texts, without
 * printing anything. take_language_option has to run before window_arguments_error: it removes
 * --lang and its word from the list, and the later check would report --lang as unknown, because
 * the toolkit's table does not hold it.
 */
#include "app/program_arguments.h"

#include <algorithm>

#include "app/command_line_grading.h"
#include "app/export_arguments.h"
#include "model/ui_text.h"

namespace amp {
namespace {

// The toolkit's own options, taken out of the command line when it starts
// (with one dash or two; a value follows or is joined with "=").
struct ToolkitOption {
  std::string_view name;
  bool takes_value;
};
constexpr ToolkitOption kToolkitOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"display", true},         {"name", true},
    {"qwindowgeometry", true}, {"geometry", true},
    {"qwindowtitle", true},    {"title", true},
    {"qwindowicon", true},     {"icon", true},
    {"session", true},         {"style", true},
    {"stylesheet", true},      {"reverse", false},
    {"testability", false},    {"widgetcount", false},
    {"nograb", false},         {"dograb", false},
    {"qmljsdebugger", false},
};

// A lone "-" is not an option, so toolkit_option has at least one character after the dash.
bool is_option(std::string_view argument) { return argument.size() > 1 && argument.front() == '-'; }

// The toolkit's option `argument` names, or nullptr.
const ToolkitOption* toolkit_option(std::string_view argument) {
  argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
  // Drops a joined value: "--style=x" has become "style=x" and is looked up as "style". Without
  // "=", find gives npos and the whole word stays.
  argument = argument.substr(0, argument.find('='));
  for (const ToolkitOption& option : kToolkitOptions)
    if (option.name == argument) return &option;
  return nullptr;
}

}  // namespace

LanguageChoice take_language_option(std::vector<std::string>& arguments) {
  const auto option = std::ranges::find(arguments, kLanguageOption);
  if (option == arguments.end()) return {};
  const bool has_word = option + 1 != arguments.end();
  // Copied before the erase, which invalidates the iterator. Only the first --lang is taken; when
  // it comes last, the word is empty.
  const std::string word = has_word ? *(option + 1) : std::string();
  arguments.erase(option, has_word ? option + 2 : option + 1);
  LanguageChoice choice;
  choice.language = ui_language_option(word);
  if (choice.language == nullptr) choice.unknown = word;
  return choice;
}

bool asks_for_usage(const std::vector<std::string>& arguments) {
  return std::ranges::any_of(
      arguments, [](const std::string& argument) { return argument == "--help" || argument == "-h"; });
}

std::string usage_text() {
  return ui_text("Command line", "用法：ampelune [实验文件.aie|手绘文件.aip|课堂任务文件.ail]") + "\n" +
         ui_text("Command line", kExportUsage) + "\n" + ui_text("Command line", kGradeUsage) + "\n" +
         ui_text("Command line", kLanguageUsage);
}

std::string window_arguments_error(const std::vector<std::string>& arguments) {
  for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
    if (!is_option(*argument)) continue;
    const ToolkitOption* option = toolkit_option(*argument);
    if (option == nullptr)
      return with_args(ui_text("Command line", "未知的选项：%1"), {*argument}) + "\n" + usage_text();
    // Steps over a separate value, so that in "-title -x" the "-x" is not judged as an option. A
    // joined value needs no step, and a value missing at the end is let through.
    if (option->takes_value && argument->find('=') == std::string::npos && argument + 1 != arguments.end())
      ++argument;
  }
  return "";
}

}  // namespace amp
