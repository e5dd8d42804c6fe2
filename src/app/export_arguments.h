#pragma once
// The command line of an export without a window:
//   ampelune --export-picture FILE.aie|FILE.aip OUT
//   ampelune --export-diagram FILE.aie|FILE.aip OUT [--source-right]
// OUT's extension picks the format; an OUT without one of the formats'
// extensions is refused. The option may stand anywhere among the files, and
// --source-right before or after it; any other option is refused. A command
// line without an export or grading option starts the program as usual.
// Reading the arguments needs no toolkit.

#include <string>
#include <string_view>
#include <vector>

#include "model/ui_text.h"

namespace amp {

inline constexpr std::string_view kExportUsage = AMP_TEXT(
    "Command line",
    "用法：ampelune --export-picture 实验文件.aie|手绘文件.aip 图片文件\n"
    "      ampelune --export-diagram 实验文件.aie|手绘文件.aip 图片文件 [--source-right]\n"
    "图片文件的扩展名决定格式：.bmp .png .jpg .svg .pdf");

enum class ExportKind { None, Picture, Diagram };

struct ExportRequest {
  ExportKind kind = ExportKind::None;  // None: not an export, the window opens
  std::string input;
  std::string output;
  bool source_right = false;  // the diagram drawn with its source on the right
  std::string error;          // why the arguments make no export; empty when they do
};

// The program's arguments, without its own name.
ExportRequest parse_export_arguments(const std::vector<std::string>& arguments);

// Whether the arguments ask for an export (the program then picks the
// offscreen platform before it starts the toolkit).
bool is_export_command_line(const std::vector<std::string>& arguments);

}  // namespace amp
