// Writes the circuit file fuzzer's generated seeds (corpus_recipes.h) into
// the folder named on the command line.

#include <cstdio>
#include <fstream>
#include <string>

#include "corpus_recipes.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_fuzz_corpus FOLDER\n");
    return 2;
  }
  for (const amp::fuzz::CorpusSeed& seed : amp::fuzz::corpus_seeds()) {
    const std::string path = std::string(argv[1]) + "/" + seed.file_name;
    std::ofstream out(path, std::ios::binary);
    out << seed.bytes;
    if (!out.flush()) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
