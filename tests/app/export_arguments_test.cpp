/*
 * Feeds a table of command lines to parse_export_arguments and compares the request that comes
 * back with the one the row expects. Each row becomes a test of its own, and the one test body
 * serves accepted exports, refused ones and command lines that ask for no export at all. The same
 * arguments also go to is_export_command_line, whose answer has to agree with the kind the parser
 * found. Rows share no state, so they can run in any order or alone.
 */
#include "app/export_arguments.h"

#include <gtest/gtest.h>

namespace amp {
namespace {

// One row of the table. Rows are filled by position, and several neighbouring fields are plain
// strings, so reordering the fields could still compile while swapping, say, the expected input
// and output.
struct ArgumentCase {
  const char* description;
  // Holds what follows the program's name: the first element is already the first option or file.
  std::vector<std::string> arguments;
  // A refused export keeps its kind: "--export-picture" alone expects Picture together with an
  // error. None is expected only where the window starts.
  ExportKind kind;
  // Empty when nothing is exported and also when the command line is refused, even if good names
  // were given: "a.aie a.png --dpi" expects both names empty.
  const char* input;
  const char* output;
  // True only for diagram rows that give --source-right; with a picture that option is refused as
  // unknown and this stays false.
  bool source_right;
  const char* error;  // the start of the first line of the error; "" for none
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ArgumentCase. Without it a failing row would be shown as raw bytes instead of its description.
void PrintTo(const ArgumentCase& c, std::ostream* os) { *os << c.description; }

class ExportArguments : public ::testing::TestWithParam<ArgumentCase> {};

TEST_P(ExportArguments, AreReadAsTheTableSays) {
  const ArgumentCase& c = GetParam();
  const ExportRequest request = parse_export_arguments(c.arguments);
  EXPECT_EQ(request.kind, c.kind);
  // Holds for refused exports too, since their kind is not None.
  EXPECT_EQ(is_export_command_line(c.arguments), c.kind != ExportKind::None);
  EXPECT_EQ(request.input, c.input);
  EXPECT_EQ(request.output, c.output);
  EXPECT_EQ(request.source_right, c.source_right);
  // Only the start is compared, because the usage text follows the message.
  EXPECT_TRUE(request.error.starts_with(c.error)) << request.error;
  // Every string starts with "", so the check above passes for any error when a row expects none;
  // this one catches that.
  EXPECT_EQ(request.error.empty(), std::string(c.error).empty()) << request.error;
  if (!request.error.empty()) {
    EXPECT_NE(request.error.find("用法："), std::string::npos) << "the usage follows";
    EXPECT_NE(request.error.find(".bmp .png .jpg .svg .pdf"), std::string::npos) << "with the formats";
  }
}

// GoogleTest numbers the rows from 0 in the test names, so a row inserted in the middle renames
// those after it. Some rows fix which complaint wins or how a name is read: "--lang en
// --export-picture a.aie b.png" also leaves three plain words, yet --lang is what gets reported,
// and "out.d/picture" has no extension because its only dot belongs to the folder.
INSTANTIATE_TEST_SUITE_P(
    Table, ExportArguments,
    ::testing::Values(ArgumentCase{"no arguments start the window", {}, ExportKind::None, "", "", false, ""},
                      ArgumentCase{
                          "a file to open starts the window", {"a.aie"}, ExportKind::None, "", "", false, ""},
                      ArgumentCase{"an export option after the input still exports",
                                   {"a.aie", "--export-picture", "b.png"},
                                   ExportKind::Picture,
                                   "a.aie",
                                   "b.png",
                                   false,
                                   ""},
                      ArgumentCase{"an unknown option before the export option is refused",
                                   {"--lang", "en", "--export-picture", "a.aie", "b.png"},
                                   ExportKind::Picture,
                                   "",
                                   "",
                                   false,
                                   "未知的选项：--lang"},
                      ArgumentCase{"picture",
                                   {"--export-picture", "a.aie", "a.svg"},
                                   ExportKind::Picture,
                                   "a.aie",
                                   "a.svg",
                                   false,
                                   ""},
                      ArgumentCase{"diagram of a drawing",
                                   {"--export-diagram", "b.aip", "b.pdf"},
                                   ExportKind::Diagram,
                                   "b.aip",
                                   "b.pdf",
                                   false,
                                   ""},
                      ArgumentCase{"source on the right, wherever it stands",
                                   {"--export-diagram", "--source-right", "c.aie", "c.png"},
                                   ExportKind::Diagram,
                                   "c.aie",
                                   "c.png",
                                   true,
                                   ""},
                      ArgumentCase{"source on the right before the export option",
                                   {"--source-right", "--export-diagram", "c.aie", "c.png"},
                                   ExportKind::Diagram,
                                   "c.aie",
                                   "c.png",
                                   true,
                                   ""},
                      ArgumentCase{"missing OUT",
                                   {"--export-diagram", "c.aie"},
                                   ExportKind::Diagram,
                                   "",
                                   "",
                                   false,
                                   "缺少输入文件或输出文件"},
                      ArgumentCase{"missing both",
                                   {"--export-picture"},
                                   ExportKind::Picture,
                                   "",
                                   "",
                                   false,
                                   "缺少输入文件或输出文件"},
                      ArgumentCase{"an unknown option",
                                   {"--export-picture", "a.aie", "a.png", "--dpi"},
                                   ExportKind::Picture,
                                   "",
                                   "",
                                   false,
                                   "未知的选项：--dpi"},
                      ArgumentCase{"the source side is the diagram's only",
                                   {"--export-picture", "a.aie", "a.png", "--source-right"},
                                   ExportKind::Picture,
                                   "",
                                   "",
                                   false,
                                   "未知的选项：--source-right"},
                      ArgumentCase{"an extension in any case",
                                   {"--export-picture", "a.aie", "A.PNG"},
                                   ExportKind::Picture,
                                   "a.aie",
                                   "A.PNG",
                                   false,
                                   ""},
                      ArgumentCase{"an extension no picture is written as",
                                   {"--export-picture", "same.aie", "same.aie"},
                                   ExportKind::Picture,
                                   "",
                                   "",
                                   false,
                                   "不支持的图片格式：same.aie"},
                      ArgumentCase{"no extension",
                                   {"--export-diagram", "a.aie", "out.d/picture"},
                                   ExportKind::Diagram,
                                   "",
                                   "",
                                   false,
                                   "不支持的图片格式：out.d/picture"},
                      ArgumentCase{"a third file",
                                   {"--export-picture", "a.aie", "a.png", "b.png"},
                                   ExportKind::Picture,
                                   "",
                                   "",
                                   false,
                                   "多余的参数：b.png"}));

}  // namespace
}  // namespace amp
