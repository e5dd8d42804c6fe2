#pragma once
// The files under tests/fixtures: small experiments and drawings, and under
// cases/ the files of bug reports (damaged, hostile, slow to compute or
// once computed wrongly).

#include <fstream>
#include <iterator>
#include <string>

namespace amp::test_support {

// The bytes of the file at `path`; "" when it cannot be read.
inline std::string read_file_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The bytes of tests/fixtures/<name>; "" when it cannot be read.
inline std::string read_fixture(const std::string& name) {
  return read_file_bytes(std::string(AMPELUNE_FIXTURES) + "/" + name);
}

}  // namespace amp::test_support
