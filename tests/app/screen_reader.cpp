#include "screen_reader.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonDocument>
#include <QTimer>
#include <utility>

namespace amp::test_support {
namespace {

constexpr int kLineWait = 20000;  // ms for a line the listener owes; only a broken bus takes that long
constexpr int kHandshakeWait = 250;
constexpr int kHandshakeTries = 40;
constexpr int kListenerTries = 3;

std::string text(const QJsonObject& line, const char* key) {
  return line.value(key).toString().toStdString();
}

Heard heard_of(const QJsonObject& line) {
  return {text(line, "event"),       text(line, "name"), text(line, "role"),
          text(line, "description"), text(line, "text"), line.value("focused").toBool()};
}

}  // namespace

bool ScreenReader::required() { return !qEnvironmentVariableIsEmpty("AMPELUNE_CI"); }

ScreenReader::ScreenReader() {
  if (qEnvironmentVariableIsEmpty("AMPELUNE_ATSPI_SESSION")) {
    unavailable_ = "not run inside atspi_session.sh";
    return;
  }
  listener_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // Qt's bridge may miss a listener registering while it asks the bus which
  // events are wanted, and then sends it nothing: another listener registers again.
  for (int k = 0; k < kListenerTries && !hears_program(); ++k) stop_listener();
}

bool ScreenReader::hears_program() {
  listener_.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(AMPELUNE_ATSPI_LISTENER),
                                                       QString::number(QCoreApplication::applicationPid())});
  const std::optional<QJsonObject> first = next_line(kLineWait);
  if (!first || first->value("event").toString() != QStringLiteral("ready")) {
    unavailable_ = "no AT-SPI listener: " + (first ? text(*first, "text") : std::string("it said nothing"));
    return false;
  }
  // Qt's bridge turns accessibility on once it has reached the bus, and learns
  // from the bus which events a listener wants a moment after it registers:
  // marks go out until one comes back.
  for (int k = 0; k < kHandshakeTries; ++k) {
    send_mark();
    for (std::optional<QJsonObject> line = next_line(kHandshakeWait); line; line = next_line(kHandshakeWait))
      if (line->value("event").toString() == QStringLiteral("mark")) {
        unavailable_.clear();
        return true;
      }
  }
  unavailable_ = QAccessible::isActive()
                     ? "the program's events never reached the listener"
                     : "Qt's bridge never reached the bus (QT_LINUX_ACCESSIBILITY_ALWAYS_ON)";
  return false;
}

void ScreenReader::stop_listener() {
  if (listener_.state() == QProcess::NotRunning) return;
  // The listener has nothing left to say; waiting for it to notice its input
  // closed cost each test seconds.
  listener_.kill();
  listener_.waitForFinished(1000);
}

ScreenReader::~ScreenReader() { stop_listener(); }

std::optional<QJsonObject> ScreenReader::next_line(int wait_ms) {
  if (!listener_.canReadLine() && listener_.state() != QProcess::NotRunning) {
    // The program goes on answering the listener's questions while it waits.
    QEventLoop loop;
    QObject::connect(&listener_, &QProcess::readyReadStandardOutput, &loop, [&] {
      if (listener_.canReadLine()) loop.quit();
    });
    QObject::connect(&listener_, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(wait_ms, &loop, &QEventLoop::quit);
    loop.exec();
  }
  if (!listener_.canReadLine()) return std::nullopt;
  return QJsonDocument::fromJson(listener_.readLine()).object();
}

std::vector<Heard> ScreenReader::until(const char* event, const QString& text) {
  std::vector<Heard> heard;
  for (std::optional<QJsonObject> line = next_line(kLineWait); line; line = next_line(kLineWait)) {
    const QString kind = line->value("event").toString();
    if (kind == QLatin1String(event) && (text.isEmpty() || line->value("text").toString() == text))
      return heard;
    if (kind != QStringLiteral("mark")) heard.push_back(heard_of(*line));
  }
  ADD_FAILURE() << "the listener stopped answering";
  return heard;
}

// Each mark is an object of its own, never renamed: the listener reads the
// name of the object an event is about when it comes to the event, and an
// object renamed from mark to mark would give a late event for one mark the
// next mark's name, ending a wait before what came between was heard.
QString ScreenReader::send_mark() {
  const QString mark = QStringLiteral("mark %1").arg(++marks_);
  auto& marker = markers_.emplace_back(std::make_unique<QWidget>());
  marker->setObjectName(QStringLiteral("mark"));
  marker->setAccessibleName(mark);
  QAccessibleEvent renamed(marker.get(), QAccessible::NameChanged);
  QAccessible::updateAccessibility(&renamed);
  return mark;
}

void ScreenReader::listen() {
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  const QString mark = send_mark();
  for (Heard& h : until("mark", mark)) heard_.push_back(std::move(h));
}

std::vector<Heard> ScreenReader::events() {
  listen();
  return std::exchange(heard_, {});
}

std::vector<std::string> ScreenReader::spoken(const std::vector<Heard>& events) {
  std::vector<std::string> lines;
  for (const Heard& h : events) {
    if (h.event == "window")
      lines.push_back(h.name + (h.text.empty() ? "" : " ‖ " + h.text));
    else if (h.event == "focus")
      lines.push_back(h.name + (h.description.empty() ? "" : " ‖ " + h.description));
    else if (h.event == "announcement" || (h.focused && !h.text.empty()))
      lines.push_back(h.text);
  }
  return lines;
}

std::vector<Heard> ScreenReader::canvas_items() {
  events();
  listener_.write("tree\n");
  std::vector<Heard> items;
  for (const Heard& h : until("end", {}))
    if (h.event == "item") items.push_back(h);
  return items;
}

}  // namespace amp::test_support
