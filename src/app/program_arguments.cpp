#include "app/program_arguments.h"

#include <algorithm>

#include "app/command_line_grading.h"
#include "app/export_arguments.h"

namespace amp {

std::string window_arguments_error(const std::vector<std::string>& arguments) {
  const auto option =
      std::ranges::find_if(arguments, [](const std::string& argument) { return argument.starts_with("--"); });
  if (option == arguments.end()) return "";
  return "未知的选项：" + *option + "\n用法：ampelune [实验文件.aie|手绘文件.aip|课堂任务文件.ail]\n" +
         std::string(kExportUsage) + "\n" + std::string(kGradeUsage);
}

}  // namespace amp
