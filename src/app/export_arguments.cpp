/*
 * Sorts the program's arguments into one export request. The first export option found decides the
 * kind; the rest are taken as the source option or as file names, which are then counted and the
 * output's extension checked. The result is a kind of None, a kind with an error, or a kind with
 * both paths set.
 */
#include "app/export_arguments.h"

#include <algorithm>

#include "app/picture_export.h"

namespace amp {
namespace {

struct ExportOption {
  const char* name;
  ExportKind kind;
};
constexpr ExportOption kExportOptions[] = {{"--export-picture", ExportKind::Picture},
                                           {"--export-diagram", ExportKind::Diagram}};

constexpr const char* kSourceRight = "--source-right";

ExportKind export_kind(const std::string& argument) {
  for (const ExportOption& option : kExportOptions)
    if (argument == option.name) return option.kind;
  return ExportKind::None;
}

// Keeps the kind beside the error, so a refused export still differs from a start without one.
ExportRequest refused(ExportKind kind, const std::string& why) {
  ExportRequest request;
  request.kind = kind;
  request.error = why + "\n" + ui_text("Command line", kExportUsage);
  return request;
}

}  // namespace

bool is_export_command_line(const std::vector<std::string>& arguments) {
  return std::ranges::any_of(
      arguments, [](const std::string& argument) { return export_kind(argument) != ExportKind::None; });
}

ExportRequest parse_export_arguments(const std::vector<std::string>& arguments) {
  const auto command = std::ranges::find_if(
      arguments, [](const std::string& argument) { return export_kind(argument) != ExportKind::None; });
  if (command == arguments.end()) return {};
  ExportRequest request;
  request.kind = export_kind(*command);
  std::vector<std::string> files;
  for (auto at = arguments.begin(); at != arguments.end(); ++at) {
    const std::string& argument = *at;
    // Only the first export option is skipped. A second one, even the same, ends as an unknown
    // option below, and so does --source-right after --export-picture.
    if (at == command) continue;
    if (argument == kSourceRight && request.kind == ExportKind::Diagram) {
      request.source_right = true;
    } else if (argument.starts_with("--")) {
      return refused(request.kind, with_args(ui_text("Command line", "未知的选项：%1"), {argument}));
    } else {
      files.push_back(argument);
    }
  }
  // The order given decides the roles: input first, output second, so files[2] is the first one
  // too many.
  if (files.size() < 2) return refused(request.kind, ui_text("Command line", "缺少输入文件或输出文件。"));
  if (files.size() > 2)
    return refused(request.kind, with_args(ui_text("Command line", "多余的参数：%1"), {files[2]}));
  if (!known_picture_file(files[1]))
    return refused(request.kind, with_args(ui_text("Command line", "不支持的图片格式：%1"), {files[1]}));
  request.input = files[0];
  request.output = files[1];
  return request;
}

}  // namespace amp
