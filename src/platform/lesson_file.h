#pragma once
// The lesson file (*.ail, "课堂任务文件"): a UTF-8 JSON document with the
// format's name and version, the title, the experiment as the exact bytes of
// an experiment file (base64), the locks and the tasks, and from version 2
// the digest of all of these, so that a lesson changed on disk (a digit of a
// range flipped into another valid range) is refused rather than graded. The
// experiment's own format is untouched inside it.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "lesson/lesson.h"
#include "model/services.h"

namespace amp {

// Version 1 holds no digest; the writer writes version 2, which must.
inline constexpr int kLessonFormatVersion = 2;
// A lesson holds one experiment file, written in base64: a third larger.
inline constexpr std::size_t kMaxLessonFileSize = 24 * 1024 * 1024;

// The file's bytes. Writing what was read gives the same bytes.
std::string lesson_file_bytes(const Lesson& lesson);

// The lesson the bytes hold, or why they hold none: damaged or cut short
// (anything the writer would not write: a key it does not know or twice, a
// string or a number JSON does not allow, a digest that does not match
// what the file holds), not a lesson at all, of a version this
// program does not know, with an experiment that does not read under
// `key_text`, with a check it does not know, or holding what the editor
// refuses (lesson_refusal over its own experiment: a range whose low end is
// above its high end, a count of 0, a part paired with itself, a control
// character in a text, ...). Nothing is changed by a read that fails.
std::variant<Lesson, std::string> read_lesson_file(std::string_view bytes, std::string_view key_text);

// The lesson in the file at `path`, read with the settings' file key; when
// it cannot be read the user is told why in a "提示" box and nothing is given.
std::optional<Lesson> open_lesson_file(Services& services, const std::string& path);

}  // namespace amp
