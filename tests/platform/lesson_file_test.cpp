// The lesson file: what is written reads back the same and writes the same
// bytes again; damaged lessons are refused, each with its message.

#include "platform/lesson_file.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include "model/circuit_file.h"
#include "model/file_cipher.h"
#include "support/fixture_files.h"

namespace amp {
namespace {

constexpr std::string_view kKey = kDefaultFileKey;

// A lesson with one task of every kind of check and two locks on.
Lesson every_check() {
  Lesson lesson;
  lesson.title = "串联电路，测量电流";
  lesson.experiment = test_support::read_fixture("experiment_series.aie");
  lesson.locks.parts = true;
  lesson.locks.moves = true;
  // Walking the table gives a new kind of check its task without an edit here, as long as its
  // fields are among the cases below. Tasks follow the table's order, and the refusal messages
  // further down name tasks 1, 11 and 13, so a reordered table can change those numbers.
  for (const CheckKindRow& row : kCheckKinds) {
    LessonTask task{std::string(row.title) + "（任务）", {}};
    task.check.kind = row.kind;
    switch (row.fields) {
      case CheckFields::TwoParts:
        task.check.other = "电灯2";
        [[fallthrough]];
      case CheckFields::Part:
        task.check.part = "电灯1";
        if (row.kind == CheckKind::LampLit) task.check.more_parts = {"电灯2", "电灯3"};
        break;
      case CheckFields::PartRange:
        task.check.part = "理想电流表1";
        // A third of a thousandth has no exact decimal, so it comes back equal only if enough
        // digits are written. It is also the low end that a high of 0.0001 falls below.
        task.check.low = 1e-3 / 3;
        task.check.high = 0.1;
        break;
      case CheckFields::KindCount:
        task.check.type_key = "电灯";
        task.check.count = 3;
        break;
    }
    lesson.tasks.push_back(task);
  }
  // A reading of the multimeter keeps what its range measures.
  LessonTask ohms{"多用表读数（任务）", {CheckKind::Reading, "多用表1", "", 90.0, 110.0, "", 0}};
  ohms.check.dial = MultimeterKind::Resistance;
  lesson.tasks.push_back(ohms);
  return lesson;
}

TEST(LessonFile, ReadsBackWhatWasWrittenAndWritesTheSameBytes) {
  const Lesson lesson = every_check();
  // A lesson with no experiment is valid too, so an empty fixture would otherwise pass and test
  // nothing of the experiment.
  ASSERT_FALSE(lesson.experiment.empty());
  const std::string bytes = lesson_file_bytes(lesson);
  const auto read = read_lesson_file(bytes, kKey);
  // The message after << is evaluated only when the check fails, when read does hold a string; on
  // a lesson, std::get<std::string> would throw.
  ASSERT_TRUE(std::holds_alternative<Lesson>(read)) << std::get<std::string>(read);
  EXPECT_EQ(std::get<Lesson>(read), lesson);
  // Writing again also compares key order and the spelling of numbers, which comparing two Lesson
  // values cannot see.
  EXPECT_EQ(lesson_file_bytes(std::get<Lesson>(read)), bytes);
  // The tests below find their places by this exact spelling, one space after the colon, so a
  // change of layout breaks them too.
  EXPECT_NE(bytes.find("\"format\": \"ampelune-lesson\""), std::string::npos);
  EXPECT_NE(bytes.find("\"version\": 2"), std::string::npos);
  EXPECT_NE(bytes.find("\"digest\": \""), std::string::npos);
  // Only the multimeter's reading writes what it reads: a needle meter's reads as before.
  EXPECT_EQ(bytes.find("\"dial\""), bytes.rfind("\"dial\": \"resistance\""));
}

TEST(LessonFile, AnEmptyExperimentReads) {
  Lesson lesson;
  lesson.title = "空白";
  const auto read = read_lesson_file(lesson_file_bytes(lesson), kKey);
  ASSERT_TRUE(std::holds_alternative<Lesson>(read));
  EXPECT_EQ(std::get<Lesson>(read), lesson);
}

// The written bytes with one text replaced.
std::string replaced(std::string bytes, std::string_view from, std::string_view to) {
  // Only the first match changes: of several tasks with a "high", the first alone is damaged, and
  // the message names it. A text not found fails the test here, and the bytes go back unchanged.
  const std::size_t at = bytes.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) bytes.replace(at, from.size(), to);
  return bytes;
}

// The bytes as the first version wrote them: without their digest.
std::string undigested(const std::string& bytes) {
  std::string old = replaced(bytes, "\"version\": 2", "\"version\": 1");
  const std::size_t digest = old.find("\"digest\"");
  EXPECT_NE(digest, std::string::npos);
  // Cuts the whole line with its comma and line end, so that what remains is valid JSON. In {\n
  // "digest": 1\n} the key is at 4, the line starts at 2 and ends at 15, and 15 + 1 - 2 = 14
  // characters go, leaving {\n}.
  const std::size_t line = old.rfind('\n', digest) + 1;
  old.erase(line, old.find('\n', digest) + 1 - line);
  return old;
}

std::string base64(std::string_view bytes) {
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())).toBase64().toStdString();
}

// Each check of the reader, on a lesson of the first version (no digest),
// as all lessons written before the digest are.
TEST(LessonFile, DamagedLessonsAreRefusedWithTheirMessage) {
  const Lesson lesson = every_check();
  // With a digest, a change below could be refused as a mismatch; without one it reaches the check
  // it is meant for.
  const std::string good = undigested(lesson_file_bytes(lesson));
  ASSERT_TRUE(std::holds_alternative<Lesson>(read_lesson_file(good, kKey)));
  const std::string experiment = "\"" + base64(lesson.experiment) + "\"";
  // The messages tell apart text that is no lesson at all, a lesson broken in form, and a
  // well-formed one whose content is refused with its reason. The version 1.0000000000000002 is
  // the next double after 1, so it is refused only if versions are compared exactly. The record
  // "xyz" is enciphered under the right key, so it fails by its content.
  const struct {
    const char* description;
    std::string bytes;
    std::string message;
  } cases[] = {
      {"cut short", good.substr(0, good.size() / 2), "课堂任务文件已损坏或不完整。"},
      {"cut after the last brace", good.substr(0, good.rfind('}')), "课堂任务文件已损坏或不完整。"},
      {"not JSON", "电路实验", "这不是课堂任务文件。"},
      {"an experiment file", lesson.experiment, "这不是课堂任务文件。"},
      {"empty", "", "这不是课堂任务文件。"},
      {"JSON of another program", "{\"format\": \"other\", \"version\": 1}", "这不是课堂任务文件。"},
      {"a JSON array", "[1, 2]", "这不是课堂任务文件。"},
      {"unknown version", replaced(good, "\"version\": 1", "\"version\": 3"),
       "课堂任务文件的版本不受本程序支持：3"},
      {"a version a hair above 1", replaced(good, "\"version\": 1", "\"version\": 1.0000000000000002"),
       "课堂任务文件的版本不受本程序支持：1.0000000000000002"},
      {"experiment that does not decipher",
       replaced(good, experiment, "\"" + base64("0123456789abcdef") + "\""),
       "课堂任务文件中的实验无法读取。"},
      {"experiment that is no base64", replaced(good, experiment, "\"@@@@\""),
       "课堂任务文件中的实验无法读取。"},
      {"experiment of no record", replaced(good, experiment, "\"" + base64(encrypt_data("xyz", kKey)) + "\""),
       "课堂任务文件中的实验无法读取。"},
      {"unknown check", replaced(good, "\"lamp-lit\"", "\"lamp-blinking\""),
       "课堂任务文件中有本程序不认识的检查：lamp-blinking"},
      {"unknown kind", replaced(good, "\"kind\": \"电灯\"", "\"kind\": \"电视\""),
       "课堂任务文件中有本程序不认识的元件种类：电视"},
      {"a range without its end", replaced(good, "\"high\"", "\"higher\""), "课堂任务文件已损坏或不完整。"},
      {"a lock that is no flag", replaced(good, "\"wires\": false", "\"wires\": 0"),
       "课堂任务文件已损坏或不完整。"},
      {"more parts that are no names", replaced(good, "\"more-parts\": [", "\"more-parts\": [7, "),
       "课堂任务文件已损坏或不完整。"},
      {"more parts that are no list",
       replaced(good, "\"more-parts\": [", "\"more-parts\": \"电灯2\", \"unused\": ["),
       "课堂任务文件已损坏或不完整。"},
      {"a multimeter's range of no quantity",
       replaced(good, "\"dial\": \"resistance\"", "\"dial\": \"ohms\""), "课堂任务文件已损坏或不完整。"},
      {"a multimeter's range that is no name", replaced(good, "\"dial\": \"resistance\"", "\"dial\": 2"),
       "课堂任务文件已损坏或不完整。"},
      {"a count below nothing", replaced(good, "\"count\": 3", "\"count\": -1"),
       "课堂任务文件已损坏或不完整。"},
      // What no writer writes: a key it does not know, or twice.
      {"a key one bit from more-parts", replaced(good, "\"more-parts\"", "\"more-partq\""),
       "课堂任务文件已损坏或不完整。"},
      {"a key in another case", replaced(good, "\"dial\"", "\"Dial\""), "课堂任务文件已损坏或不完整。"},
      {"a key of no lesson", replaced(good, "\"title\"", "\"subtitle\": \"\", \"title\""),
       "课堂任务文件已损坏或不完整。"},
      {"a key twice", replaced(good, "\"high\": 0.1", "\"high\": 0.1, \"high\": 0.1"),
       "课堂任务文件已损坏或不完整。"},
      // Numbers and strings as JSON has none: Qt's parser would take them.
      {"a number without its leading digit", replaced(good, "\"high\": 0.1", "\"high\": .1"),
       "课堂任务文件已损坏或不完整。"},
      {"a number that ends in its point", replaced(good, "\"high\": 0.1", "\"high\": 1."),
       "课堂任务文件已损坏或不完整。"},
      {"a point before the exponent", replaced(good, "\"high\": 0.1", "\"high\": 1.e-1"),
       "课堂任务文件已损坏或不完整。"},
      {"a tab as it is", replaced(good, "串联电路，", "串联电路\t"), "课堂任务文件已损坏或不完整。"},
      {"an escape of no meaning", replaced(good, "串联电路", "串联\\x41电路"),
       "课堂任务文件已损坏或不完整。"},
      {"half a surrogate pair", replaced(good, "串联电路", "串联\\ud800电路"),
       "课堂任务文件已损坏或不完整。"},
      {"the other half alone", replaced(good, "串联电路", "串联\\udc00电路"), "课堂任务文件已损坏或不完整。"},
      {"half a pair before a letter", replaced(good, "串联电路", "串联\\ud800\\u0041电路"),
       "课堂任务文件已损坏或不完整。"},
      // What the editor refuses to keep, with its reason.
      {"a line break in the title", replaced(good, "串联电路，", "串联电路\\n"),
       "课堂任务文件已损坏（标题中不能有换行符、制表符等控制字符）。"},
      {"a control character in a task", replaced(good, "（任务）", "\\u0001（任务）"),
       "课堂任务文件已损坏（第1个任务：任务说明中不能有换行符、制表符等控制字符）。"},
      {"a range whose low end is above its high end", replaced(good, "\"high\": 0.1", "\"high\": 0.0001"),
       "课堂任务文件已损坏（第1个任务：读数上限不能小于下限）。"},
      {"a part paired with itself", replaced(good, "\"other\": \"电灯2\"", "\"other\": \"电灯1\""),
       "课堂任务文件已损坏（第11个任务：两个元件不能是同一个）。"},
      {"a count of none", replaced(good, "\"count\": 3", "\"count\": 0"),
       "课堂任务文件已损坏（第13个任务：个数至少为1：至少0个总已满足，学生无事可做）。"},
  };
  for (const auto& c : cases) {
    const auto read = read_lesson_file(c.bytes, kKey);
    ASSERT_TRUE(std::holds_alternative<std::string>(read)) << c.description;
    EXPECT_EQ(std::get<std::string>(read), c.message) << c.description;
  }
}

// A lesson of the version that holds a digest is read only as it was
// written: a digit of a range changed into another valid range, a digest
// missing or one where the first version has none is refused.
TEST(LessonFile, ALessonChangedAfterItsDigestIsRefused) {
  const std::string good = lesson_file_bytes(every_check());
  // The first message is for a well-formed lesson whose content no longer matches its digest, the
  // second for a digest that is missing, no text, or out of place in version 1.
  const std::string changed = "课堂任务文件已损坏：内容与保存时记下的校验值不符。";
  const std::string damaged = "课堂任务文件已损坏或不完整。";
  // The key, colon, space and opening quote are 11 characters, so this is the first of the 64
  // digits. Going back 11 finds the key, going back 1 the quote; 11 + 64 + 3 takes in the closing
  // quote, comma and line end.
  const std::size_t digest = good.find("\"digest\": \"") + 11;
  const struct {
    const char* description;
    // The new values are valid in themselves: a high of 0.3 is above its low end and a count of 2
    // is allowed, so the digest alone can give them away. The digest's first digit becomes b if it
    // is a, and a otherwise, so it always changes and stays a hex digit.
    std::string bytes;
    std::string message;
  } cases[] = {
      {"a range's digit flipped", replaced(good, "\"high\": 0.1", "\"high\": 0.3"), changed},
      {"a count's digit flipped", replaced(good, "\"count\": 3", "\"count\": 2"), changed},
      {"the title changed", replaced(good, "串联电路", "并联电路"), changed},
      {"a lock turned", replaced(good, "\"wires\": false", "\"wires\": true"), changed},
      {"the digest's own digit flipped",
       good.substr(0, digest) + (good[digest] == 'a' ? 'b' : 'a') + good.substr(digest + 1), changed},
      {"the digest left out", replaced(good, good.substr(digest - 11, 11 + 64 + 3), ""), damaged},
      {"a digest that is no text", replaced(good, good.substr(digest - 1, 64 + 2), "7"), damaged},
      {"a digest in the first version", replaced(good, "\"version\": 2", "\"version\": 1"), damaged},
  };
  for (const auto& c : cases) {
    const auto read = read_lesson_file(c.bytes, kKey);
    ASSERT_TRUE(std::holds_alternative<std::string>(read)) << c.description;
    EXPECT_EQ(std::get<std::string>(read), c.message) << c.description;
  }
}

// Every single bit flipped in a lesson's file, the reader refuses it or
// reads the very lesson written: never another one, which would grade.
TEST(LessonFile, AFlippedBitNeverReadsAsAnotherLesson) {
  const Lesson lesson = every_check();
  const std::string good = lesson_file_bytes(lesson);
  std::size_t refused = 0;
  // Each of the 8 * size flips hands the reader the whole file, so the time can grow with the
  // square of its length; a larger fixture makes this test slow.
  for (std::size_t at = 0; at < good.size(); ++at) {
    for (int bit = 0; bit < 8; ++bit) {
      std::string flipped = good;
      flipped[at] = static_cast<char>(flipped[at] ^ (1 << bit));
      const auto read = read_lesson_file(flipped, kKey);
      if (const Lesson* other = std::get_if<Lesson>(&read)) {
        EXPECT_EQ(*other, lesson) << "byte " << at << ", bit " << bit;
      } else {
        ++refused;
      }
    }
  }
  // Eight flips per byte are tried, so more than seven in eight must be refused: for 4000 bytes,
  // over 28000 of 32000. A reader that overlooked much of the damage yet returned the same lesson
  // would fail here.
  EXPECT_GT(refused, good.size() * 7);
}

// The written lesson changed where JSON allows it reads as it was written.
TEST(LessonFile, WhatJsonWritesOtherwiseReads) {
  const Lesson lesson = every_check();
  const std::string digested = lesson_file_bytes(lesson);
  const std::string good = undigested(digested);
  std::string crlf;
  for (const char c : good) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  const struct {
    const char* description;
    std::string bytes;
    std::string title;
  } cases[] = {
      {"as written", good, lesson.title},
      {"as written with its digest", digested, lesson.title},
      {"a character escaped under its digest", replaced(digested, "串联电路", "\\u4e32联电路"), lesson.title},
      {"with Windows line ends", crlf, lesson.title},
      {"a character escaped", replaced(good, "串联电路", "\\u4e32联电路"), lesson.title},
      {"an escaped slash and quote", replaced(good, "串联电路", "串联\\/\\\"电路"), "串联/\"电路，测量电流"},
      {"a surrogate pair", replaced(good, "串联电路", "串联电路\\ud83d\\ude00"), "串联电路😀，测量电流"},
  };
  for (const auto& c : cases) {
    const auto read = read_lesson_file(c.bytes, kKey);
    ASSERT_TRUE(std::holds_alternative<Lesson>(read)) << c.description << ": " << std::get<std::string>(read);
    Lesson expected = lesson;
    expected.title = c.title;
    EXPECT_EQ(std::get<Lesson>(read), expected) << c.description;
  }
}

}  // namespace
}  // namespace amp
