#include "app/program_arguments.h"

#include <algorithm>

#include "app/command_line_grading.h"
#include "app/export_arguments.h"
#include "model/ui_text.h"

namespace amp {

LanguageChoice take_language_option(std::vector<std::string>& arguments) {
  const auto option = std::ranges::find(arguments, kLanguageOption);
  if (option == arguments.end()) return {};
  const bool has_word = option + 1 != arguments.end();
  const std::string word = has_word ? *(option + 1) : std::string();
  arguments.erase(option, has_word ? option + 2 : option + 1);
  LanguageChoice choice;
  choice.language = ui_language_option(word);
  if (choice.language == nullptr) choice.unknown = word;
  return choice;
}

std::string unknown_language_message(std::string_view word) {
  return with_args(ui_text("Command line", "未知的界面语言：%1（可用：zh、en）"), {word});
}

std::string window_arguments_error(const std::vector<std::string>& arguments) {
  const auto option =
      std::ranges::find_if(arguments, [](const std::string& argument) { return argument.starts_with("--"); });
  if (option == arguments.end()) return "";
  return with_args(ui_text("Command line", "未知的选项：%1"), {*option}) + "\n" +
         ui_text("Command line", "用法：ampelune [实验文件.aie|手绘文件.aip|课堂任务文件.ail]") + "\n" +
         ui_text("Command line", kExportUsage) + "\n" + ui_text("Command line", kGradeUsage);
}

}  // namespace amp
