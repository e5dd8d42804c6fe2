#pragma once
// What the program asks of the desktop: message boxes, file dialogs, the
// settings store, files, the shell, sound, digests, randomness and the
// clock. The Qt implementation lives in platform/; tests use a double that
// records calls.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/random_source.h"

namespace amp {

// The program's caption: the main window's title, and the title of every
// message box that is given none.
inline constexpr std::string_view kProgramCaption = "Ampelune V5.6";

// A picture to print with its footer (platform/print_page.h): drawn with Qt,
// so only named here.
struct PrintJob;

enum class MessageButtons { Ok, YesNo, YesNoDefaultNo, OkCancel, YesNoCancel };
enum class MessageIcon { None, Information, Question, Warning, Critical };
// None: the box went away with no button pressed, so nothing was asked.
enum class MessageAnswer { Ok, Yes, No, Cancel, None };
enum class FileDialogType { Open, Save };

// The titles of the program's message boxes.
enum class MessageTitle {
  Program,          // the program's caption
  Hint,             // 提示
  HintWithColon,    // 提示：
  Lesson,           // 课堂任务
  Summary,          // 电路概况
  LanguageRestart,  // 提示 / Hint: both languages, since the reader may know either
};
// A title's text as written in the code, and the context a translation of
// it is looked up in (null: it is shown as written).
struct MessageTitleText {
  MessageTitle title;
  const char* context;
  std::string_view source;
};
const MessageTitleText& message_title_text(MessageTitle title);

struct FileDialogRequest {
  FileDialogType type = FileDialogType::Open;
  std::string title;
  // The dialog adds it to a name typed without one before it looks for a file
  // of that name, so a save asks before replacing the file the name means.
  std::string default_extension;
  std::string filter;  // "description|pattern|description|pattern"
  // Where the dialog starts: the folder it shows (empty: the user's home
  // folder) and the name it offers (empty: none).
  std::string folder{};
  std::string name{};
};

// Whether a file was written and, when it was not, why: the system's own
// words, never empty on a failure.
struct FileWrite {
  std::string failure;
  explicit operator bool() const { return failure.empty(); }
};

// A file's bytes, or what the user is told of why it was not read (a message
// that names the file), never empty on a failure.
struct FileRead {
  std::string bytes;
  std::string failure;
  explicit operator bool() const { return failure.empty(); }
};

class Services {
 public:
  virtual ~Services() = default;

  virtual MessageAnswer message_box(const std::string& text, MessageTitle title,
                                    MessageButtons buttons = MessageButtons::Ok,
                                    MessageIcon icon = MessageIcon::None) = 0;
  // The chosen file's path, or nothing when the dialog was cancelled.
  virtual std::optional<std::string> file_dialog(const FileDialogRequest& request) = 0;
  // The print preview of the job, from which the user prints it or not.
  virtual void print_preview(const PrintJob& job) = 0;

  // Settings store: text values by name, the default when a value is absent.
  virtual std::string setting(const std::string& name, const std::string& fallback) = 0;
  virtual void set_setting(const std::string& name, const std::string& value) = 0;

  // Files, as raw bytes. Reading takes a regular file of at most `limit`
  // bytes and refuses anything else (a named pipe, a device, a folder) before
  // it opens it. Writing is atomic. Both report failure with its reason.
  virtual FileRead read_file(const std::string& path, std::size_t limit) = 0;
  virtual FileWrite write_file(const std::string& path, const std::string& bytes) = 0;
  virtual bool file_exists(const std::string& path) = 0;

  // Opens a document with its default handler (never through a command line);
  // false when nothing could open it.
  virtual bool open_with_shell(const std::string& path) = 0;
  // Shows an HTML page (a file the program wrote) in a window of the
  // program's own, for a desktop where nothing opens it; false when no
  // window can show it.
  virtual bool show_page(const std::string& path) = 0;
  // MD5 of the bytes as 32 lower-case hexadecimal digits.
  virtual std::string md5_hex(const std::string& bytes) = 0;
  // Plays a PCM WAVE repeatedly until stopped; without an audio device it does nothing.
  virtual void play_looping_sound(const std::string& wave_bytes) = 0;
  virtual void stop_sound() = 0;

  virtual RandomSource& random() = 0;
  // Seconds from a moment of the clock's own choosing, never going back:
  // what times the current animation's frames and their work.
  virtual double seconds() = 0;
  virtual std::string program_folder() = 0;
  // A per-user folder for files the program writes for itself (the help
  // document), created when asked for: never the program's own folder, which
  // an installed program cannot write.
  virtual std::string user_cache_folder() = 0;
  virtual std::vector<std::string> command_line_arguments() = 0;
};

// Opens a document the program wrote (a saved picture) with its default
// handler; when nothing can open it, says in a "提示" box where the file is,
// so that the user can open it another way.
void open_document(Services& services, const std::string& path);
// The same for an HTML page the program wrote (the help document), which the
// program shows in a window of its own where nothing else opens it.
void open_page(Services& services, const std::string& path);

}  // namespace amp
