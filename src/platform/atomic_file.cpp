#include "platform/atomic_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

#include "model/ui_text.h"

namespace amp {
namespace {

// QSaveFile's commit renames over the target even when the flush inside it
// failed (a full disk shows only there for a small file), so the flush is
// made and checked before. Each step keeps the error number it failed with.
class SaveFile final : public AtomicFile {
 public:
  explicit SaveFile(const QString& path) : file_(path) {}
  bool open() override { return noted(file_.open(QIODevice::WriteOnly)); }
  long long write(const char* data, long long size) override {
    errno = 0;
    const long long taken = file_.write(data, size);
    code_ = taken <= 0 ? errno : 0;
    return taken;
  }
  bool flush() override {
    errno = 0;
    if (file_.flush() && file_.error() == QFileDevice::NoError) return true;
    // A flush that got only part of the bytes out (the disk filled on the
    // way) gives no reason; one more meets the full disk and takes its words.
    if (file_.bytesToWrite() > 0) file_.flush();
    code_ = errno;
    return false;
  }
  bool commit() override { return noted(file_.commit()); }
  void cancel() override { file_.cancelWriting(); }
  QString error() const override { return file_.errorString(); }
  int system_error() const override { return code_; }

 private:
  bool noted(bool done) {
    code_ = done ? 0 : errno;
    return done;
  }

  QSaveFile file_;
  int code_ = 0;
};

struct SystemReason {
  int code;
  const char* text;
};
// The system's errors a save meets, in the user's words.
constexpr SystemReason kSystemReasons[] = {
    {ENOSPC, AMP_TEXT("Message", "磁盘已满")},       {EDQUOT, AMP_TEXT("Message", "已用完磁盘配额")},
    {EFBIG, AMP_TEXT("Message", "文件太大")},        {EROFS, AMP_TEXT("Message", "磁盘是只读的")},
    {EACCES, AMP_TEXT("Message", "没有写入的权限")}, {EPERM, AMP_TEXT("Message", "没有写入的权限")},
    {EIO, AMP_TEXT("Message", "读写磁盘时出错")},    {ENAMETOOLONG, AMP_TEXT("Message", "文件名太长")},
};

std::string utf8(const QString& text) { return text.toUtf8().toStdString(); }

}  // namespace

std::string save_failure_reason(const QString& path, int code, const QString& words) {
  const QFileInfo file(path);
  const QFileInfo folder(file.absolutePath());
  const std::string folder_name = utf8(QDir::toNativeSeparators(folder.absoluteFilePath()));
  if (!folder.isDir()) return with_args(ui_text("Message", "文件夹不存在：%1"), {folder_name});
  // The new bytes go to a file beside the old one first: the folder must take it.
  if (!folder.isWritable()) return with_args(ui_text("Message", "文件夹不可写：%1"), {folder_name});
  if (file.isDir()) return ui_text("Message", "已有同名的文件夹");
  if (file.exists() && !file.isWritable()) return ui_text("Message", "文件是只读的");
  for (const SystemReason& reason : kSystemReasons)
    if (reason.code == code) return ui_text("Message", reason.text);
  return utf8(words);
}

FileWrite write_atomically(AtomicFile& file, std::string_view bytes) {
  // The reason is read before cancelling: QSaveFile's cancel puts its own
  // "writing cancelled" in place of the system's words.
  const auto failed = [&file](bool cancel) {
    FileWrite failure{file.error().toStdString()};
    if (cancel) file.cancel();
    return failure;
  };
  if (!file.open()) return failed(false);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const long long taken = file.write(bytes.data() + done, static_cast<long long>(bytes.size() - done));
    if (taken <= 0) return failed(true);
    done += static_cast<std::size_t>(taken);
  }
  if (!file.flush()) return failed(true);
  if (!file.commit()) return failed(false);
  return {};
}

FileWrite save_file_atomically(const QString& path, std::string_view bytes) {
  SaveFile file(path);
  FileWrite written = write_atomically(file, bytes);
  if (!written)
    written.failure = save_failure_reason(path, file.system_error(), QString::fromStdString(written.failure));
  return written;
}

}  // namespace amp
