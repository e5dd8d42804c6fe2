// Writes the example experiments and the lessons made from them into the
// folder named on the command line.

#include <QGuiApplication>
#include <cstdio>
#include <fstream>
#include <string>

#include "example_recipes.h"
#include "lesson/example_lessons.h"
#include "platform/lesson_file.h"

namespace {

bool write_file(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  if (out.flush()) return true;
  std::fprintf(stderr, "cannot write %s\n", path.c_str());
  return false;
}

// A lesson's experiment: its example with one part as the pupil finds it.
std::string lesson_experiment(const amp::ExampleLesson& lesson) {
  amp::examples::ExampleBuilder builder;
  amp::examples::example_recipes().at(lesson.example).build(builder);
  for (std::size_t i = 1; i <= builder.state().experiment_components.size(); ++i)
    if (builder.part(i).name == lesson.changed_part) builder.part(i).word4 = lesson.changed_state;
  return builder.file_bytes();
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
  for (const amp::ExampleLesson& row : amp::kExampleLessons) {
    amp::Lesson lesson = amp::example_lesson(row);
    lesson.experiment = lesson_experiment(row);
    if (!write_file(std::string(argv[1]) + "/" + std::string(row.file_name), amp::lesson_file_bytes(lesson)))
      return 1;
  }
  return 0;
}
