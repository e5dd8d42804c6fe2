// Every fixture and every input kept from fuzzing goes through the fuzzer's
// check: read into both boards, computed, built into a diagram, written back.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "circuit_file_check.h"
#include "support/fixture_files.h"

namespace amp {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> corpus_files() {
  std::vector<fs::path> files;
  for (const char* folder : {AMPELUNE_FIXTURES, AMPELUNE_FUZZ_CORPUS}) {
    if (!fs::is_directory(folder)) continue;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
      if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

TEST(CorpusReplay, EveryInputReadsComputesAndBuilds) {
  const std::vector<fs::path> files = corpus_files();
  ASSERT_GE(files.size(), 7u);  // the fixtures at least
  for (const fs::path& file : files) {
    EXPECT_TRUE(fuzz::check_circuit_file_input(test_support::read_file_bytes(file.string()))) << file;
  }
}

}  // namespace
}  // namespace amp
