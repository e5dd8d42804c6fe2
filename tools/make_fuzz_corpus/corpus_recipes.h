#pragma once
// The circuit file fuzzer's seeds that reach what the fixtures never make it
// reach: experiments that leave the reduction a network of so many nodes
// that nodal analysis factorises it sparsely (meshes of resistors, the ladder
// the reduction refuses), and hand drawings whose diagram needs a general
// block. Each is written by the program's own file writer from a generated
// circuit; make_fuzz_corpus writes them into fuzz/corpus.

#include <string>
#include <vector>

namespace amp::fuzz {

// What a seed is made to reach.
enum class SeedReach {
  SparseSolve,   // an experiment computed by nodal analysis with a sparse factorisation
  GeneralBlock,  // a hand drawing whose diagram holds a general block
};

struct CorpusSeed {
  std::string file_name;
  SeedReach reach;
  std::string bytes;  // the file as the program saves it
};

std::vector<CorpusSeed> corpus_seeds();

}  // namespace amp::fuzz
