#include "app/lesson_commands.h"

#include "app/example_menu.h"
#include "app/file_commands.h"
#include "editing/lesson_guard.h"
#include "lesson/example_lessons.h"
#include "lesson/lesson_refusals.h"
#include "lesson/lesson_warnings.h"
#include "model/board_edits.h"
#include "model/circuit_file.h"
#include "model/ui_text.h"
#include "platform/held_accessible_events.h"
#include "platform/lesson_file.h"
#include "view/experiment_renderer.h"
#include "view/lesson_marks.h"

namespace amp {

namespace {

// Whether to go on saving: the teacher, told what looks amiss, says yes.
bool save_despite_warnings(AppContext& context, const Lesson& lesson) {
  const std::vector<std::string> warnings = lesson_save_warnings(context.state, lesson.locks, lesson.tasks);
  if (warnings.empty()) return true;
  std::string text;
  for (const std::string& warning : warnings) text += warning + "\n";
  return context.services.message_box(text + ui_text("Message", "仍要保存吗？"), MessageTitle::Hint,
                                      MessageButtons::YesNo, MessageIcon::Question) == MessageAnswer::Yes;
}

// What a screen reader says of a lesson just opened: its title and tasks.
std::string opened_lesson_sentence(const Lesson& lesson) {
  std::vector<std::string> tasks;
  for (const LessonTask& task : lesson.tasks) tasks.push_back(task.text);
  //: A lesson opened (%1) and its tasks (%2), one after another.
  return with_args(ui_text("Edit", "已打开课堂任务：%1。任务：%2"),
                   {lesson.title, joined_texts(tasks, ui_text("Summary", "；"))});
}

// Writes the draft, with the experiment as it is now, to a file the user
// picks. True when the file was written.
bool save_draft(AppContext& context) {
  AppState& state = context.state;
  // The board may have changed since the editor checked the tasks: what it
  // refuses now, the lesson file's reader would refuse.
  if (const std::optional<Refusal> refused =
          lesson_refusal(state, state.lesson_draft->title, state.lesson_draft->tasks)) {
    context.services.message_box(with_args(ui_text("Message", "无法保存课堂任务：%1"), {refused->text}),
                                 MessageTitle::Hint, MessageButtons::Ok, MessageIcon::Warning);
    return false;
  }
  if (!save_despite_warnings(context, *state.lesson_draft)) return false;
  Lesson lesson = *state.lesson_draft;
  lesson.experiment = circuit_file_bytes(state, Board::Experiment, file_key_text(context.services));
  const std::string bytes = lesson_file_bytes(lesson);
  FileDialogRequest request{FileDialogType::Save, ui_text("File", "保存课堂任务："), "ail",
                            ui_text("File", kLessonFileFilter)};
  // As with the experiment's file: a failed write says why and offers another name.
  for (;;) {
    const std::string started_in = state.last_file_folder;
    const std::optional<std::string> path = choose_file(context, request);
    if (!path) return false;
    const WriteOutcome written = write_or_offer_elsewhere(
        context, *path, bytes, AMP_TEXT("Message", "无法保存课堂任务文件：%1\r\n%2\r\n要另存为其他文件吗？"));
    if (written == WriteOutcome::Written) {
      state.lesson_draft_saved_to = *path;
      state.lesson_draft_saved_over = state.experiment_records();
      context.controls.show_lesson_tasks();
      return true;
    }
    // Not where it failed: the dialog comes back where it was, with the
    // name typed, to be saved elsewhere or mended.
    state.last_file_folder = started_in;
    if (written == WriteOutcome::GivenUp) return false;
    request.name = path->substr(path->find_last_of('/') + 1);
  }
}

}  // namespace

bool is_lesson_path(std::string_view path) { return path.ends_with(".ail"); }

void edit_new_lesson(AppContext& context, const LessonEditing& editor) {
  AppState& state = context.state;
  Lesson start;
  std::string replaced = state.lesson_draft_replaced;
  if (state.lesson_draft) {
    start = *state.lesson_draft;
  } else if (const std::optional<Lesson>& open = state.lesson_progress.lesson) {
    replaced = open->title;
    // Made again from the lesson open: its title, locks and tasks to start from.
    start.title = open->title;
    start.locks = open->locks;
    start.tasks = open->tasks;
  }
  std::optional<Lesson> edited = editor(start);
  if (!edited) return;
  if (!state.lesson_draft && !state.lesson_progress.lesson) replaced.clear();
  state.lesson_draft = std::move(edited);
  state.lesson_draft_saved_to.clear();
  state.lesson_draft_replaced = replaced;
  // The lesson open is being made again: its locks give way, so that the
  // teacher can change its experiment before saving it.
  state.lesson_progress = {};
  context.controls.show_lesson_tasks();
}

bool has_lesson_to_edit(const AppState& state) {
  return state.lesson_draft.has_value() || state.lesson_progress.lesson.has_value();
}

bool save_lesson(AppContext& context, const LessonEditing& editor) {
  if (!context.state.lesson_draft) {
    edit_new_lesson(context, editor);
    if (!context.state.lesson_draft) return false;
  }
  return save_draft(context);
}

bool settle_unsaved_lesson(AppContext& context, Settling settling) {
  const AppState& state = context.state;
  if (!state.lesson_draft || !state.lesson_draft_saved_to.empty()) return true;
  return ask_to_save(
      context.services, ui_text("Message", "课堂任务草稿尚未保存，是否保存？"),
      [&context] { return save_draft(context) ? 1 : 0; }, settling);
}

void open_lesson(AppContext& context) {
  if (!settle_unsaved_experiment(context)) return;
  const std::optional<std::string> path = choose_file(
      context,
      {FileDialogType::Open, ui_text("File", "打开课堂任务："), "ail", ui_text("File", kLessonFileFilter)});
  if (path) open_lesson_at(context, *path);
}

bool open_lesson_at(AppContext& context, const std::string& path) {
  std::optional<Lesson> lesson = open_lesson_file(context.services, path);
  if (!lesson) return false;
  bool whole = true;
  {
    // The lesson before ends and this one begins as one change of the
    // controls: the part buttons stay as they were where both lock parts.
    const HeldAccessibleEvents held;
    if (!open_experiment_bytes(context, lesson->experiment, path, &whole)) return false;
    if (whole) {
      if (AreaReader* reader = context.widgets.area_reader)
        reader->lead_next_confirmation(opened_lesson_sentence(*lesson));
      // The lesson holds from here: the board's history starts with its experiment.
      begin_lesson(context.state, std::move(*lesson));
      // The help the hint box shows follows the lesson's parts lock.
      show_hint_text(context, experiment_hint_box_text(context.state));
      mark_lesson_tasks(context);
    }
  }
  if (!whole) {
    // Its locks would keep the pupil from mending what is missing.
    context.services.message_box(ui_text("Lesson", kLessonReadInPartMessage), MessageTitle::Hint,
                                 MessageButtons::Ok, MessageIcon::Warning);
    return true;
  }
  const std::vector<std::string> missing =
      tasks_missing_parts(context.state, context.state.lesson_progress.lesson->tasks);
  if (!missing.empty())
    context.services.message_box(missing_parts_text(missing), MessageTitle::Hint, MessageButtons::Ok,
                                 MessageIcon::Warning);
  tell_lesson_tasks_met(context);
  return true;
}

void open_example_lesson(AppContext& context, std::size_t index) {
  if (!settle_unsaved_experiment(context)) return;
  open_lesson_at(context,
                 examples_folder(context.services) + "/" + std::string(kExampleLessons.at(index).file_name));
}

void close_lesson_after_asking(AppContext& context) {
  if (settle_unsaved_lesson(context)) close_lesson(context);
}

void close_lesson(AppContext& context) {
  context.state.lesson_progress = {};
  context.state.lesson_draft.reset();
  context.state.lesson_draft_saved_to.clear();
  context.state.lesson_draft_saved_over = {};
  context.state.lesson_draft_replaced.clear();
  context.controls.show_lesson_tasks();
  show_hint_text(context, experiment_hint_box_text(context.state));
}

}  // namespace amp
