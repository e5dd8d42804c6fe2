#include "platform/file_reading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <cerrno>

#include "model/circuit_file.h"
#include "model/ui_text.h"
#include "platform/qt_services.h"
#include "platform/qt_string.h"

namespace amp {
namespace {

struct KindName {
  mode_t kind;
  const char* name;
};
// What a file that is not a regular one is, in the user's words.
constexpr KindName kKindNames[] = {
    {S_IFDIR, AMP_TEXT("Message", "文件夹")},  {S_IFIFO, AMP_TEXT("Message", "命名管道")},
    {S_IFCHR, AMP_TEXT("Message", "设备")},    {S_IFBLK, AMP_TEXT("Message", "设备")},
    {S_IFSOCK, AMP_TEXT("Message", "套接字")},
};

std::string not_regular_message(const std::string& path, mode_t mode) {
  std::string kind = ui_text("Message", "特殊文件");
  for (const KindName& row : kKindNames)
    if ((mode & S_IFMT) == row.kind) kind = ui_text("Message", row.name);
  return with_args(ui_text("Message", "不是普通文件（%1），无法打开：%2"), {kind, path});
}

FileRead failed(std::string why) { return {{}, std::move(why)}; }

// Closes the file however reading ends.
class OpenFile {
 public:
  explicit OpenFile(int descriptor) : descriptor_(descriptor) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  int descriptor() const { return descriptor_; }

 private:
  int descriptor_;
};

}  // namespace

FileRead read_regular_file(const std::string& path, std::size_t limit) {
  if (std::optional<std::string> why = unusable_path(path)) return failed(std::move(*why));
  const QByteArray name = QFile::encodeName(qstr(path));
  // Asked before opening: opening a named pipe waits for a writer, for ever
  // when none comes.
  struct stat named {};
  if (::stat(name.constData(), &named) != 0) return failed(cannot_open_file_message(path));
  if (!S_ISREG(named.st_mode)) return failed(not_regular_message(path, named.st_mode));
  // Nor does a pipe put in the file's place since it was asked wait: opened
  // without waiting, then asked again what was opened.
  const OpenFile file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (file.descriptor() < 0) return failed(cannot_open_file_message(path));
  struct stat opened {};
  if (::fstat(file.descriptor(), &opened) != 0) return failed(cannot_open_file_message(path));
  if (!S_ISREG(opened.st_mode)) return failed(not_regular_message(path, opened.st_mode));
  // Read up to one byte past the limit, which tells a file that holds more
  // (it may grow while it is read).
  constexpr std::size_t kPiece = 64 * 1024;
  FileRead read;
  while (read.bytes.size() <= limit) {
    const std::size_t held = read.bytes.size();
    read.bytes.resize(held + std::min(kPiece, limit + 1 - held));
    const ssize_t got = ::read(file.descriptor(), read.bytes.data() + held, read.bytes.size() - held);
    if (got < 0 && errno == EINTR) {
      read.bytes.resize(held);
      continue;
    }
    if (got < 0) return failed(cannot_open_file_message(path));
    read.bytes.resize(held + static_cast<std::size_t>(got));
    if (got == 0) break;
  }
  if (read.bytes.size() > limit) return failed(too_large_message(limit, path));
  return read;
}

}  // namespace amp
