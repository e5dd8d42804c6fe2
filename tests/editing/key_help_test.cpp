// The keyboard help "键盘操作": each row as tall as its wrapped texts need
// in the columns the dialog shows, so that the window lists many keys.

#include "editing/key_help.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "editing/dialog_control_names.h"
#include "platform/qt_string.h"

namespace amp {
namespace {

// The height `text` takes wrapped in a cell `width` wide of `table`.
int wrapped_height(const QTableWidget& table, const QString& text, int width) {
  constexpr int kCellPadding = 8;  // the style's margins around a cell's text, at most
  return table.fontMetrics()
             .boundingRect(QRect(0, 0, width - kCellPadding, INT_MAX), Qt::TextWordWrap, text)
             .height() +
         kCellPadding;
}

TEST(KeyHelp, RowsAreAsTallAsTheirWrappedTexts) {
  QWidget parent;
  parent.show();
  int rows = 0, first_hidden = -1;
  std::vector<std::string> too_tall;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    auto* table = dialog->findChild<QTableWidget*>(qstr(control_names::kKeyHelpTable));
    ASSERT_NE(table, nullptr);
    rows = table->rowCount();
    for (int r = 0; r < rows; ++r) {
      int needed = 0;
      for (int column = 0; column < 2; ++column)
        needed = std::max(needed,
                          wrapped_height(*table, table->item(r, column)->text(), table->columnWidth(column)));
      if (table->rowHeight(r) > needed) too_tall.push_back(table->item(r, 0)->text().toStdString());
    }
    first_hidden = table->rowAt(table->viewport()->height() - 1);
    dialog->reject();
  });
  show_key_help(&parent);
  ASSERT_GT(rows, 12);
  EXPECT_TRUE(too_tall.empty()) << too_tall.size() << " rows taller than their texts, first "
                                << too_tall.front();
  EXPECT_GE(first_hidden, 10) << "rows in sight";
}

}  // namespace
}  // namespace amp
