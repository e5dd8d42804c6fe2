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
#include "platform/qt_string.h"

namespace amp {

namespace {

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
    {QT_TRANSLATE_NOOP("AreaKeys", "Ctrl+Shift+E、Ctrl+Shift+D、Ctrl+Shift+H"),
     QT_TRANSLATE_NOOP("AreaKeys", "工具栏的“实物图”、“电路图”和“手绘板”")},
    {QT_TRANSLATE_NOOP("AreaKeys", "F8"),
     QT_TRANSLATE_NOOP(
         "AreaKeys",
         "焦点在课堂任务列表与原处之间来回跳转（列表中按 Esc 也回到原处）；列表读出每项任务及是否已完成")},
    {QT_TRANSLATE_NOOP("AreaKeys", "F9"),
     QT_TRANSLATE_NOOP("AreaKeys",
                       "显示电路概况：元件和导线的数目、各元件的状态、电表的读数和电路的状况（也可用菜单“文件"
                       "”→“电路概况”）")},
};

QString said(const char* text) { return QCoreApplication::translate("AreaKeys", text); }

}  // namespace

std::span<const KeyHelpRow> tool_box_key_rows() { return kToolBoxRows; }

void show_key_help(QWidget* parent, std::span<const KeyHelpRow> more) {
  std::vector<KeyHelpRow> rows;
  for (const AreaKeyRow& row : area_key_rows())
    if (*row.keys != '\0') rows.push_back({row.keys, row.what});
  rows.insert(rows.end(), kToolBoxRows, kToolBoxRows + std::size(kToolBoxRows));
  rows.insert(rows.end(), more.begin(), more.end());
  show_key_table(parent, rows);
}

void show_key_table(QWidget* parent, std::span<const KeyHelpRow> rows) {
  QDialog dialog(parent);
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
    table->setItem(static_cast<int>(r), 0, new QTableWidgetItem(said(rows[r].keys)));
    table->setItem(static_cast<int>(r), 1, new QTableWidgetItem(said(rows[r].what)));
  }
  table->resizeColumnToContents(0);
  layout->addWidget(table);
  auto* close = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
  QObject::connect(close, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(close);
  // A row is as tall as its texts wrapped in the columns as shown, whatever
  // width the dialog gives them, not as they wrapped in the narrow table
  // before the dialog took its size.
  table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  dialog.resize(720, 520);
  table->setFocus();
  dialog.exec();
}

}  // namespace amp
