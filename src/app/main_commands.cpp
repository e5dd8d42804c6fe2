/*
 * Runs the commands behind the main tool bar, the menu tool bar and the help entries. The tool
 * bar's items stand in one table and their actions in a switch, tied together by the item index.
 * The tool bar commands and both help entries first commit the annotation being typed, so that
 * what follows sees it. Starting a new experiment can stop at the question about unsaved changes,
 * and opening the help page first brings a cached copy up to date.
 */
#include "app/main_commands.h"

#include "app/board_commands.h"
#include "app/diagram_window.h"
#include "app/edit_commands.h"
#include "app/file_commands.h"
#include "app/help_page.h"
#include "app/picture_export.h"
#include "app/print_commands.h"
#include "assets/help_document.h"
#include "drawboard/drawboard_window.h"
#include "editing/annotation_commit.h"
#include "editing/experiment_tools.h"
#include "model/ui_text.h"
#include "platform/action_names.h"
#include "platform/ui_language.h"

namespace amp {
// Built once, on the first call, and shared afterwards. Each row's index equals its position,
// separators included, and handle_main_toolbar switches on the same numbers, so a row put in the
// middle shifts the later ones and needs the constants and cases changed with it.
const std::vector<MainToolbarItem>& main_toolbar_items() {
  static const std::vector<MainToolbarItem> items = {
      {0, nullptr, nullptr, nullptr, 0},
      {1, "new_button", AMP_TEXT("Tool bar", "开始"), AMP_TEXT("Tool bar", "清空并开始新的试验"), 4},
      {2, "open_button", AMP_TEXT("Tool bar", "打开"), AMP_TEXT("Tool bar", "打开试验文件"), 0},
      {3, "save_button", AMP_TEXT("Tool bar", "保存"), AMP_TEXT("Tool bar", "保存当前试验"), 7},
      {4, nullptr, nullptr, nullptr, 0},
      {5, action_names::kExperimentPicture, AMP_TEXT("Tool bar", "实物图"),
       AMP_TEXT("Tool bar", "保存当前实物图"), 5},
      {6, action_names::kDiagram, AMP_TEXT("Tool bar", "电路图"), AMP_TEXT("Tool bar", "生成简化电路图"), 1},
      {7, action_names::kDrawboard, AMP_TEXT("Tool bar", "手绘板"), AMP_TEXT("Tool bar", "电路图手绘板"), 10},
      {8, nullptr, nullptr, nullptr, 0},
      {9, "help_button", AMP_TEXT("Tool bar", "帮助"), AMP_TEXT("Tool bar", "详细使用帮助"), 6},
      {10, "quit_button", AMP_TEXT("Tool bar", "退出"), AMP_TEXT("Tool bar", "退出实验室"), 2},
      {11, nullptr, nullptr, nullptr, 0},
      {kUndoItem, action_names::kUndo, AMP_TEXT("Tool bar", "撤销"), AMP_TEXT("Tool bar", "撤销"), 11},
      {kRedoItem, action_names::kRedo, AMP_TEXT("Tool bar", "重做"), AMP_TEXT("Tool bar", "重做"), 12},
      {kPrintItem, action_names::kPrint, AMP_TEXT("Tool bar", "打印"), AMP_TEXT("Tool bar", "打印实物图"),
       13},
  };
  return items;
}

// An index without a case, such as that of a separator, still commits the annotation but runs no
// command.
void handle_main_toolbar(AppContext& context, int index) {
  commit_annotation_and_redraw(context);
  switch (index) {
    case 1:
      start_new_experiment(context);
      break;
    case 2:
      open_circuit_file(context, Board::Experiment);
      break;
    case 3:
      save_circuit_file(context, Board::Experiment);
      break;
    case kPictureItem:
      save_canvas_picture(context, PictureSource::ExperimentArea);
      break;
    case kDiagramItem:
      show_diagram_window(context, Board::Experiment);
      break;
    case kDrawboardItem:
      open_drawboard(context);
      break;
    case 9:
      open_help_file(context);
      break;
    case 10:
      // Leaving closes the drawing board first, and the laboratory once it is closed.
      if (context.drawboard != nullptr) {
        close_drawboard_window(context);
      } else {
        context.controls.close_main_window();
      }
      break;
    case kUndoItem:
      undo_edit(context, Board::Experiment);
      break;
    case kRedoItem:
      redo_edit(context, Board::Experiment);
      break;
    case kPrintItem:
      print_canvas_picture(context, PictureSource::ExperimentArea);
      break;
    default:
      break;
  }
}

void start_new_experiment(AppContext& context) {
  // Must come first: everything below replaces the board, so an unsettled question ends the
  // command here.
  if (!settle_unsaved_experiment(context)) return;
  // Read before the board is emptied, because the announcement at the end has to tell whether a
  // lesson was open beforehand.
  const bool lesson_ends = context.state.lesson_progress.lesson.has_value();
  new_experiment(context);
  select_power_supply_tool(context);
  // The empty board has nothing to focus: the pupil goes on at the part chosen to place.
  context.controls.focus_tool_box();
  // The reader is optional and may not be listening; without it the command does the same work and
  // simply announces nothing.
  if (AreaReader* reader = context.widgets.area_reader; reader != nullptr && reader->listening())
    reader->lead_next_confirmation(lesson_ends ? ui_text("AreaKeys", "已开始新的实验，课堂任务已结束")
                                               : ui_text("AreaKeys", "已开始新的实验"));
}

// Any index other than the two menus is ignored.
void show_menu_toolbar_popup(AppContext& context, int index) {
  if (index == 0 || index == 1) context.controls.popup_menu(index);
}

void open_help_file(AppContext& context) {
  Services& services = context.services;
  const UiLanguage& language = installed_ui_language();
  const HelpDocument& help = help_document(language);
  // The page is built in memory on each call and is the measure for the cached file: the digests
  // of the two are compared, and a matching file is opened without being written again.
  const std::string document = help_page(language);
  const std::string path = services.user_cache_folder() + "/" + std::string(help.file_name);
  // A file longer than the document differs from it, and is not read.
  const FileRead present = services.read_file(path, document.size());
  // A failed write leaves whatever is there to be opened, or the user is told where it should be.
  if (!present || services.md5_hex(present.bytes) != services.md5_hex(document))
    services.write_file(path, document);
  // Reached whether the copy matched, was written anew or could not be written.
  open_page(services, path);
}

// Ends in the same open_help_file as the tool bar's help button, which has had its annotation
// committed by handle_main_toolbar.
void show_help_from_menu(AppContext& context) {
  commit_annotation_and_redraw(context);
  open_help_file(context);
}

void show_about_window(AppContext& context) {
  commit_annotation_and_redraw(context);
  context.controls.show_about_window();
}

}  // namespace amp
