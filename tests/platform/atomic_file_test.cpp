#include "platform/atomic_file.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>
#include <vector>

#include "platform/qt_services.h"

namespace amp {
namespace {

// An AtomicFile that fails at the step it is told to, and keeps the steps run.
// Like QSaveFile, cancelling replaces the reason of the failure with its own.
class ScriptedFile final : public AtomicFile {
 public:
  explicit ScriptedFile(std::string failing, long long chunk = 1 << 20)
      : failing_(std::move(failing)), chunk_(chunk) {}
  bool open() override { return step("open"); }
  long long write(const char*, long long size) override {
    if (!step("write")) return -1;
    const long long taken = std::min(size, chunk_);
    written += taken;
    return taken;
  }
  bool flush() override { return step("flush"); }
  bool commit() override { return step("commit"); }
  void cancel() override { steps.push_back("cancel"); }
  QString error() const override {
    return QString::fromStdString(steps.back() == "cancel" ? "cancelled" : failing_ + " failed");
  }

  std::vector<std::string> steps;
  long long written = 0;

 private:
  bool step(const std::string& name) {
    steps.push_back(name);
    return name != failing_;
  }
  std::string failing_;
  long long chunk_;
};

// A failure says why in the words of the step that failed, not of the cancel
// that follows it.
TEST(WriteAtomically, CommitsOnlyWhenEveryWriteAndTheFlushWentThrough) {
  struct Case {
    const char* failing;
    std::vector<std::string> steps;
  };
  const Case cases[] = {
      {"", {"open", "write", "flush", "commit"}},       {"open", {"open"}},
      {"write", {"open", "write", "cancel"}},           {"flush", {"open", "write", "flush", "cancel"}},
      {"commit", {"open", "write", "flush", "commit"}},  // QSaveFile drops its own temporary file
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("failing: ") + c.failing);
    ScriptedFile file(c.failing);
    const FileWrite written = write_atomically(file, "344 bytes of an experiment");
    EXPECT_EQ(written.failure, *c.failing == '\0' ? "" : std::string(c.failing) + " failed");
    EXPECT_EQ(file.steps, c.steps);
  }

  // A write that takes part of the bytes is followed by more writes.
  ScriptedFile partial("", 4);
  EXPECT_TRUE(write_atomically(partial, "0123456789"));
  EXPECT_EQ(partial.written, 10);
  EXPECT_EQ(partial.steps.size(), 6u);  // open, three writes, flush, commit
}

// A tmpfs of a few kilobytes (read-only with MS_RDONLY), mounted in a mount
// namespace of this thread's own so that nothing shows outside the test.
// Needs the right to mount (root, or CAP_SYS_ADMIN); without it the test is
// skipped, but fails in CI (AMPELUNE_CI set), which runs as root.
class SmallDisk {
 public:
  explicit SmallDisk(const QString& folder, unsigned long flags = 0) : folder_(folder.toStdString()) {
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", folder_.c_str(), "tmpfs", flags, "size=16k") != 0) {
      reason_ = std::string("cannot mount a small tmpfs here: ") + std::strerror(errno);
      return;
    }
    mounted_ = true;
  }
  ~SmallDisk() {
    if (mounted_) umount(folder_.c_str());
  }
  bool mounted() const { return mounted_; }
  const std::string& reason() const { return reason_; }

 private:
  std::string folder_;
  std::string reason_;
  bool mounted_ = false;
};

#define REQUIRE_MOUNTED(disk)                                                   \
  if (!(disk).mounted()) {                                                      \
    if (!qEnvironmentVariableIsEmpty("AMPELUNE_CI")) FAIL() << (disk).reason(); \
    GTEST_SKIP() << (disk).reason();                                            \
  }

TEST(WriteAtomically, AFullDiskKeepsTheOldFileByteForByte) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  SmallDisk disk(folder.path());
  REQUIRE_MOUNTED(disk);

  QtServices services;
  const std::string path = (folder.path() + "/实验.aie").toStdString();
  const std::string old_bytes(344, '\x5a');
  ASSERT_TRUE(services.write_file(path, old_bytes));

  // Fill the disk to its last byte.
  QFile filler(folder.path() + "/filler");
  ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
  const QByteArray block(512, 'f');
  while (filler.write(block) == block.size()) {
  }
  filler.close();

  EXPECT_EQ(services.write_file(path, std::string(344, '\x33')).failure, "磁盘已满");
  EXPECT_EQ(services.read_file(path, old_bytes.size()).bytes, old_bytes);
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 2) << "no temporary file left behind";
}

// This process's limit on the size of a file it writes, lowered while the
// object lives, with the signal a write past it raises ignored: the write
// then fails as on a full disk, at the flush, and needs no rights.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) : old_signal_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit lowered = old_;
    lowered.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, old_signal_);
  }

 private:
  void (*old_signal_)(int);
  rlimit old_{};
};

// The user hears the reason the failing flush met, whether
// no byte fitted or only some did, and the old file stays as it was.
TEST(WriteAtomically, AFailedFlushSaysTheSystemsReason) {
  for (const rlim_t room : {0, 100}) {
    SCOPED_TRACE(room);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QtServices services;
    const std::string path = (folder.path() + "/实验.aie").toStdString();
    const std::string old_bytes(344, '\x5a');
    ASSERT_TRUE(services.write_file(path, old_bytes));
    FileWrite written;
    {
      const FileSizeLimit limit(room);
      written = services.write_file(path, std::string(4096, '\x33'));
    }
    EXPECT_EQ(written.failure, "文件太大");
    EXPECT_EQ(services.read_file(path, old_bytes.size()).bytes, old_bytes);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1) << "no temporary file left behind";
  }
}

// A folder that takes no new file is named as the reason, not the file;
// the reasons are the program's own words, in the user's language.
TEST(WriteAtomically, AFolderThatTakesNoFileIsTheReason) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  SmallDisk disk(folder.path(), MS_RDONLY);
  REQUIRE_MOUNTED(disk);
  QtServices services;
  EXPECT_EQ(services.write_file((folder.path() + "/实验.aie").toStdString(), "344").failure,
            "文件夹不可写：" + folder.path().toStdString());
}

TEST(WriteAtomically, ReasonsInTheUsersWords) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  ASSERT_TRUE(QDir(folder.path()).mkdir("实验.aie"));
  const QString missing = folder.path() + "/gone";
  const struct {
    QString path;
    int code;
    std::string reason;
  } cases[] = {
      {missing + "/实验.aie", ENOENT, "文件夹不存在：" + missing.toStdString()},
      {folder.path() + "/实验.aie", EISDIR, "已有同名的文件夹"},
      {folder.path() + "/新.aie", ENOSPC, "磁盘已满"},
      {folder.path() + "/新.aie", EROFS, "磁盘是只读的"},
      {folder.path() + "/新.aie", 0, "the system's words"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    EXPECT_EQ(save_failure_reason(c.path, c.code, QStringLiteral("the system's words")), c.reason);
  }
  // A write that fails for want of its folder says so.
  EXPECT_EQ(QtServices().write_file((missing + "/x.aie").toStdString(), "344").failure,
            "文件夹不存在：" + missing.toStdString());
}

}  // namespace
}  // namespace amp
