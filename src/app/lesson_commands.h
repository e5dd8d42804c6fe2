#pragma once
// The menu "课堂": making a lesson over the current experiment, saving it,
// opening one for a pupil and closing it again.

#include <functional>
#include <optional>
#include <string>

#include "lesson/lesson.h"
#include "model/board_edits.h"
#include "model/ui_text.h"
#include "platform/app_context.h"

namespace amp {

inline constexpr std::string_view kLessonMenuTitle = AMP_TEXT("Menu", "课堂");
inline constexpr std::string_view kLessonFileFilter = AMP_TEXT("File", "课堂任务文件(*.ail)|*.ail");

// Whether the file at `path` is opened as a lesson (its name ends in ".ail").
bool is_lesson_path(std::string_view path);

// Edits a lesson (the editor window): returns the edited lesson, nothing when cancelled.
using LessonEditing = std::function<std::optional<Lesson>(const Lesson&)>;

// 新建课堂任务… and 修改课堂任务…: the editor over the lesson being made (a
// new one over the current experiment the first time, or the open lesson's
// title, locks and tasks); what it accepts is kept for saving, as a draft
// the task panel shows, and an open lesson ends: its draft takes its place.
void edit_new_lesson(AppContext& context, const LessonEditing& editor);
// Whether there is a lesson for 修改课堂任务… to edit: one open, or one being made.
bool has_lesson_to_edit(const AppState& state);

// 保存课堂任务…: writes the lesson being made, with the experiment as it is
// now, to a file the user picks; without one the editor comes first. A
// lesson the editor would refuse over the board as it is now (changed since
// the tasks were made) is not written: the user hears why. After a failed
// write the dialog comes back in the folder it opened in, with the name
// typed. True when the file was written.
bool save_lesson(AppContext& context, const LessonEditing& editor);

// Before the lesson being made is dropped (with its experiment, or by
// 关闭课堂任务) while it is not saved: asks "课堂任务草稿尚未保存，是否保存？"
// (是 saves it as 保存课堂任务… does). True when the caller may go on, as
// settle_unsaved_changes answers.
bool settle_unsaved_lesson(AppContext& context, Settling settling = Settling::Replace);

// 打开课堂任务…: asks about an unsaved experiment, then opens the chosen
// lesson for a pupil.
void open_lesson(AppContext& context);

// Opens the lesson at `path`: its experiment replaces the board, untitled (the
// pupil saves his work as an experiment of his own), its locks hold and its
// tasks are marked. A lesson that cannot be read leaves everything as it was
// and says why. True when it opened.
bool open_lesson_at(AppContext& context, const std::string& path);

// Opens lesson `index` (a row of kExampleLessons) from the examples' folder,
// after asking about an unsaved experiment.
void open_example_lesson(AppContext& context, std::size_t index);

// 关闭课堂任务: the locks, the lesson being made and the task panel go; the
// experiment stays. A new board (开始, opening an experiment or an example)
// ends them so too: a draft was made over the old board.
void close_lesson(AppContext& context);
// 关闭课堂任务 itself: asks about an unsaved draft first; 取消 keeps it.
void close_lesson_after_asking(AppContext& context);

}  // namespace amp
