#include "app/print_commands.h"

#include <QDate>

#include "app/file_commands.h"
#include "app/picture_export.h"
#include "model/ui_text.h"
#include "platform/print_page.h"

namespace amp {
namespace {

Board board_of(const AppState& state, PictureSource source) {
  switch (source) {
    case PictureSource::ExperimentArea:
      return Board::Experiment;
    case PictureSource::HandDrawing:
      return Board::Drawing;
    case PictureSource::Diagram:
      break;
  }
  return state.diagram_source;
}

}  // namespace

std::string board_file_name(const AppState& state, Board board) {
  const std::string& path = state.file_path(board);
  if (path.empty() && board == Board::Experiment)
    return state.experiment_example_title.empty() ? "" : ui_text("Examples", state.experiment_example_title);
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string offered_pdf_file(const AppState& state, Board board, const std::string& title) {
  const std::string& path = state.file_path(board);
  const std::string folder = path.empty() ? state.last_file_folder : folder_of(path);
  if (folder.empty()) return "";
  // A file's name loses its ending; a title (a lesson's) is kept whole.
  const std::string name = path.empty() ? title : title.substr(0, title.find_last_of('.'));
  return (folder == "/" ? "" : folder) + "/" + name + ".pdf";
}

std::string printed_file_name(const AppState& state, Board board) {
  const std::string name = board_file_name(state, board);
  return name.empty() ? ui_text("File", "未命名") : name;
}

void print_canvas_picture(AppContext& context, PictureSource source) {
  PrintJob job;
  // Lines and text as vectors; the component photos stay pictures. The
  // experiment area prints what is drawn on it, centred by one margin all
  // round, whatever part of it the window shows.
  job.drawing = source_drawing(context, source);
  if (job.drawing.empty()) return;
  const Board board = board_of(context.state, source);
  job.file_name = printed_file_name(context.state, board);
  job.date = QDate::currentDate().toString(Qt::ISODate).toStdString();
  // With a lesson open the experiment prints as its worksheet, as the
  // picture or as the simplified diagram built from it; the lesson names an
  // experiment it opened untitled.
  if (const std::optional<Lesson>& lesson = context.state.lesson_progress.lesson;
      lesson && board == Board::Experiment) {
    if (board_file_name(context.state, board).empty()) job.file_name = lesson->title;
    job.worksheet.push_back(lesson->title);
    for (const LessonTask& task : lesson->tasks) job.worksheet.push_back(task.text);
    job.name_caption = ui_text("Lesson", "姓名：");
  }
  job.document_name = job.file_name;
  job.pdf_file = offered_pdf_file(context.state, board, job.file_name);
  context.services.print_preview(job);
}

}  // namespace amp
