#pragma once
// A screen reader on the desktop's accessibility bus, listening to this test
// program through Qt's own bridge: atspi_listener.py, run as a child
// process, reports what the program sends over AT-SPI. Needs the test to run
// inside atspi_session.sh (a D-Bus session, an X server, the AT-SPI bus).

#include <QJsonObject>
#include <QProcess>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace amp::test_support {

struct Heard {
  std::string event;  // "focus", "name", "description", "text", "announcement", "window", "item"
  std::string name;   // of the object the event is about
  std::string role;
  std::string description;
  std::string text;  // the new name, description, text or announcement
  bool focused = false;
};

class ScreenReader {
 public:
  ScreenReader();
  ~ScreenReader();
  ScreenReader(const ScreenReader&) = delete;
  ScreenReader& operator=(const ScreenReader&) = delete;

  // Empty once the listener hears the program; else why it cannot.
  const std::string& unavailable() const { return unavailable_; }
  // Whether a test that cannot hear the program fails rather than skips: in
  // CI (AMPELUNE_CI set), where everything the bus needs is installed.
  static bool required();

  // Every event the listener received since the last call: the program's
  // queued work is done first, then a mark goes out and everything before
  // it is collected.
  std::vector<Heard> events();
  // Hears what the program sent so far, while what it is about still shows
  // (a dialog answered at once is gone before the listener asks about it);
  // the next events() returns it.
  void listen();
  // What a screen reader speaks of `events`: a focused object's name and
  // description, changes of the focused object's name, description or text,
  // announcements, a window come up with the texts it shows; one line each.
  static std::vector<std::string> spoken(const std::vector<Heard>& events);
  // The experiment canvas's children as the bus gives them.
  std::vector<Heard> canvas_items();

 private:
  std::optional<QJsonObject> next_line(int wait_ms);
  std::vector<Heard> until(const char* event, const QString& text);
  // Starts the listener; true once it hears this program.
  bool hears_program();
  void stop_listener();
  // Sends a mark the listener reports once every earlier event has gone out.
  QString send_mark();

  QProcess listener_;
  std::vector<std::unique_ptr<QWidget>> markers_;  // one for each mark sent
  int marks_ = 0;
  std::vector<Heard> heard_;  // by listen(), not yet returned
  std::string unavailable_;
};

}  // namespace amp::test_support
