#pragma once
// A named pipe that a test hands to code which must never open it. A writer
// waits on it all the while: code that opens it after all is answered with
// an end of file at once (and fails its test) instead of waiting for ever.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

namespace amp::test_support {

class UnreadFifo {
 public:
  explicit UnreadFifo(std::string path) : path_(std::move(path)) {
    made_ = ::mkfifo(path_.c_str(), 0600) == 0;
    if (made_)
      writer_ = std::thread([this] {
        while (!done_) {
          const int end = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC);  // waits for a reader
          if (end >= 0) {
            opened_by_reader_ = opened_by_reader_ || !done_;
            ::close(end);
          }
        }
      });
  }
  ~UnreadFifo() {
    if (!made_) return;
    done_ = true;
    // A reader of its own, held open until the writer has seen it, lets the
    // writer's last open return.
    const int release = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    writer_.join();
    if (release >= 0) ::close(release);
    ::unlink(path_.c_str());
  }
  UnreadFifo(const UnreadFifo&) = delete;
  UnreadFifo& operator=(const UnreadFifo&) = delete;

  bool made() const { return made_; }
  const std::string& path() const { return path_; }
  // Whether anything opened the pipe so far.
  bool opened() const { return opened_by_reader_; }

 private:
  std::string path_;
  bool made_ = false;
  std::atomic<bool> done_{false};
  std::atomic<bool> opened_by_reader_{false};
  std::thread writer_;
};

}  // namespace amp::test_support
