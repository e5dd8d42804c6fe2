#include "model/edit_history.h"

#include <gtest/gtest.h>

#include <string>

namespace amp {
namespace {

// Records as plain numbers: action k turns k - 1 into k.
void act(EditHistory<int>& history, int& records) {
  history.begin(records, std::to_string(records));
  ++records;
  history.end(std::to_string(records), [](int before) { return "action " + std::to_string(before + 1); });
}

TEST(EditHistoryLists, KeepTheNewest200EntriesAndStepBothWays) {
  EditHistory<int> history;
  int records = 0;
  for (int k = 0; k < 205; ++k) act(history, records);
  EXPECT_EQ(history.undo_count(), kEditHistoryLimit);
  EXPECT_EQ(history.undo_label(), "action 205");
  while (std::optional<int> back = history.undo(records)) records = *back;
  EXPECT_EQ(records, 5);  // the oldest five were dropped
  EXPECT_EQ(history.redo_label(), "action 6");
  records = *history.redo(records);
  EXPECT_EQ(records, 6);
  EXPECT_EQ(history.undo_label(), "action 6");
}

TEST(EditHistoryLists, ATransactionWithoutChangeOrDroppedAddsNothing) {
  EditHistory<int> history;
  history.begin(1, "1");
  history.begin(2, "2");  // a transaction already open keeps its start
  EXPECT_FALSE(history.end("1", [](int) { return std::string("x"); }));
  history.begin(1, "1");
  history.drop_transaction();
  EXPECT_FALSE(history.end("2", [](int) { return std::string("x"); }));
  EXPECT_FALSE(history.can_undo());
  EXPECT_FALSE(history.undo(3).has_value());
}

}  // namespace
}  // namespace amp
