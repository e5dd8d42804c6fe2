// Writes the example experiments and the lessons into the folder named on
// the command line, once in each language of the user interface: Chinese in
// the folder itself, a translation in its subfolder (model/ui_languages.h).

#include <QGuiApplication>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "example_recipes.h"
#include "lesson_boards.h"
#include "platform/lesson_file.h"
#include "platform/ui_language.h"

namespace {

bool write_file(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  if (out.flush()) return true;
  std::fprintf(stderr, "cannot write %s\n", path.c_str());
  return false;
}

// The examples and lessons in the installed language, its notes the row `language` of each text.
bool write_examples(const std::string& folder, std::size_t language) {
  for (const amp::examples::ExampleRecipe& recipe : amp::examples::example_recipes()) {
    amp::examples::ExampleBuilder builder(language);
    recipe.build(builder);
    if (!write_file(folder + "/" + std::string(recipe.file_name), builder.file_bytes())) return false;
  }
  for (std::size_t i = 0; i < amp::kExampleLessons.size(); ++i) {
    const amp::ExampleLesson& row = amp::kExampleLessons[i];
    amp::examples::ExampleBuilder builder(language);
    amp::examples::lesson_boards()[i](builder);
    amp::Lesson lesson = amp::example_lesson(row);
    lesson.experiment = builder.file_bytes();
    if (!write_file(folder + "/" + std::string(row.file_name), amp::lesson_file_bytes(lesson))) return false;
  }
  return true;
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
  for (std::size_t language = 0; language < std::size(amp::kUiLanguages); ++language) {
    const amp::UiLanguage& ui_language = amp::kUiLanguages[language];
    // The lessons' titles and tasks are the translations the program has.
    if (!amp::install_ui_language(ui_language) && !ui_language.translations.empty()) {
      std::fprintf(stderr, "no translation %s\n", std::string(ui_language.translations).c_str());
      return 1;
    }
    std::filesystem::path folder = argv[1];
    if (const std::string_view subfolder = amp::examples_subfolder(ui_language); !subfolder.empty())
      folder /= subfolder;
    // A folder that cannot be made is told by the first file that cannot be written.
    std::error_code not_made;
    std::filesystem::create_directories(folder, not_made);
    if (!write_examples(folder.string(), language)) return 1;
  }
  return 0;
}
