// The program run from the command line with an export option, as a user
// runs it: every demo file in every format, and the failures with their
// messages. The folders of demo files are listed by the build
// (AMPELUNE_EXPORT_FOLDERS); every .aie and .aip file in them is exported.

#include "app/command_line_export.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <filesystem>
#include <string>
#include <vector>

#include "app/file_commands.h"
#include "assets/drawboard_symbols.h"
#include "drawboard/board_menus.h"
#include "drawboard/drawboard_render.h"
#include "model/circuit_file.h"
#include "model/file_cipher.h"
#include "model/text.h"
#include "platform/image_canvas.h"
#include "platform/qt_services.h"
#include "recording_controls.h"
#include "support/fake_services.h"
#include "support/fixture_files.h"
#include "support/picture_checks.h"

namespace amp {
namespace {

using test_support::image_of;
using test_support::read_file_bytes;
using test_support::read_svg;

constexpr const char* kCannotOpen = "无法打开文件（文件不存在、无法读取或已损坏）：";
constexpr const char* kOldVersion = "这是以前版本的实验文件，3.7版后不再兼容。";
constexpr const char* kRefusal = "您设计的电路超出了程序的绘图能力，如有必要请联系软件作者。";
constexpr const char* kNothingOnTheSource = "没有元件与电源相连，与电源相连的电路，程序才画出电路图。";

struct ProgramRun {
  int exit_code = -1;
  std::string error;  // standard error
};

// Runs the program with no display and no platform chosen for it.
ProgramRun run_program(const QStringList& arguments, const QString& config_home) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
  environment.remove(QStringLiteral("DISPLAY"));
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config_home);
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(AMPELUNE_PROGRAM), arguments);
  if (!process.waitForFinished(60000)) return {};
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          process.readAllStandardError().toStdString()};
}

// A file that fails, and the message it fails with; a mode of "" fails in both.
struct ExpectedFailure {
  const char* file;
  const char* mode;
  const char* message;
};
constexpr ExpectedFailure kExpectedFailures[] = {
    {"cipher-binary.aie", "", kCannotOpen},
    {"cipher-garbage.aie", "", kOldVersion},
    {"deep-seps.aie", "", kCannotOpen},
    {"refused-ladder.aie", "--export-diagram", kRefusal},
    // The multimeter measures a resistor alone: there is no source to draw from.
    {"10_multimeter_ohms.aie", "--export-diagram", kNothingOnTheSource},
};

const ExpectedFailure* expected_failure(const std::string& file, const std::string& mode) {
  const std::string name = QFileInfo(QString::fromStdString(file)).fileName().toStdString();
  for (const ExpectedFailure& row : kExpectedFailures)
    if (name == row.file && (std::string(row.mode).empty() || mode == row.mode)) return &row;
  return nullptr;
}

struct ExportCase {
  std::string file;
  std::string mode;
};

void PrintTo(const ExportCase& c, std::ostream* os) { *os << c.mode << " " << c.file; }

std::vector<ExportCase> export_cases() {
  std::vector<ExportCase> cases;
  for (const QString& folder : QString::fromUtf8(AMPELUNE_EXPORT_FOLDERS).split(u'|', Qt::SkipEmptyParts)) {
    const QDir dir(folder);
    for (const QString& name :
         dir.entryList({QStringLiteral("*.aie"), QStringLiteral("*.aip")}, QDir::Files, QDir::Name)) {
      const std::string path = dir.filePath(name).toStdString();
      cases.push_back({path, "--export-picture"});
      cases.push_back({path, "--export-diagram"});
    }
  }
  return cases;
}

class CommandLineExport : public ::testing::TestWithParam<ExportCase> {
 protected:
  QTemporaryDir dir;
  QString out(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
  ProgramRun run(const QStringList& arguments) const {
    return run_program(arguments, dir.filePath("config"));
  }
};

TEST_P(CommandLineExport, WritesEveryFormatOrFailsWithItsMessage) {
  const ExportCase& c = GetParam();
  const QString mode = QString::fromStdString(c.mode), file = QString::fromStdString(c.file);
  const bool diagram = c.mode == "--export-diagram";
  if (const ExpectedFailure* failure = expected_failure(c.file, c.mode)) {
    const ProgramRun result = run({mode, file, out("failed.png")});
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_NE(result.error.find(failure->message), std::string::npos) << result.error;
    EXPECT_FALSE(QFile::exists(out("failed.png"))) << "nothing is left behind";
    return;
  }
  for (const char* name : {"p.bmp", "p.png", "p.jpg", "p.svg", "p.pdf"}) {
    const ProgramRun result = run({mode, file, out(name)});
    ASSERT_EQ(result.exit_code, 0) << name << ": " << result.error;
    const std::string bytes = read_file_bytes(out(name).toStdString());
    const std::string format = QString::fromUtf8(name).section(u'.', 1).toStdString();
    if (format == "svg") {
      const test_support::SvgContent content = read_svg(bytes);
      EXPECT_TRUE(content.well_formed) << name;
      EXPECT_GT(content.strokes, 0) << name;
      if (diagram) {
        EXPECT_EQ(content.images, 0) << "a diagram is all vectors";
      }
    } else if (format == "pdf") {
      EXPECT_TRUE(bytes.starts_with("%PDF")) << name;
    } else {
      const QImage image = image_of(bytes);
      EXPECT_FALSE(image.isNull()) << name;
      EXPECT_GT(image.width(), 20) << name;
    }
  }
  if (diagram) {
    // The source on the right draws the same diagram the other way round.
    ASSERT_EQ(run({mode, file, out("right.png"), QStringLiteral("--source-right")}).exit_code, 0);
    const QImage left = image_of(read_file_bytes(out("p.png").toStdString()));
    const QImage right = image_of(read_file_bytes(out("right.png").toStdString()));
    EXPECT_NE(left, right);
  }
}

INSTANTIATE_TEST_SUITE_P(DemoFiles, CommandLineExport, ::testing::ValuesIn(export_cases()));

struct FailureCase {
  const char* description;
  QStringList arguments;
  std::string message;
  QString left_alone;  // a path that must not exist afterwards
};

TEST(CommandLineExportFailures, ExitWithOneAndTheProgramsMessage) {
  QTemporaryDir dir;
  const QString experiment = QStringLiteral(AMPELUNE_FIXTURES "/experiment_series.aie");
  const QString missing = dir.filePath(QStringLiteral("missing.aie"));
  const FailureCase cases[] = {
      {"an input that cannot be read",
       {"--export-picture", missing, dir.filePath("a.png")},
       kCannotOpen + missing.toStdString(),
       dir.filePath("a.png")},
      {"an output that cannot be written",
       {"--export-diagram", experiment, "/nonexistent-dir/x.png"},
       "无法保存图片文件：/nonexistent-dir/x.png",
       "/nonexistent-dir/x.png"},
      {"a missing output", {"--export-diagram", experiment}, "缺少输入文件或输出文件", {}},
      {"an unknown option",
       {"--export-picture", experiment, dir.filePath("b.svg"), "--colour"},
       "未知的选项：--colour",
       dir.filePath("b.svg")},
  };
  for (const FailureCase& c : cases) {
    const ProgramRun result = run_program(c.arguments, dir.filePath("config"));
    EXPECT_EQ(result.exit_code, 1) << c.description;
    EXPECT_NE(result.error.find(c.message), std::string::npos) << c.description << ": " << result.error;
    if (!c.left_alone.isEmpty()) {
      EXPECT_FALSE(QFile::exists(c.left_alone)) << c.description;
    }
  }
  // A failed write leaves the file that was there as it was.
  QFile existing(dir.filePath("kept.svg"));
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.write("old");
  existing.close();
  const ProgramRun refused = run_program(
      {"--export-diagram", AMPELUNE_FIXTURES "/cases/refused-ladder.aie", dir.filePath("kept.svg")},
      dir.filePath("config"));
  EXPECT_EQ(refused.exit_code, 1);
  EXPECT_EQ(read_file_bytes(dir.filePath("kept.svg").toStdString()), "old");
}

// Files on disk, and every message recorded.
class DiskServices : public test_support::FakeServices {
 public:
  std::optional<std::string> read_file(const std::string& path, std::size_t limit) override {
    return disk_.read_file(path, limit);
  }
  bool write_file(const std::string& path, const std::string& bytes) override {
    return disk_.write_file(path, bytes);
  }
  bool file_exists(const std::string& path) override { return disk_.file_exists(path); }

 private:
  QtServices disk_;
};

// The export run in this process, each time into a fresh state.
template <typename ServicesType>
struct ExportRun : ::testing::Test {
  ServicesType services;
  int run(const std::vector<std::string>& arguments) {
    AppState state;
    return run_command_line_export(parse_export_arguments(arguments), state, services);
  }
  std::string last_message() const {
    return services.message_boxes.empty() ? "" : services.message_boxes.back().text;
  }
};

using DiskExport = ExportRun<DiskServices>;
using MemoryExport = ExportRun<test_support::FakeServices>;

TEST_F(MemoryExport, AFileThatReadsOnlyInPartIsNotExported) {
  // The first record of an experiment, then a component of an old version:
  // reading stops there, before the rest and its wires.
  const std::string text =
      *circuit_text_of_file(test_support::read_fixture("experiment_series.aie"), kDefaultFileKey);
  const std::size_t first_end = text.find("‖") + std::string_view("‖").size();
  const std::string damaged =
      text.substr(0, first_end) + "电阻9■电阻■0■0■1■1■0■5■0■0■0■假■0■0■0■‖" + text.substr(first_end);
  services.files["/lab/damaged.aie"] = encrypt_data(utf8_to_gbk_lossy(damaged), kDefaultFileKey);
  for (const char* mode : {"--export-picture", "--export-diagram"}) {
    services.message_boxes.clear();
    EXPECT_EQ(run({mode, "/lab/damaged.aie", "/out/p.png"}), 1) << mode;
    EXPECT_EQ(last_message(), kOldVersion) << mode;
    EXPECT_EQ(services.files.count("/out/p.png"), 0u) << mode;
  }
}

TEST_F(MemoryExport, AHandDrawingIsPicturedAsItsBoardDrawsIt) {
  const std::string bytes = test_support::read_fixture("drawing_switch.aip");
  services.files["/lab/d.aip"] = bytes;
  ASSERT_EQ(run({"--export-picture", "/lab/d.aip", "/out/d.png"}), 0) << last_message();
  const QImage picture = image_of(services.files.at("/out/d.png"));

  // The board opened as the program opens it, painted at the picture's size.
  AppState board;
  test_support::RecordingControls controls;
  AppContext context{board, services, controls};
  ASSERT_TRUE(open_circuit_file_at(context, Board::Drawing, "/lab/d.aip"));
  init_drawboard_state(context);
  board.drawing_symbol_pictures = paint_drawboard_symbols();
  ImageCanvas reference(picture.width(), picture.height());
  paint_drawboard(board, reference);
  EXPECT_EQ(picture.convertToFormat(reference.image().format()), reference.image());

  // Everything is in the picture: the grid is the board's and nothing is cut off at an edge.
  EXPECT_EQ(board.grid_origin_x, board.grid_margin);
  EXPECT_EQ(board.grid_origin_y, board.grid_margin);
  ImageCanvas larger(picture.width() + 2 * board.grid_cell_width,
                     picture.height() + 2 * board.grid_cell_height);
  board.grid_visible = 0;
  paint_drawboard(board, larger);
  const QImage outside = larger.image().copy(picture.width(), 0, 2 * board.grid_cell_width, larger.height());
  const QImage below = larger.image().copy(0, picture.height(), larger.width(), 2 * board.grid_cell_height);
  for (const QImage& strip : {outside, below})
    for (int y = 0; y < strip.height(); ++y)
      for (int x = 0; x < strip.width(); ++x) ASSERT_EQ(strip.pixel(x, y), QColor(Qt::white).rgb());
}

TEST_F(DiskExport, NeverWritesOverItsInputWhateverPathLeadsToIt) {
  QTemporaryDir dir;
  namespace fs = std::filesystem;
  const fs::path folder = dir.path().toStdString();
  const std::string bytes = test_support::read_fixture("experiment_series.aie");
  // An experiment under a picture's name is still read as an experiment.
  const fs::path input = folder / "e.png";
  ASSERT_TRUE(services.write_file(input.string(), bytes));
  fs::create_hard_link(input, folder / "hard.png");
  fs::create_symlink(input, folder / "soft.png");
  struct Case {
    fs::path input, output;
  };
  for (const Case& c :
       {Case{input, input}, Case{input, folder / "." / "e.png"}, Case{input, folder / "hard.png"},
        Case{input, folder / "soft.png"}, Case{folder / "soft.png", input}}) {
    EXPECT_EQ(run({"--export-picture", c.input.string(), c.output.string()}), 1) << c.output;
    EXPECT_EQ(last_message(), "输出文件不能与输入文件相同：" + c.output.string());
    EXPECT_EQ(test_support::read_file_bytes(input.string()), bytes) << c.output;
  }
  EXPECT_EQ(run({"--export-picture", input.string(), (folder / "other.png").string()}), 0) << last_message();
}

TEST_F(DiskExport, AnInputWithoutEndIsRefusedPastTheSizeLimit) {
  QTemporaryDir dir;
  const QString output = dir.filePath("z.png");
  EXPECT_EQ(run({"--export-picture", "/dev/zero", output.toStdString()}), 1);
  EXPECT_EQ(last_message(), "文件太大（超过16MB），无法打开：/dev/zero");
  EXPECT_FALSE(QFile::exists(output));
}

}  // namespace
}  // namespace amp
