#include "platform/lesson_file.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <set>

#include "lesson/lesson_grading.h"
#include "lesson/lesson_refusals.h"
#include "model/circuit_file.h"
#include "model/ui_text.h"
#include "platform/qt_string.h"

namespace amp {
namespace {

constexpr std::string_view kDamaged = AMP_TEXT("Lesson", "课堂任务文件已损坏或不完整。");
constexpr std::string_view kNotALesson = AMP_TEXT("Lesson", "这不是课堂任务文件。");
constexpr std::string_view kUnknownVersion = AMP_TEXT("Lesson", "课堂任务文件的版本不受本程序支持：%1");
constexpr std::string_view kExperimentUnreadable = AMP_TEXT("Lesson", "课堂任务文件中的实验无法读取。");
constexpr std::string_view kUnknownCheck = AMP_TEXT("Lesson", "课堂任务文件中有本程序不认识的检查：%1");
constexpr std::string_view kUnknownKind = AMP_TEXT("Lesson", "课堂任务文件中有本程序不认识的元件种类：%1");
//: A lesson file holds what the lesson editor refuses; %1 says what.
constexpr std::string_view kRefused = AMP_TEXT("Lesson", "课堂任务文件已损坏（%1）。");
constexpr std::string_view kDigestDiffers =
    AMP_TEXT("Lesson", "课堂任务文件已损坏：内容与保存时记下的校验值不符。");

// The versions this program reads: the first holds no digest, the one it writes must.
constexpr int kUndigestedVersion = 1;
constexpr const char* kDigestKey = "digest";

// The locks by their names in the file.
struct LockField {
  const char* key;
  bool LessonLocks::*member;
};
constexpr LockField kLockFields[] = {{"parts", &LessonLocks::parts},
                                     {"wires", &LessonLocks::wires},
                                     {"moves", &LessonLocks::moves},
                                     {"parameters", &LessonLocks::parameters}};

std::string utf8_of(const QJsonValue& value) { return value.toString().toStdString(); }

// Whether every point of a number in `text` (JSON outside its strings) has a
// digit on either side, as JSON asks: Qt's parser reads ".22", "1." and
// "-.5" as numbers.
bool points_between_digits(std::string_view text) {
  const auto digit = [&text](std::size_t at) {
    return at < text.size() && text[at] >= '0' && text[at] <= '9';
  };
  for (std::size_t at = text.find('.'); at != std::string_view::npos; at = text.find('.', at + 1))
    if (at == 0 || !digit(at - 1) || !digit(at + 1)) return false;
  return true;
}

// The number of keys in a JSON text whose strings and numbers are all as
// JSON has them, or nothing. Qt's parser takes what JSON does not: a control
// character inside a string, an escape of no meaning ("\x" reads as "x"),
// half of a surrogate pair (read as "?") and a number's point without a digit
// beside it. Only for a text Qt has parsed: every quote outside a string
// opens one.
std::optional<std::size_t> json_keys(std::string_view text) {
  std::size_t keys = 0;
  for (std::size_t from = 0, at = text.find('"');; from = at, at = text.find('"', at)) {
    if (!points_between_digits(text.substr(from, at == std::string_view::npos ? at : at - from)))
      return std::nullopt;
    if (at == std::string_view::npos) break;
    bool surrogate_open = false;  // a high surrogate waits for its low one
    for (++at; at < text.size() && text[at] != '"'; ++at) {
      if (static_cast<unsigned char>(text[at]) < 0x20 || (surrogate_open && text[at] != '\\'))
        return std::nullopt;
      if (text[at] != '\\') continue;
      const char escape = ++at < text.size() ? text[at] : '\0';
      if (escape != 'u') {
        if (surrogate_open || std::string_view("\"\\/bfnrt").find(escape) == std::string_view::npos)
          return std::nullopt;
        continue;
      }
      unsigned code = 0;
      const char* digits = text.data() + at + 1;
      if (text.size() - at <= 4 || std::from_chars(digits, digits + 4, code, 16).ptr != digits + 4)
        return std::nullopt;
      at += 4;
      const bool low = code >= 0xDC00 && code < 0xE000;
      if (low != surrogate_open) return std::nullopt;
      surrogate_open = code >= 0xD800 && code < 0xDC00;
    }
    if (surrogate_open) return std::nullopt;
    const std::size_t next = text.find_first_not_of(" \t\r\n", ++at);
    if (next != std::string_view::npos && text[next] == ':') ++keys;
  }
  return keys;
}

// The number of keys of the objects in a parsed value: fewer than the text
// has when a key stands twice in an object (the last one counts).
std::size_t keys_in(const QJsonValue& value) {
  std::size_t keys = 0;
  if (value.isObject()) {
    keys = static_cast<std::size_t>(value.toObject().size());
    for (const QJsonValue& member : value.toObject()) keys += keys_in(member);
  } else if (value.isArray()) {
    for (const QJsonValue& item : value.toArray()) keys += keys_in(item);
  }
  return keys;
}

QJsonObject task_object(const LessonTask& task) {
  const CheckKindRow& row = check_kind_row(task.check.kind);
  QJsonObject object{{"text", qstr(task.text)}, {"check", qstr(row.key)}};
  switch (row.fields) {
    case CheckFields::TwoParts:
      object["other"] = qstr(task.check.other);
      [[fallthrough]];
    case CheckFields::Part:
      object["part"] = qstr(task.check.part);
      break;
    case CheckFields::PartRange:
      object["part"] = qstr(task.check.part);
      object["low"] = task.check.low;
      object["high"] = task.check.high;
      // Written for the multimeter only: files without it read as before.
      for (const DialKey& row : kDialKeys)
        if (row.dial == task.check.dial) object["dial"] = qstr(row.key);
      break;
    case CheckFields::KindCount:
      object["kind"] = qstr(task.check.type_key);
      object["count"] = task.check.count;
      break;
  }
  if (!task.check.more_parts.empty()) {
    QJsonArray more;
    for (const std::string& part : task.check.more_parts) more.append(qstr(part));
    object["more-parts"] = more;
  }
  return object;
}

// A task read from its object, or the message why it cannot be.
std::variant<LessonTask, std::string> read_task(const QJsonValue& value) {
  const QJsonObject object = value.toObject();
  if (!value.isObject() || !object["text"].isString() || !object["check"].isString())
    return ui_text("Lesson", kDamaged);
  const std::string key = utf8_of(object["check"]);
  const CheckKindRow* row = find_check_kind(key);
  if (row == nullptr) return with_args(ui_text("Lesson", kUnknownCheck), {key});
  LessonTask task;
  task.text = utf8_of(object["text"]);
  task.check.kind = row->kind;
  const auto has_text = [&object](const char* field) { return object[field].isString(); };
  const auto has_number = [&object](const char* field) {
    return object[field].isDouble() && std::isfinite(object[field].toDouble());
  };
  switch (row->fields) {
    case CheckFields::TwoParts:
      if (!has_text("other")) return ui_text("Lesson", kDamaged);
      task.check.other = utf8_of(object["other"]);
      [[fallthrough]];
    case CheckFields::Part:
      if (!has_text("part")) return ui_text("Lesson", kDamaged);
      task.check.part = utf8_of(object["part"]);
      break;
    case CheckFields::PartRange:
      if (!has_text("part") || !has_number("low") || !has_number("high")) return ui_text("Lesson", kDamaged);
      task.check.part = utf8_of(object["part"]);
      task.check.low = object["low"].toDouble();
      task.check.high = object["high"].toDouble();
      if (object.contains("dial")) {
        const auto row = std::ranges::find(kDialKeys, utf8_of(object["dial"]), &DialKey::key);
        if (!object["dial"].isString() || row == kDialKeys.end()) return ui_text("Lesson", kDamaged);
        task.check.dial = row->dial;
      }
      break;
    case CheckFields::KindCount: {
      if (!has_text("kind") || !has_number("count")) return ui_text("Lesson", kDamaged);
      task.check.type_key = utf8_of(object["kind"]);
      if (find_type_key(task.check.type_key) == nullptr)
        return with_args(ui_text("Lesson", kUnknownKind), {task.check.type_key});
      const double count = object["count"].toDouble();
      if (count < 0 || count > 10000 || count != std::floor(count)) return ui_text("Lesson", kDamaged);
      task.check.count = static_cast<int>(count);
      break;
    }
  }
  if (object.contains("more-parts")) {
    if (!object["more-parts"].isArray()) return ui_text("Lesson", kDamaged);
    for (const QJsonValue& part : object["more-parts"].toArray()) {
      if (!part.isString()) return ui_text("Lesson", kDamaged);
      task.check.more_parts.push_back(utf8_of(part));
    }
  }
  return task;
}

// A value as one text of this program's own, whatever writer laid the file
// out: an object's keys in order, strings with their quotes and backslashes
// escaped, numbers as the shortest text that reads back to them.
void append_canonical(std::string& text, const QJsonValue& value) {
  const auto append_string = [&text](const QString& string) {
    text += '"';
    for (const char c : string.toStdString()) {
      if (c == '"' || c == '\\') text += '\\';
      text += c;
    }
    text += '"';
  };
  switch (value.type()) {
    case QJsonValue::Object: {
      const QJsonObject object = value.toObject();
      text += '{';
      for (auto member = object.begin(); member != object.end(); ++member) {
        append_string(member.key());
        text += ':';
        append_canonical(text, member.value());
        text += ',';
      }
      text += '}';
      break;
    }
    case QJsonValue::Array:
      text += '[';
      for (const QJsonValue& item : value.toArray()) {
        append_canonical(text, item);
        text += ',';
      }
      text += ']';
      break;
    case QJsonValue::String:
      append_string(value.toString());
      break;
    case QJsonValue::Double: {
      std::array<char, 32> digits{};
      text.append(digits.data(), std::to_chars(digits.begin(), digits.end(), value.toDouble()).ptr);
      break;
    }
    case QJsonValue::Bool:
      text += value.toBool() ? "true" : "false";
      break;
    default:
      text += "null";
      break;
  }
}

// The digest of what a lesson's object holds besides its digest: SHA-256, in hex.
QString content_digest(QJsonObject object) {
  object.remove(QLatin1String(kDigestKey));
  std::string text;
  append_canonical(text, object);
  return QString::fromLatin1(
      QCryptographicHash::hash(QByteArray(text.data(), static_cast<qsizetype>(text.size())),
                               QCryptographicHash::Sha256)
          .toHex());
}

// The lesson's object as a writer of `version` writes it.
QJsonObject lesson_object(const Lesson& lesson, int version = kLessonFormatVersion) {
  QJsonObject locks;
  for (const LockField& field : kLockFields) locks[field.key] = lesson.locks.*field.member;
  QJsonArray tasks;
  for (const LessonTask& task : lesson.tasks) tasks.append(task_object(task));
  const QByteArray experiment(lesson.experiment.data(), static_cast<qsizetype>(lesson.experiment.size()));
  QJsonObject object{{"format", qstr(kLessonFormatName)},
                     {"version", version},
                     {"title", qstr(lesson.title)},
                     {"experiment", QString::fromLatin1(experiment.toBase64())},
                     {"locks", locks},
                     {"tasks", tasks}};
  if (version != kUndigestedVersion) object[kDigestKey] = content_digest(object);
  return object;
}

}  // namespace

std::string lesson_file_bytes(const Lesson& lesson) {
  return QJsonDocument(lesson_object(lesson)).toJson(QJsonDocument::Indented).toStdString();
}

std::variant<Lesson, std::string> read_lesson_file(std::string_view bytes, std::string_view key_text) {
  QJsonParseError error;
  const QJsonDocument document =
      QJsonDocument::fromJson(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), &error);
  if (error.error != QJsonParseError::NoError) {
    // Text that does not even open as a JSON object is some other file.
    const std::size_t start = bytes.find_first_not_of(" \t\r\n");
    const bool opens_object = start != std::string_view::npos && bytes[start] == '{';
    return ui_text("Lesson", opens_object ? kDamaged : kNotALesson);
  }
  const QJsonObject root = document.object();
  if (!document.isObject() || root["format"].toString() != qstr(kLessonFormatName))
    return ui_text("Lesson", kNotALesson);
  if (!root["version"].isDouble()) return ui_text("Lesson", kDamaged);
  // The version as the file writes it, to every digit: a version a hair
  // from 1 is not shown as 1.
  const double version = root["version"].toDouble();
  if (version != kUndigestedVersion && version != kLessonFormatVersion)
    return with_args(ui_text("Lesson", kUnknownVersion),
                     {QString::number(version, 'g', QLocale::FloatingPointShortest).toStdString()});
  const bool digested = version != kUndigestedVersion;
  if (!root["title"].isString() || !root["experiment"].isString() || !root["locks"].isObject() ||
      !root["tasks"].isArray() || root[kDigestKey].isString() != digested ||
      json_keys(bytes) != keys_in(root))
    return ui_text("Lesson", kDamaged);
  Lesson lesson;
  lesson.title = utf8_of(root["title"]);
  const QByteArray::FromBase64Result experiment = QByteArray::fromBase64Encoding(
      root["experiment"].toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  if (!experiment) return ui_text("Lesson", kExperimentUnreadable);
  lesson.experiment = experiment.decoded.toStdString();
  const std::optional<GlobalState> board = computed_experiment(lesson.experiment, key_text, Settings{});
  if (!board) return ui_text("Lesson", kExperimentUnreadable);
  const QJsonObject locks = root["locks"].toObject();
  for (const LockField& field : kLockFields) {
    if (!locks[field.key].isBool()) return ui_text("Lesson", kDamaged);
    lesson.locks.*field.member = locks[field.key].toBool();
  }
  for (const QJsonValue& value : root["tasks"].toArray()) {
    std::variant<LessonTask, std::string> task = read_task(value);
    if (std::string* why = std::get_if<std::string>(&task)) return std::move(*why);
    lesson.tasks.push_back(std::move(std::get<LessonTask>(task)));
  }
  // No writer writes a key it does not know, nor leaves out one it does:
  // what was read, written again, is what the file holds, but for a digest
  // that does not match it.
  const QJsonObject written = lesson_object(lesson, static_cast<int>(version));
  if (written != root) {
    QJsonObject with_its_digest = written;
    with_its_digest[kDigestKey] = root[kDigestKey];
    return ui_text("Lesson", digested && with_its_digest == root ? kDigestDiffers : kDamaged);
  }
  // Nor what the editor refuses to keep.
  if (const std::optional<Refusal> refused = lesson_refusal(*board, lesson.title, lesson.tasks))
    return with_args(ui_text("Lesson", kRefused), {refused->text});
  return lesson;
}

std::optional<Lesson> open_lesson_file(Services& services, const std::string& path) {
  const FileRead file = services.read_file(path, kMaxLessonFileSize);
  std::variant<Lesson, std::string> read = file.failure;
  if (file) {
    read = read_lesson_file(file.bytes, file_key_text(services));
    if (std::string* why = std::get_if<std::string>(&read))
      *why = with_args(ui_text("Lesson", "无法打开课堂任务文件：%1"), {path}) + "\n" + *why;
  }
  if (std::string* why = std::get_if<std::string>(&read)) {
    services.message_box(*why, MessageTitle::Hint, MessageButtons::Ok, MessageIcon::Warning);
    return std::nullopt;
  }
  return std::move(std::get<Lesson>(read));
}

}  // namespace amp
