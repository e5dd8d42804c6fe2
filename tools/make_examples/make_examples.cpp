// Writes the example experiments and the lessons into the folder named on
// the command line.

#include <QGuiApplication>
#include <cstdio>
#include <fstream>
#include <string>

#include "example_recipes.h"
#include "lesson_boards.h"
#include "platform/lesson_file.h"

namespace {

bool write_file(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  if (out.flush()) return true;
  std::fprintf(stderr, "cannot write %s\n", path.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_examples FOLDER\n");
    return 2;
  }
  // The notes are measured in their font, which needs no screen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  for (const amp::examples::ExampleRecipe& recipe : amp::examples::example_recipes()) {
    amp::examples::ExampleBuilder builder;
    recipe.build(builder);
    if (!write_file(std::string(argv[1]) + "/" + std::string(recipe.file_name), builder.file_bytes()))
      return 1;
  }
  for (std::size_t i = 0; i < amp::kExampleLessons.size(); ++i) {
    const amp::ExampleLesson& row = amp::kExampleLessons[i];
    amp::examples::ExampleBuilder builder;
    amp::examples::lesson_boards()[i](builder);
    amp::Lesson lesson = amp::example_lesson(row);
    lesson.experiment = builder.file_bytes();
    if (!write_file(std::string(argv[1]) + "/" + std::string(row.file_name), amp::lesson_file_bytes(lesson)))
      return 1;
  }
  return 0;
}
