// Every lesson kept for the lesson fuzzer, and the lessons that come with the
// program, go through the fuzzer's check: read, written back, graded against.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "lesson_file_check.h"
#include "support/fixture_files.h"

namespace amp {
namespace {

namespace fs = std::filesystem;

TEST(LessonCorpusReplay, EveryLessonReadsWritesBackAndGrades) {
  std::vector<fs::path> files;
  for (const char* folder : {AMPELUNE_LESSON_CORPUS, AMPELUNE_EXAMPLES})
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
      if (entry.is_regular_file() && entry.path().extension() == ".ail") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  ASSERT_GE(files.size(), 4u);
  for (const fs::path& file : files)
    EXPECT_TRUE(fuzz::check_lesson_file_input(test_support::read_file_bytes(file.string()))) << file;
}

}  // namespace
}  // namespace amp
