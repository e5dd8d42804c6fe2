#pragma once
// The services double with its files on disk, read and written as the
// program reads and writes them; every message still recorded.

#include "platform/qt_services.h"
#include "support/fake_services.h"

namespace amp::test_support {

class DiskServices : public FakeServices {
 public:
  FileRead read_file(const std::string& path, std::size_t limit) override {
    return disk_.read_file(path, limit);
  }
  FileWrite write_file(const std::string& path, const std::string& bytes) override {
    return disk_.write_file(path, bytes);
  }
  bool file_exists(const std::string& path) override { return disk_.file_exists(path); }

 private:
  QtServices disk_;
};

}  // namespace amp::test_support
