#pragma once
// The desktop services of the program, over Qt: message boxes, file dialogs,
// per-user settings, files, the shell, MD5, the looping bell sound, the random
// source, the program's folder, the user's cache folder and the command line.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTextBrowser>
#include <QWidget>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "model/services.h"

class QFileDialog;
class QTemporaryFile;

namespace amp {

class LoopingSound;

// Turns "description|pattern|description|pattern" into Qt's filter list
// ("description (pattern);;description (pattern)"); a pattern may hold several
// globs separated by ';'.
QString qt_file_filter(const std::string& filter);
// The extension a name typed without one takes while the Qt filter is chosen:
// its first pattern's, in lower case, when that is one plain extension
// ("*.png"); otherwise `fallback` ("*.*", "*").
QString filter_extension(const QString& qt_filter, const QString& fallback);
// The dialog a request asks for, not yet shown. It is Qt's own dialog on
// every desktop: it adds the default extension to a name typed without one
// before it looks for a file of that name, so saving asks before it replaces
// "a.aie" whether the user typed "a" or "a.aie".
std::unique_ptr<QFileDialog> make_file_dialog(QWidget* owner, const FileDialogRequest& request);
// A message box's title as it is shown, in the chosen language.
QString message_box_title(MessageTitle title);

// Why a file's name given as bytes (on a command line) cannot be used:
// bytes that do not survive the toolkit's strings would name another file.
// Nothing for a name that can be used.
std::optional<std::string> unusable_path(const std::string& path);

class QtServices final : public Services {
 public:
  QtServices();
  ~QtServices() override;

  // The window that owns message boxes and dialogs when none of the
  // program's windows is active (may be null).
  void set_owner(QWidget* owner) { owner_ = owner; }
  // With no window (an export from the command line) a message box's text
  // goes to standard error and the box answers with its default button; a
  // file dialog is cancelled.
  void set_headless(bool headless) { headless_ = headless; }
  // The program's arguments (without its own name and the toolkit's options)
  // as the bytes they were given: Qt's own list has already turned bytes that
  // are not text into other characters.
  void set_command_line(std::vector<std::string> arguments) { arguments_ = std::move(arguments); }

  MessageAnswer message_box(const std::string& text, MessageTitle title, MessageButtons buttons,
                            MessageIcon icon) override;
  std::optional<std::string> file_dialog(const FileDialogRequest& request) override;
  void print_preview(const PrintJob& job) override;

  std::string setting(const std::string& name, const std::string& fallback) override;
  void set_setting(const std::string& name, const std::string& value) override;

  FileRead read_file(const std::string& path, std::size_t limit) override;
  FileWrite write_file(const std::string& path, const std::string& bytes) override;
  bool file_exists(const std::string& path) override;

  bool open_with_shell(const std::string& path) override;
  bool show_page(const std::string& path) override;
  std::string md5_hex(const std::string& bytes) override;
  void play_looping_sound(const std::string& wave_bytes) override;
  void stop_sound() override;

  RandomSource& random() override { return random_; }
  double seconds() override;
  std::string program_folder() override;
  std::string user_cache_folder() override;
  std::vector<std::string> command_line_arguments() override;

 private:
  // What a box or dialog opening now belongs to: a modal dialog that is up,
  // else the window the user works in, so that the desktop keeps that
  // window in front once the dialog has gone.
  QWidget* dialog_owner();

  QWidget* owner_ = nullptr;
  // The window the last box or dialog belonged to, or the last window (not
  // a dialog or a menu) that had the focus. As a dialog closes no window is
  // active until the window manager has given its owner the focus again: a
  // box that follows at once (a file saved from the drawing board, then its
  // question; the board's wire chooser, then why no wire was laid) belongs
  // to that window too.
  QPointer<QWidget> worked_in_;
  QObject focus_watch_;  // what follows the focus for worked_in_ lives as long as this
  // The window show_page shows its pages in, while it is open.
  QPointer<QTextBrowser> page_;
  bool headless_ = false;
  std::vector<std::string> arguments_;
  DefaultRandom random_;
  std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
  std::unique_ptr<QTemporaryFile> sound_file_;
  std::unique_ptr<LoopingSound> sound_;
};

}  // namespace amp
