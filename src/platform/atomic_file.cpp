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
  bool flush() override { return file_.flush() && file_.error() == QFileDevice::NoError; }
  bool commit() override { return file_.commit(); }
  void cancel() override { file_.cancelWriting(); }
  QString error() const override { return file_.errorString(); }

 private:
  QSaveFile file_;
};

}  // namespace

bool write_atomically(AtomicFile& file, std::string_view bytes) {
  if (!file.open()) return false;
  std::size_t done = 0;
  while (done < bytes.size()) {
    const long long taken = file.write(bytes.data() + done, static_cast<long long>(bytes.size() - done));
    if (taken <= 0) {
      file.cancel();
      return false;
    }
    done += static_cast<std::size_t>(taken);
  }
  if (!file.flush()) {
    file.cancel();
    return false;
  }
  return file.commit();
}

FileWrite save_file_atomically(const QString& path, std::string_view bytes) {
  SaveFile file(path);
  if (write_atomically(file, bytes)) return {};
  return {file.error().toStdString()};
}

}  // namespace amp
