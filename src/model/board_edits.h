#pragma once
// What the edit history and the unsaved-changes question compare: a board's
// edit text (its circuit text without the words the program derives, such
// as a needle's angle, a lamp's brightness or a motor's turning, so that a
// new computation or an animation is no edit), the name of the action
// between two record groups, and the question asked before a board's
// changes are lost.

#include <functional>
#include <string>

#include "model/global_state.h"
#include "model/services.h"

namespace amp {

// The board's circuit text as an edit sees it.
std::string edit_text(const GlobalState& state, Board board);
// Whether the two groups have the same edit text, at the cost of comparing
// their records: only records that differ beyond what the program derives
// are written out.
bool same_edit_text(const ExperimentRecords& a, const ExperimentRecords& b);
bool same_edit_text(const DrawingRecords& a, const DrawingRecords& b);

// The name of what turned `before` into `after`: "放置电灯1", "删除电灯1",
// "移动电灯1", "修改电灯1", "连接导线", "删除导线", "添加注释", "画箭头", ...
// Parts placed or deleted come first, then wires, notes and arrows added or
// removed ("等" when several kinds were), then a changed part (the selected
// one first), then changed wires, notes and arrows.
// A part is named as shown ("电灯1": the undo list's tool tips) or by what
// the user knows it by, its label ("L1": what a screen reader confirms).
enum class PartNaming { Name, Title };
std::string describe_edit(const ExperimentRecords& before, const ExperimentRecords& after,
                          PartNaming naming = PartNaming::Name);
std::string describe_edit(const DrawingRecords& before, const DrawingRecords& after,
                          PartNaming naming = PartNaming::Name);

// The board's edit text differs from what was last saved, opened or started empty.
bool has_unsaved_changes(const GlobalState& state, Board board);
// Notes the board as it is now as the saved one.
void mark_saved(GlobalState& state, Board board);
// Before the board is emptied, replaced or closed: with unsaved changes, asks
// whether to save them ("当前实验已修改，是否保存？" or
// "当前手绘图已修改，是否保存？"). True when the caller may go on (nothing
// to save, `save` returned 1, or the user chose not to save); false when the
// user cancelled or the save did not happen. When the box could not ask
// (no button pressed), replacing the board stops, while closing goes on: a
// window that neither asks nor closes could never be closed.
enum class Settling { Replace, Close };
// Asks `question` ("…，是否保存？" with 是, 否 and 取消) and answers as above,
// `save` run on 是.
bool ask_to_save(Services& services, const std::string& question, const std::function<int()>& save,
                 Settling settling);
bool settle_unsaved_changes(GlobalState& state, Services& services, Board board,
                            const std::function<int()>& save, Settling settling = Settling::Replace);

}  // namespace amp
