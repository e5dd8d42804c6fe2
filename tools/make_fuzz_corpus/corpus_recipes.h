#pragma once
// The circuit file fuzzer's seeds that reach what the fixtures never make it
// reach: experiments that leave the reduction a network of so many nodes
// that nodal analysis factorises it sparsely (meshes of resistors, with an
// ideal ammeter or a rheostat as a potentiometer inside, with resistances
// over 15 decades; the ladder the reduction refuses), the multimeter
// measuring a mesh's resistance, networks no step reduces and no diagram
// draws without crossings (K5, K3,3, a triangle of ideal ammeters across a
// mesh), and hand drawings whose diagram needs a general block. Each is written by the program's own file
// writer from a generated circuit; make_fuzz_corpus writes them into fuzz/corpus.

#include <string>
#include <vector>

namespace amp::fuzz {

// What a seed is made to reach.
enum class SeedReach {
  SparseSolve,    // an experiment computed by nodal analysis with a sparse factorisation
  SparseLU,       // the same by sparse LU: its network has a branch of no resistance
  OhmmeterSolve,  // the multimeter's resistance measurement by nodal analysis
  CrossingBlock,  // an experiment computed by nodal analysis whose diagram's general block has crossings
  GeneralBlock,   // a hand drawing whose diagram holds a general block
};

struct CorpusSeed {
  std::string file_name;
  SeedReach reach;
  std::string bytes;  // the file as the program saves it
};

std::vector<CorpusSeed> corpus_seeds();

}  // namespace amp::fuzz
