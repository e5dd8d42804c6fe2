/*
 * Gathers the keyboard help and shows it as a two-column table in a modal dialog. Rows come from
 * the area's own key table, the table below and whatever the caller adds, in that order. A row
 * either spells out its keys or names menu items, whose keys are looked up in the shortcut table
 * when the row is shown, so the help follows a changed shortcut. Texts are stored untranslated and
 * translated only on display.
 */
#include "editing/key_help.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <vector>

#include "editing/area_keys.h"
#include "editing/dialog_control_names.h"
#include "model/circuit_text.h"
#include "model/ui_text.h"
#include "platform/action_names.h"
#include "platform/menu_shortcuts.h"
#include "platform/qt_string.h"

namespace amp {

namespace {

// A row has either a key text or, with "" in its place, up to three item names. The macro only
// marks a text for translation and leaves the source string in the table, so new texts need it
// too. The order here is the order in the dialog.
constexpr KeyHelpRow kToolBoxRows[] = {
    {QT_TRANSLATE_NOOP("AreaKeys", "Tab（在窗口中）"),
     QT_TRANSLATE_NOOP("AreaKeys", "焦点依次经过工具箱、实验区、设置面板和元件箱的按钮")},
    {QT_TRANSLATE_NOOP("AreaKeys", "Enter 或 空格（在元件箱的按钮上）"),
     QT_TRANSLATE_NOOP("AreaKeys",
                       "把该元件放到焦点所在元件旁的空处（没有焦点时放在视图中央），焦点移到新元件上")},
    {QT_TRANSLATE_NOOP("AreaKeys", "Enter 或 空格（在设置面板的栏目上）"),
     QT_TRANSLATE_NOOP("AreaKeys", "打开该栏目的修改对话框，如同单击它")},
    {QT_TRANSLATE_NOOP("AreaKeys", "Esc（在设置面板中）"),
     QT_TRANSLATE_NOOP("AreaKeys", "回到实验区中焦点所在的元件")},
    {QT_TRANSLATE_NOOP("AreaKeys", "F6"),
     QT_TRANSLATE_NOOP(
         "AreaKeys",
         "焦点在工具箱与原处（实验区中的元件、设置面板…）之间来回跳转，在工具箱中落在所选工具的按钮上；"
         "选择工具时落在上次用过的元件按钮上")},
    {QT_TRANSLATE_NOOP("AreaKeys", "方向键（在工具箱中）"),
     QT_TRANSLATE_NOOP("AreaKeys", "焦点移到上一个或下一个工具按钮、元件按钮，并不选择它")},
    {QT_TRANSLATE_NOOP("AreaKeys", "F10 或 Alt+F、Alt+H"),
     QT_TRANSLATE_NOOP("AreaKeys", "打开“文件”或“帮助”菜单；在菜单中按左右方向键换到另一个菜单")},
    {"",
     QT_TRANSLATE_NOOP("AreaKeys", "工具栏的“实物图”、“电路图”和“手绘板”"),
     {action_names::kExperimentPicture, action_names::kDiagram, action_names::kDrawboard}},
    {QT_TRANSLATE_NOOP("AreaKeys", "F8"),
     QT_TRANSLATE_NOOP(
         "AreaKeys",
         "焦点在课堂任务列表与原处之间来回跳转（列表中按 Esc 也回到原处）；列表读出每项任务及是否已完成")},
    {"",
     QT_TRANSLATE_NOOP("AreaKeys",
                       "显示电路概况：元件和导线的数目、各元件的状态、电表的读数和电路的状况（也可用菜单“文件"
                       "”→“电路概况”）"),
     {action_names::kSceneSummary}},
    {"",
     QT_TRANSLATE_NOOP("AreaKeys", "撤销实验区的上一步操作，读屏软件读出撤销的是哪一步"),
     {action_names::kUndo}},
    {"", QT_TRANSLATE_NOOP("AreaKeys", "重做刚撤销的操作"), {action_names::kRedo}},
    {"",
     QT_TRANSLATE_NOOP("AreaKeys",
                       "开始新的实验（当前实验已修改时先问是否保存），焦点落在元件箱的第一个按钮上"),
     {action_names::kNewExperiment}},
    {"",
     QT_TRANSLATE_NOOP("AreaKeys", "打开实验文件、保存、另存为（也可用“文件”菜单）"),
     {action_names::kOpenExperiment, action_names::kSaveExperiment, action_names::kSaveAs}},
    {QT_TRANSLATE_NOOP("AreaKeys", "Ctrl++ 或 Ctrl+=、Ctrl+-、Ctrl+0"),
     QT_TRANSLATE_NOOP("AreaKeys", "放大、缩小实验区的显示，恢复原来的大小")},
    {QT_TRANSLATE_NOOP("AreaKeys", "F11"), QT_TRANSLATE_NOOP("AreaKeys", "全屏显示窗口，再按一次恢复")},
    {"",
     QT_TRANSLATE_NOOP("AreaKeys", "打开使用帮助、打印实物图、退出程序"),
     {action_names::kHelp, action_names::kPrint, action_names::kQuitProgram}},
    {QT_TRANSLATE_NOOP("AreaKeys", "Alt+F → 读数显示"),
     QT_TRANSLATE_NOOP("AreaKeys",
                       "选择读数的位数：“按原样显示”（默认）或“保留四位有效数字”；电表、提示栏和读屏软件读出"
                       "的读数都照此显示")},
    {QT_TRANSLATE_NOOP("AreaKeys", "输入元件标签（在连线或表笔对话框的列表中）"),
     QT_TRANSLATE_NOOP("AreaKeys",
                       "跳到以所输入文字开头的第一项，如输入 L1 跳到L1的接线柱；再按同一个字母跳到下一项")},
};

// Looks the text up at the moment of the call, so the result follows the installed language. A
// text without a translation in this context comes back unchanged.
QString said(const char* text) { return QCoreApplication::translate("AreaKeys", text); }

// "a 或 b": `a` then `b`, said in the language of the user interface, by `pattern`.
std::string joined(const std::string& a, const std::string& b, const char* pattern) {
  // An empty `a` means nothing has been collected yet, so `b` stands alone without a separator in
  // front.
  return a.empty() ? b : with_args(ui_text("AreaKeys", pattern), {a, b});
}

}  // namespace

// The span points at a constant table with static storage, so callers may keep it.
std::span<const KeyHelpRow> tool_box_key_rows() { return kToolBoxRows; }

// Keys of one item are joined by one pattern and the items by another. If the first item has the
// keys "A; B" and the second has "C", the source-language result is "A 或 B、C".
std::string shown_keys(const KeyHelpRow& row) {
  // The first item alone decides which sort of row this is, so item names must be filled in from
  // the front of the array.
  if (row.items.front().empty()) return ui_text("AreaKeys", row.keys);
  std::string shown;
  for (const std::string_view item : row.items) {
    // Unused places in the array are empty views, so the first empty one ends the list.
    if (item.empty()) break;
    std::string keys;
    // The search does not stop at the first match: an item with several entries in the shortcut
    // table collects the keys of them all.
    for (const MenuShortcut& shortcut : menu_shortcuts())
      if (shortcut.item == item)
        for (const std::string_view key : split_text(shortcut.keys, "; "))
          keys = joined(keys, std::string(key), AMP_TEXT("AreaKeys", "%1 或 %2"));
    shown = joined(shown, keys, AMP_TEXT("AreaKeys", "%1、%2"));
  }
  return shown;
}

std::vector<KeyHelpRow> key_help_rows(std::span<const KeyHelpRow> more) {
  std::vector<KeyHelpRow> rows;
  // Area rows with an empty key text are left out: having no item names either, they would show a
  // blank key cell. The rows copy pointers, not texts, so the source tables must outlive the
  // result.
  for (const AreaKeyRow& row : area_key_rows())
    if (*row.keys != '\0') rows.push_back({row.keys, row.what});
  rows.insert(rows.end(), kToolBoxRows, kToolBoxRows + std::size(kToolBoxRows));
  rows.insert(rows.end(), more.begin(), more.end());
  return rows;
}

void show_key_help(QWidget* parent, std::span<const KeyHelpRow> more) {
  // The temporary vector lives until this call returns, and the call returns only when the dialog
  // closes, so the span stays valid throughout.
  show_key_table(parent, key_help_rows(more));
}

void show_key_table(QWidget* parent, std::span<const KeyHelpRow> rows) {
  // The dialog lives on the stack and owns the layout, table and button box created below, which
  // are deleted with it.
  QDialog dialog(parent);
  // The object name stays the same in every language, while the title below is translated.
  dialog.setObjectName(QStringLiteral("键盘操作"));
  dialog.setWindowTitle(said(QT_TRANSLATE_NOOP("AreaKeys", "键盘操作")));
  auto* layout = new QVBoxLayout(&dialog);
  auto* table = new QTableWidget(static_cast<int>(rows.size()), 2, &dialog);
  table->setObjectName(qstr(control_names::kKeyHelpTable));
  table->setHorizontalHeaderLabels(
      {said(QT_TRANSLATE_NOOP("AreaKeys", "按键")), said(QT_TRANSLATE_NOOP("AreaKeys", "作用"))});
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setWordWrap(true);
  table->verticalHeader()->hide();
  table->horizontalHeader()->setStretchLastSection(true);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // The table takes ownership of the cell items. shown_keys already returns translated text,
    // whereas the description is still a source text and goes through said().
    table->setItem(static_cast<int>(r), 0, new QTableWidgetItem(qstr(shown_keys(rows[r]))));
    table->setItem(static_cast<int>(r), 1, new QTableWidgetItem(said(rows[r].what)));
  }
  // Measures the cells, so it has to come after they are filled; the last column stretches over
  // the remaining width.
  table->resizeColumnToContents(0);
  layout->addWidget(table);
  auto* close = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
  // The Close button has the reject role, so it emits rejected rather than accepted; without this
  // connection it would not end the dialog.
  QObject::connect(close, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(close);
  // A row is as tall as its texts wrapped in the columns as shown, whatever
  // width the dialog gives them, not as they wrapped in the narrow table
  // before the dialog took its size.
  table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  dialog.resize(720, 520);
  // Gives the table the focus, so the arrow keys move through the rows as soon as the dialog
  // appears.
  table->setFocus();
  dialog.exec();
}

}  // namespace amp
