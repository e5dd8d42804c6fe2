#pragma once
// Saving a file so that a failure never costs the file that was there: the
// bytes go to a temporary file beside it, which replaces it only when every
// write and the flush went through. The steps sit behind a small interface
// so that tests can make any one of them fail.

#include <QString>
#include <string_view>

#include "model/services.h"

namespace amp {

class AtomicFile {
 public:
  virtual ~AtomicFile() = default;
  virtual bool open() = 0;
  // Bytes taken, or a negative number on failure.
  virtual long long write(const char* data, long long size) = 0;
  // Hands everything written on to the file system; false on any error.
  virtual bool flush() = 0;
  // Replaces the target with what was written.
  virtual bool commit() = 0;
  // Drops what was written; the target stays as it was.
  virtual void cancel() = 0;
  // Why the last step failed, in the system's words.
  virtual QString error() const = 0;
  // The system's error number the failing step left (errno), 0 when unknown.
  virtual int system_error() const { return 0; }
};

// Opens, writes every byte, flushes, and commits only when all of that
// succeeded; on any failure cancels what was written and says why, in the
// words the failing step gave.
FileWrite write_atomically(AtomicFile& file, std::string_view bytes);

// Why saving into `path` failed, in the user's language: what stands in the
// way where the folder or the file does (the folder missing or not writable,
// a folder of the file's name, the file read-only), else the reason for the
// system's error number `code` where the program words it, else `words`, the
// system's own.
std::string save_failure_reason(const QString& path, int code, const QString& words);

// Writes `bytes` as the whole content of the file at `path` through
// QSaveFile; on a failure, says why (save_failure_reason).
FileWrite save_file_atomically(const QString& path, std::string_view bytes);

}  // namespace amp
