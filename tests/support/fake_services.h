#pragma once
// A Services double for tests: records every message box and setting write,
// answers from scripted values, keeps files in memory and draws "random"
// numbers from a fixed list.

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/circuit_file.h"
#include "model/services.h"

namespace amp::test_support {

// Returns the queued values in turn (each clamped into lo..hi), then lo.
class FixedRandom final : public RandomSource {
 public:
  FixedRandom() = default;
  explicit FixedRandom(std::vector<int> values) : values_(values.begin(), values.end()) {}
  void push(int value) { values_.push_back(value); }

  int uniform(int lo, int hi) override {
    draws.push_back({lo, hi});
    if (values_.empty()) return lo;
    const int value = values_.front();
    values_.pop_front();
    return value < lo ? lo : value > hi ? hi : value;
  }

  struct Draw {
    int lo;
    int hi;
  };
  std::vector<Draw> draws;

 private:
  std::deque<int> values_;
};

struct MessageBoxCall {
  std::string text;
  std::string title;  // the title's source text
  MessageTitle title_id;
  MessageButtons buttons;
  MessageIcon icon;
};

class FakeServices : public Services {
 public:
  MessageAnswer message_box(const std::string& text, MessageTitle title, MessageButtons buttons,
                            MessageIcon icon) override {
    message_boxes.push_back({text, std::string(message_title_text(title).source), title, buttons, icon});
    if (on_message_box) return on_message_box(message_boxes.back());
    if (answers.empty()) return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
    const MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
  }

  std::optional<std::string> file_dialog(const FileDialogRequest& request) override {
    file_dialogs.push_back(request);
    if (dialog_answers.empty()) return std::nullopt;
    std::optional<std::string> answer = dialog_answers.front();
    dialog_answers.pop_front();
    return answer;
  }

  // The job is Qt's to draw: a test that looks at the page sets `on_print`.
  void print_preview(const PrintJob& job) override {
    ++print_previews;
    if (on_print) on_print(job);
  }

  std::string setting(const std::string& name, const std::string& fallback) override {
    const auto it = settings.find(name);
    return it == settings.end() ? fallback : it->second;
  }
  void set_setting(const std::string& name, const std::string& value) override {
    settings[name] = value;
    setting_writes.push_back({name, value});
  }

  // As the disk answers for a regular file.
  FileRead read_file(const std::string& path, std::size_t limit) override {
    const auto it = files.find(path);
    if (it == files.end()) return {{}, cannot_open_file_message(path)};
    if (it->second.size() > limit) return {{}, too_large_message(limit, path)};
    return {it->second, {}};
  }
  FileWrite write_file(const std::string& path, const std::string& bytes) override {
    if (fail_writes) return {kWriteFailure};
    files[path] = bytes;
    return {};
  }
  bool file_exists(const std::string& path) override { return files.count(path) != 0; }

  bool open_with_shell(const std::string& path) override {
    shell_opened.push_back(path);
    return shell_opens;
  }
  bool show_page(const std::string& path) override {
    if (pages_show) pages_shown.push_back(path);
    return pages_show;
  }
  std::string md5_hex(const std::string& bytes) override { return "md5:" + bytes; }
  void play_looping_sound(const std::string& wave_bytes) override {
    sound_playing = true;
    played_sounds.push_back(wave_bytes);
  }
  void stop_sound() override {
    sound_playing = false;
    ++sound_stops;
  }

  RandomSource& random() override { return random_source; }
  double seconds() override { return now += tick; }
  std::string program_folder() override { return folder; }
  std::string user_cache_folder() override { return cache_folder; }
  std::vector<std::string> command_line_arguments() override { return arguments; }

  // What the code under test did.
  std::vector<MessageBoxCall> message_boxes;
  std::vector<FileDialogRequest> file_dialogs;
  std::vector<std::pair<std::string, std::string>> setting_writes;
  std::vector<std::string> shell_opened;
  std::vector<std::string> pages_shown;  // in the program's own window
  std::vector<std::string> played_sounds;
  int print_previews = 0;
  bool sound_playing = false;
  int sound_stops = 0;

  // What it will be answered: by `on_message_box` where a test sets it (to
  // show the real box), else from `answers`.
  std::function<MessageAnswer(const MessageBoxCall&)> on_message_box;
  std::deque<MessageAnswer> answers;
  std::deque<std::optional<std::string>> dialog_answers;
  std::map<std::string, std::string> settings;
  std::map<std::string, std::string> files;
  bool fail_writes = false;  // every write fails, for kWriteFailure
  static constexpr const char* kWriteFailure = "No space left on device";
  bool shell_opens = true;  // false: no program is registered to open a document
  bool pages_show = true;   // false: the program has no window to show a page in
  FixedRandom random_source;
  // The clock: at `now`, moved on by `tick` each time it is read, so that a
  // test makes the work between two readings take that long.
  double now = 0.0, tick = 0.0;
  std::string folder = "/program";
  std::string cache_folder = "/cache";
  std::vector<std::string> arguments;
  std::function<void(const PrintJob&)> on_print;
};

}  // namespace amp::test_support
