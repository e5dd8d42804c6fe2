// The export the command line asks for. The function the program calls
// exports every demo file (the folders listed by the build in
// AMPELUNE_EXPORT_FOLDERS: every .aie and .aip file in them) as a picture and
// as a diagram, and one experiment and one drawing in every format; the
// program itself is launched once for each way it ends, to show that the
// command line reaches that function and its messages reach standard error.

#include "app/command_line_export.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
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
#include "support/damaged_files.h"
#include "support/disk_services.h"
#include "support/fake_services.h"
#include "support/fixture_files.h"
#include "support/picture_checks.h"
#include "support/unread_fifo.h"
#include "view/experiment_renderer.h"

namespace amp {
namespace {

using test_support::image_of;
using test_support::read_file_bytes;
using test_support::read_svg;

constexpr const char* kCannotOpen = "无法打开文件（文件不存在、无法读取或已损坏）：";
constexpr const char* kOldVersion = "这是以前版本的实验文件，3.7版后不再兼容。";
constexpr const char* kReadInPart = "文件已损坏，只读出了其中一部分：";
constexpr const char* kRefusal = "您设计的电路超出了程序的绘图能力，如有必要请联系软件作者。";
constexpr const char* kNothingOnTheSource = "没有元件与电源相连，与电源相连的电路，程序才画出电路图。";
constexpr const char* kExperiment = AMPELUNE_FIXTURES "/experiment_series.aie";
constexpr const char* kDrawing = AMPELUNE_FIXTURES "/drawing_switch.aip";
constexpr const char* kModes[] = {"--export-picture", "--export-diagram"};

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
  // Makes the file on disk at `path` one the export reads (from memory).
  void read_from_disk(const std::string& path) { services.files[path] = read_file_bytes(path); }
};

using MemoryExport = ExportRun<test_support::FakeServices>;

// A file that fails, and the message it fails with; a mode of "" fails in both.
struct ExpectedFailure {
  const char* file;
  const char* mode;
  const char* message;
};
constexpr ExpectedFailure kExpectedFailures[] = {
    {"cipher-binary.aie", "", kCannotOpen},
    {"cipher-garbage.aie", "", kCannotOpen},
    {"deep-seps.aie", "", kCannotOpen},
    // Fuzzing's finds, which open with records skipped.
    {"compute-hang-1.aie", "", kReadInPart},
    {"compute-hang-2.aie", "", kReadInPart},
    // One whose every record is damaged: its wires run to parts it lost.
    {"diagram-hang-min.aie", "", kCannotOpen},
    // A zero byte ends the text early: after a record, inside one, first of all.
    {"zero-rec-14.aie", "", kReadInPart},
    {"zero-mid-14.aie", "", kReadInPart},
    {"zero-text.aie", "", kCannotOpen},
    // Damage whose every byte is a GBK character: zeros to the end from inside
    // a record, a number field that only starts with a number, a record that
    // lost fields.
    {"zero-run-in-record.aie", "", kReadInPart},
    {"flipped-number.aie", "", kReadInPart},
    {"short-record.aie", "", kReadInPart},
    // The circuits an earlier reader made of fuzzing's finds: wires to parts
    // the board has not.
    {"compute-hang-1-circuit.aie", "", kReadInPart},
    {"compute-hang-2-circuit.aie", "", kReadInPart},
    {"diagram-hang-min-circuit.aie", "", kReadInPart},
    {"diagram-hang-min-circuit.aip", "", kReadInPart},
    // A resistor whose far end is wired to itself: nothing between the source's ends.
    {"refused-open-end.aie", "--export-diagram", kRefusal},
    // The multimeter measures a resistor alone: there is no source to draw from.
    {"10_multimeter_ohms.aie", "--export-diagram", kNothingOnTheSource},
};

const ExpectedFailure* expected_failure(const std::string& file, const std::string& mode) {
  const std::string name = std::filesystem::path(file).filename().string();
  for (const ExpectedFailure& row : kExpectedFailures)
    if (name == row.file && (std::string(row.mode).empty() || mode == row.mode)) return &row;
  return nullptr;
}

std::vector<std::string> demo_files() {
  std::vector<std::string> files;
  for (const QString& folder : QString::fromUtf8(AMPELUNE_EXPORT_FOLDERS).split(u'|', Qt::SkipEmptyParts)) {
    const QDir dir(folder);
    for (const QString& name :
         dir.entryList({QStringLiteral("*.aie"), QStringLiteral("*.aip")}, QDir::Files, QDir::Name))
      files.push_back(dir.filePath(name).toStdString());
  }
  return files;
}

struct DemoFileExport : MemoryExport, ::testing::WithParamInterface<std::string> {};

// Every demo file is pictured and drawn as a diagram (the source on the
// right drawing it the other way round), or fails with its message and
// writes nothing.
TEST_P(DemoFileExport, WritesAPictureAndADiagramOrFailsWithItsMessage) {
  const std::string& file = GetParam();
  read_from_disk(file);
  for (const std::string mode : kModes) {
    SCOPED_TRACE(mode);
    if (const ExpectedFailure* failure = expected_failure(file, mode)) {
      EXPECT_EQ(run({mode, file, "/out/failed.png"}), 1);
      EXPECT_NE(last_message().find(failure->message), std::string::npos) << last_message();
      EXPECT_EQ(services.files.count("/out/failed.png"), 0u) << "nothing is left behind";
      continue;
    }
    ASSERT_EQ(run({mode, file, "/out/p.png"}), 0) << last_message();
    const QImage image = image_of(services.files.at("/out/p.png"));
    EXPECT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 20);
    if (mode == "--export-diagram") {
      ASSERT_EQ(run({mode, file, "/out/right.png", "--source-right"}), 0) << last_message();
      EXPECT_NE(image, image_of(services.files.at("/out/right.png")));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(DemoFiles, DemoFileExport, ::testing::ValuesIn(demo_files()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name = std::filesystem::path(info.param).stem().string();
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return std::to_string(info.index) + "_" + name;
                         });

// Each format holds what it should, for both kinds of export, of an
// experiment and of a hand drawing.
TEST_F(MemoryExport, WritesEveryFormat) {
  for (const char* file : {kExperiment, kDrawing}) {
    read_from_disk(file);
    for (const std::string mode : kModes)
      for (const std::string name : {"p.bmp", "p.png", "p.jpg", "p.svg", "p.pdf"}) {
        SCOPED_TRACE(mode + " " + file + " " + name);
        ASSERT_EQ(run({mode, file, "/out/" + name}), 0) << last_message();
        const std::string& bytes = services.files.at("/out/" + name);
        const std::string format = name.substr(name.find('.') + 1);
        if (format == "svg") {
          const test_support::SvgContent content = read_svg(bytes);
          EXPECT_TRUE(content.well_formed);
          EXPECT_GT(content.strokes, 0);
          if (mode == "--export-diagram") {
            EXPECT_EQ(content.images, 0) << "a diagram is all vectors";
          }
        } else if (format == "pdf") {
          EXPECT_TRUE(bytes.starts_with("%PDF"));
        } else {
          const QImage image = image_of(bytes);
          EXPECT_FALSE(image.isNull());
          EXPECT_GT(image.width(), 20);
        }
      }
  }
}

// A board whose parts lie far from its origin is pictured whole; one spread
// so far that its picture passes the bitmap budget is refused as a bitmap,
// with its size, and written as a vector.
TEST_F(MemoryExport, ABoardSpreadFarIsPicturedWholeOrRefusedAsABitmap) {
  GlobalState board;
  ASSERT_TRUE(
      load_circuit_file_bytes(board, Board::Experiment, read_file_bytes(kExperiment), kDefaultFileKey));
  struct Case {
    int x, y;
    bool fits;
  };
  for (const Case c : {Case{4500, 5800, true}, Case{9000, 9000, false}}) {
    SCOPED_TRACE(c.x);
    GlobalState far = board;
    far.experiment_components.at(far.experiment_components.size()).x = c.x;
    far.experiment_components.at(far.experiment_components.size()).y = c.y;
    services.files["/lab/far.aie"] = circuit_file_bytes(far, Board::Experiment, kDefaultFileKey);
    services.message_boxes.clear();
    const std::string png_path = "/out/far" + std::to_string(c.x) + ".png";
    const int png = run({"--export-picture", "/lab/far.aie", png_path});
    if (c.fits) {
      ASSERT_EQ(png, 0) << last_message();
      const QImage image = image_of(services.files.at(png_path));
      EXPECT_GT(image.width(), c.x);
      EXPECT_GT(image.height(), c.y);
      EXPECT_EQ(test_support::blank_border(image, kExperimentBackground), (std::vector<int>{20, 20, 20, 20}));
    } else {
      EXPECT_EQ(png, 1);
      EXPECT_FALSE(services.files.contains(png_path));
      EXPECT_TRUE(last_message().starts_with("图片太大：")) << last_message();
      EXPECT_NE(last_message().find("40000000"), std::string::npos) << last_message();
      EXPECT_EQ(run({"--export-picture", "/lab/far.aie", "/out/far.svg"}), 0) << last_message();
    }
  }
}

// The failures of one file that no demo file shows: a missing input, an
// output that cannot be written, a command line that asks for no export.
TEST_F(MemoryExport, FailsWithTheProgramsMessageAndWritesNothing) {
  read_from_disk(kExperiment);
  const std::string experiment = kExperiment;
  struct Case {
    std::vector<std::string> arguments;
    bool writes_fail;
    std::string message;
  };
  const Case cases[] = {
      {{"--export-picture", "/lab/missing.aie", "/out/a.png"},
       false,
       kCannotOpen + std::string("/lab/missing.aie")},
      {{"--export-diagram", experiment, "/out/x.png"}, true, "无法保存图片文件：/out/x.png"},
      {{"--export-picture", experiment, "/out/x.svg"}, true, "无法保存图片文件：/out/x.svg"},
      {{"--export-diagram", experiment}, false, "缺少输入文件或输出文件"},
      {{"--export-picture", experiment, "/out/b.svg", "--colour"}, false, "未知的选项：--colour"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    services.fail_writes = c.writes_fail;
    services.message_boxes.clear();
    EXPECT_EQ(run(c.arguments), 1);
    EXPECT_NE(last_message().find(c.message), std::string::npos) << last_message();
    EXPECT_EQ(services.files.size(), 1u) << "nothing is written";
  }
}

// The program launched as a user launches it, with no display and no
// platform chosen for it, in a folder holding a copy of an experiment
// ("e.aie") and a file to be left alone ("kept.svg", holding "old").
struct Launch {
  const char* description;
  std::vector<std::string> arguments;  // "@/" stands for the folder's path and "/"
  int exit_code;
  std::string message;  // on standard error, with the same substitution
  std::string output;   // written when the exit code is 0; otherwise left as it was, or not there
};

void PrintTo(const Launch& launch, std::ostream* os) { *os << launch.description; }

const Launch kLaunches[] = {
    {"a diagram written", {"--export-diagram", "@/e.aie", "@/d.png", "--source-right"}, 0, "", "@/d.png"},
    {"a command line that asks for no export",
     {"--export-picture", "@/e.aie", "@/b.svg", "--colour"},
     1,
     "未知的选项：--colour",
     "@/b.svg"},
    {"an output that is the input",
     {"--export-picture", "@/kept.svg", "@/./kept.svg"},
     1,
     "输出文件不能与输入文件相同：@/./kept.svg",
     "@/kept.svg"},
    {"an input that cannot be read",
     {"--export-picture", "@/missing.aie", "@/a.png"},
     1,
     std::string(kCannotOpen) + "@/missing.aie",
     "@/a.png"},
    {"an input read only in part",
     {"--export-picture", AMPELUNE_FIXTURES "/cases/zero-rec-14.aie", "@/a.png"},
     1,
     std::string(kReadInPart) + AMPELUNE_FIXTURES "/cases/zero-rec-14.aie",
     "@/a.png"},
    {"a diagram the program cannot draw",
     {"--export-diagram", AMPELUNE_FIXTURES "/cases/refused-open-end.aie", "@/kept.svg"},
     1,
     kRefusal,
     "@/kept.svg"},
    {"an output that cannot be written",
     {"--export-diagram", "@/e.aie", "/nonexistent-dir/x.png"},
     1,
     "无法保存图片文件：/nonexistent-dir/x.png",
     "/nonexistent-dir/x.png"},
};

struct CommandLineExport : ::testing::TestWithParam<Launch> {
  QTemporaryDir dir;
  std::string in_folder(std::string text) const {
    if (const std::size_t at = text.find("@/"); at != std::string::npos)
      text.replace(at, 1, dir.path().toStdString());
    return text;
  }
};

TEST_P(CommandLineExport, EndsWithItsExitCodeAndMessage) {
  const Launch& launch = GetParam();
  const std::map<std::string, std::string> before{{in_folder("@/e.aie"), read_file_bytes(kExperiment)},
                                                  {in_folder("@/kept.svg"), "old"}};
  QtServices disk;
  for (const auto& [path, bytes] : before) ASSERT_TRUE(disk.write_file(path, bytes));
  QStringList arguments;
  std::vector<std::string> in_process;
  for (const std::string& argument : launch.arguments) {
    arguments << QString::fromStdString(in_folder(argument));
    in_process.push_back(in_folder(argument));
  }

  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) environment.remove(name);
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath("config"));
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(AMPELUNE_PROGRAM), arguments);
  ASSERT_TRUE(process.waitForFinished(60000));
  ASSERT_EQ(process.exitStatus(), QProcess::NormalExit);
  const std::string error = process.readAllStandardError().toStdString();
  EXPECT_EQ(process.exitCode(), launch.exit_code) << error;
  EXPECT_NE(error.find(in_folder(launch.message)), std::string::npos) << error;

  const std::string output = in_folder(launch.output);
  if (launch.exit_code == 0) {
    // The picture the function draws in this process.
    test_support::FakeServices memory;
    memory.files[in_process[1]] = before.at(in_process[1]);
    in_process[2] = "/out/d.png";
    AppState state;
    ASSERT_EQ(run_command_line_export(parse_export_arguments(in_process), state, memory), 0);
    const QImage expected = image_of(memory.files.at("/out/d.png"));
    EXPECT_EQ(image_of(read_file_bytes(output)).convertToFormat(expected.format()), expected);
  } else if (before.contains(output)) {
    EXPECT_EQ(read_file_bytes(output), before.at(output)) << "left as it was";
  } else {
    EXPECT_FALSE(QFile::exists(QString::fromStdString(output))) << "nothing is left behind";
  }
}

INSTANTIATE_TEST_SUITE_P(Launches, CommandLineExport, ::testing::ValuesIn(kLaunches));

// Under a limit on the size of the files it writes (ulimit -f, as some lab
// machines set), the export fails as on a full disk, saying the file is too
// large, instead of being ended by the signal a write past the limit raises.
TEST(CommandLineExportLimits, AFileSizeLimitFailsWithTheSystemsReason) {
  QTemporaryDir dir;
  const std::string input = dir.filePath(QStringLiteral("e.aie")).toStdString();
  const QString output = dir.filePath(QStringLiteral("p.png"));
  QtServices disk;
  ASSERT_TRUE(disk.write_file(input, read_file_bytes(kExperiment)));
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
  process.setProcessEnvironment(environment);
  process.setChildProcessModifier([] {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 100;  // far less than the picture
    setrlimit(RLIMIT_FSIZE, &limit);
  });
  process.start(QStringLiteral(AMPELUNE_PROGRAM),
                {QStringLiteral("--export-picture"), QString::fromStdString(input), output});
  ASSERT_TRUE(process.waitForFinished(60000));
  ASSERT_EQ(process.exitStatus(), QProcess::NormalExit) << "ended by signal " << process.exitCode();
  const std::string error = process.readAllStandardError().toStdString();
  EXPECT_EQ(process.exitCode(), 1) << error;
  EXPECT_NE(error.find("无法保存图片文件：" + output.toStdString() + "\r\n文件太大"), std::string::npos)
      << error;
  EXPECT_FALSE(QFile::exists(output)) << "nothing is left behind";
}

using DiskExport = ExportRun<test_support::DiskServices>;

TEST_F(MemoryExport, AFileThatReadsOnlyInPartIsNotExported) {
  // The first record of an experiment, then a component record shorter than
  // its file's others: damage, not an old version. Only a file whose every
  // component record is short comes from an old version.
  services.files["/lab/damaged.aie"] =
      test_support::inserted_after_first_record(test_support::read_fixture("experiment_series.aie"),
                                                utf8_to_gbk_lossy("电阻9■电阻■0■0■1■1■0■5■0■0■0■假■0■0■0■‖"));
  services.files["/lab/old.aie"] =
      encrypt_data(utf8_to_gbk_lossy("电阻9■电阻■0■0■1■1■0■5■0■0■0■假■0■0■0■‖"), kDefaultFileKey);
  for (const char* mode : {"--export-picture", "--export-diagram"}) {
    services.message_boxes.clear();
    EXPECT_EQ(run({mode, "/lab/damaged.aie", "/out/p.png"}), 1) << mode;
    EXPECT_EQ(last_message(), std::string(kReadInPart) + "/lab/damaged.aie") << mode;
    EXPECT_EQ(run({mode, "/lab/old.aie", "/out/p.png"}), 1) << mode;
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

// A name whose bytes are not text (0xFF) is refused, input or output, and
// nothing is read or written under another name.
TEST_F(MemoryExport, ANameThatIsNotTextIsRefused) {
  const std::string bytes = test_support::read_fixture("experiment_series.aie");
  services.files["/lab/e.aie"] = bytes;
  services.files["/lab/e\xEF\xBF\xBD.aie"] = bytes;  // what the name would become as text
  struct Case {
    const char* input;
    const char* output;
    const char* shown;  // the name refused
  };
  for (const Case& c : {Case{"/lab/e.aie", "/out/notes\xFF.png", "/out/notes\\xFF.png"},
                        Case{"/lab/e\xFF.aie", "/out/notes.png", "/lab/e\\xFF.aie"}}) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(run({"--export-picture", c.input, c.output}), 1);
    EXPECT_EQ(last_message(), std::string("文件名中有无法识别的字符：") + c.shown);
    EXPECT_EQ(services.files.size(), 2u) << "nothing written";
  }
}

// The program run with its arguments as the bytes given (QProcess makes text
// of them first), ended after a minute if it has not ended: its exit code and
// what it wrote on standard error.
struct Ended {
  int code = -1;
  std::string error;
};
Ended run_program(const std::vector<std::string>& arguments, const QTemporaryDir& dir) {
  std::vector<std::string> command = {"timeout", "60", AMPELUNE_PROGRAM};
  command.insert(command.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& argument : command) argv.push_back(argument.data());
  argv.push_back(nullptr);
  const std::string error_file = dir.filePath(QStringLiteral("stderr")).toStdString();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, error_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // A window opened by mistake needs no display.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  pid_t child = 0;
  const int spawned = posix_spawnp(&child, "timeout", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  Ended ended;
  if (spawned != 0) return ended;
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status)) ended.code = WEXITSTATUS(status);
  ended.error = read_file_bytes(error_file);
  return ended;
}

// As a user types them: a name holding the byte 0xFF is refused and no file
// of another name is written over; an option the program does not know, before
// an export or alone, is refused with the usage instead of opening a window
// that never ends, in the language --lang names for the run.
TEST(CommandLineBytes, AreRefusedWhenTheyNameNoUsableFileOrOption) {
  QTemporaryDir dir;
  const std::string folder = dir.path().toStdString();
  const std::string input = folder + "/e.aie";
  QtServices disk;
  ASSERT_TRUE(disk.write_file(input, read_file_bytes(kExperiment)));
  ASSERT_TRUE(disk.write_file(folder + "/notes\xEF\xBF\xBD.png", "old"));
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  };
  const Case cases[] = {
      {{"--export-picture", input, folder + "/notes\xFF.png"},
       "文件名中有无法识别的字符：" + folder + "/notes\\xFF.png"},
      {{"--colour", "en", "--export-picture", input, folder + "/b.png"}, "未知的选项：--colour\n用法："},
      {{"--colour", "en"},
       "未知的选项：--colour\n用法：ampelune [实验文件.aie|手绘文件.aip|课堂任务文件.ail]"},
      {{"--lang", "fr", "--export-picture", input, folder + "/b.png"}, "未知的界面语言：fr（可用：zh、en）"},
      {{"--lang"}, "未知的界面语言："},
      // The language chosen for one run speaks the messages and the usage.
      {{"--lang", "en", "--colour"}, "Unknown option: --colour\nUsage: ampelune [experiment.aie|"},
      {{"--export-picture", input, folder + "/b.xyz", "--lang", "en"}, "Unsupported picture format: "},
      {{"--lang", "en", "--grade", input}, "A lesson file or an experiment file is missing.\nUsage: "},
      {{"--lang", "zh", "--grade", input}, "缺少课堂任务文件或实验文件。\n用法："},
  };
  for (const Case& c : cases) {
    const Ended ended = run_program(c.arguments, dir);
    SCOPED_TRACE(escaped_bytes(ended.error));
    EXPECT_EQ(ended.code, 1);
    EXPECT_NE(ended.error.find(c.message), std::string::npos);
  }
  EXPECT_EQ(read_file_bytes(folder + "/notes\xEF\xBF\xBD.png"), "old");
  EXPECT_FALSE(std::filesystem::exists(folder + "/notes\xFF.png"));
  EXPECT_FALSE(std::filesystem::exists(folder + "/b.png"));
}

// A named pipe would hold the export until something wrote to it, a device
// may never end: an input that is not a regular file is refused, unopened.
TEST_F(DiskExport, AnInputThatIsNoRegularFileIsRefusedUnopened) {
  QTemporaryDir dir;
  const std::string folder = dir.path().toStdString();
  const test_support::UnreadFifo fifo(folder + "/pipe.aie");
  ASSERT_TRUE(fifo.made());
  const std::string output = folder + "/z.png";
  struct Case {
    std::string input, kind;
  };
  for (const Case& c : {Case{fifo.path(), "命名管道"}, Case{"/dev/zero", "设备"}, Case{folder, "文件夹"}})
    for (const char* mode : kModes) {
      SCOPED_TRACE(c.input + " " + mode);
      EXPECT_EQ(run({mode, c.input, output}), 1);
      EXPECT_EQ(last_message(), "不是普通文件（" + c.kind + "），无法打开：" + c.input);
      EXPECT_FALSE(std::filesystem::exists(output));
    }
  EXPECT_FALSE(fifo.opened());
}

}  // namespace
}  // namespace amp
