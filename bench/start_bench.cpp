// Start-up of the real program, from launching the process to the first
// paint of its main window, on Qt's offscreen platform and, when a display is
// there, on X11; with an empty board and with a pupil's 40-component
// experiment (pupil_experiment.h, built here once and saved to a temporary
// file) named on the command line. The program is launched with
// AMPELUNE_EXIT_AFTER_FIRST_PAINT set: it writes "first paint" to stderr once
// its first paint is on the screen, then its peak resident memory once it has
// loaded what it leaves until after that paint, and quits. The time to the
// first line is the iteration's time; the counter peak_MB is the largest peak
// seen. Run by hand in a release build:
//   build-release/bench/start_bench
//   xvfb-run -a -s "-screen 0 1920x1080x24" build-release/bench/start_bench
// AMPELUNE_PROGRAM=path launches another build of the program instead (to
// compare two builds under the same load).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/circuit_file.h"
#include "pupil_experiment.h"

extern char** environ;

namespace {

struct Launch {
  double seconds = 0;
  long peak_kb = 0;
};

// Launches the program on `platform` with `arguments` and waits for its
// first-paint line. Nothing when it ends without one.
std::optional<Launch> launch_until_first_paint(const std::string& platform,
                                               const std::vector<std::string>& arguments) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    if (!text.starts_with("QT_QPA_PLATFORM=")) environment.push_back(text);
  }
  environment.push_back("QT_QPA_PLATFORM=" + platform);
  environment.push_back("AMPELUNE_EXIT_AFTER_FIRST_PAINT=1");
  const char* other = std::getenv("AMPELUNE_PROGRAM");
  std::vector<std::string> command = {other != nullptr ? other : AMPELUNE_BUILT_PROGRAM};
  command.insert(command.end(), arguments.begin(), arguments.end());
  const auto pointers = [](std::vector<std::string>& texts) {
    std::vector<char*> result;
    for (std::string& text : texts) result.push_back(text.data());
    result.push_back(nullptr);
    return result;
  };
  std::vector<char*> argv = pointers(command);
  std::vector<char*> envp = pointers(environment);

  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);

  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(pipe_ends[1]);
  if (spawned != 0) {
    close(pipe_ends[0]);
    return std::nullopt;
  }
  std::optional<Launch> result;
  FILE* from_child = fdopen(pipe_ends[0], "r");
  char line[512];
  while (std::fgets(line, sizeof line, from_child) != nullptr) {
    if (std::string_view(line).starts_with("first paint")) {
      const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
      result = Launch{elapsed.count(), 0};
    }
    // After the first paint, once the program has loaded what it left for later.
    if (const char* peak = std::strstr(line, "peak resident"); peak != nullptr && result)
      std::sscanf(peak, "peak resident %ld kB", &result->peak_kb);
  }
  std::fclose(from_child);
  int status = 0;
  waitpid(child, &status, 0);
  return result;
}

void BM_StartToFirstPaint(benchmark::State& bench, const std::string& platform,
                          const std::vector<std::string>& arguments) {
  double peak_kb = 0;
  for (auto _ : bench) {
    const std::optional<Launch> launch = launch_until_first_paint(platform, arguments);
    if (!launch) {
      bench.SkipWithError("the program ended without reporting its first paint");
      return;
    }
    bench.SetIterationTime(launch->seconds);
    peak_kb = std::max(peak_kb, static_cast<double>(launch->peak_kb));
  }
  bench.counters["peak_MB"] = peak_kb / 1024.0;
}

// Builds the pupil's experiment in a window of this process and saves it
// where the program can open it, with the default file key.
std::string save_pupil_experiment(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const amp::PupilWindow pupil;
  const std::string path = QDir::temp().filePath(QStringLiteral("start_bench_pupil.aie")).toStdString();
  std::ofstream(path, std::ios::binary)
      << amp::circuit_file_bytes(pupil.state, amp::Board::Experiment, amp::kDefaultFileKey);
  return path;
}

void register_start(const std::string& platform, const std::string& board,
                    const std::vector<std::string>& arguments) {
  benchmark::RegisterBenchmark(("BM_StartToFirstPaint/" + platform + "/" + board).c_str(),
                               BM_StartToFirstPaint, platform, arguments)
      ->UseManualTime()
      ->MinTime(5.0)
      ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string pupil_file = save_pupil_experiment(argc, argv);
  std::vector<std::string> platforms = {"offscreen"};
  const char* display = std::getenv("DISPLAY");
  if (display != nullptr && *display != '\0') platforms.push_back("xcb");
  for (const std::string& platform : platforms) {
    register_start(platform, "empty", {});
    register_start(platform, "pupil40", {pupil_file});
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::remove(pupil_file.c_str());
  return 0;
}
