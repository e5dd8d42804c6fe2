#include "platform/atomic_file.h"

#include <QSaveFile>

namespace amp {
namespace {

// QSaveFile's commit renames over the target even when the flush inside it
// failed (a full disk shows only there for a small file), so the flush is
// made and checked before.
class SaveFile final : public AtomicFile {
 public:
  explicit SaveFile(const QString& path) : file_(path) {}
  bool open() override { return file_.open(QIODevice::WriteOnly); }
  long long write(const char* data, long long size) override { return file_.write(data, size); }
  bool flush() override {
    if (file_.flush() && file_.error() == QFileDevice::NoError) return true;
    // A flush that got only part of the bytes out (the disk filled on the
    // way) gives no reason; one more meets the full disk and takes its words.
    if (file_.bytesToWrite() > 0) file_.flush();
    return false;
  }
  bool commit() override { return file_.commit(); }
  void cancel() override { file_.cancelWriting(); }
  QString error() const override { return file_.errorString(); }

 private:
  QSaveFile file_;
};

}  // namespace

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
  return write_atomically(file, bytes);
}

}  // namespace amp
