// Writes the example experiments into the folder named on the command line.

#include <QGuiApplication>
#include <cstdio>
#include <fstream>
#include <string>

#include "example_recipes.h"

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
    const std::string path = std::string(argv[1]) + "/" + std::string(recipe.file_name);
    std::ofstream out(path, std::ios::binary);
    out << builder.file_bytes();
    if (!out.flush()) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
