#include "platform/accessible_line_edit.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>

#include "platform/accessible_texts.h"

namespace amp {
namespace {

// Every offset of a line edit's text lies in one run of attributes that
// spans the whole text: a screen reader that reads a field run by run (Orca
// splits it by language) hears "10", not "1", and "常规电灯", not "常规电".
TEST(AccessibleLineEdit, TellsTheWholeTextAsOneRunOfAttributes) {
  install_accessible_interfaces();
  for (const char* shown : {"10", "Battery", "常规电灯"}) {
    QLineEdit edit(QString::fromUtf8(shown));
    edit.setReadOnly(true);
    edit.selectAll();
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(&edit);
    QAccessibleTextInterface* text = field->textInterface();
    ASSERT_NE(text, nullptr) << shown;
    const int count = text->characterCount();
    EXPECT_EQ(text->text(0, count), edit.text()) << shown;
    for (int at = 0; at < count; ++at) {
      int start = -1, end = -1;
      text->attributes(at, &start, &end);
      EXPECT_EQ(start, 0) << shown << " at " << at;
      EXPECT_EQ(end, count) << shown << " at " << at;
    }
    int start = -1, end = -1;
    text->selection(0, &start, &end);
    EXPECT_EQ(end - start, count) << shown;
    EXPECT_EQ(field->text(QAccessible::Value), edit.text());
    EXPECT_TRUE(field->state().readOnly && !field->state().editable);
    EXPECT_EQ(field->role(), QAccessible::EditableText);
  }
}

}  // namespace
}  // namespace amp
