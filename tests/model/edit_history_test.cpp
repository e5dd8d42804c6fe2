/*
 * Checks an undo list on two kinds of state: plain integers, for the counts, labels and
 * transaction rules, and a group of records, for the sharing of unchanged records between entries.
 * An edit runs as begin with the old state, a change, then end with the new state, an equality
 * test and a function that makes the label. Undo and redo take the present state and give back the
 * one to put in its place. The record type counts its live copies, so the tests can measure what
 * the history holds as well as what it restores.
 */
#include "model/edit_history.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace amp {
namespace {

// Records as plain numbers: action k turns k - 1 into k.
void act(EditHistory<int>& history, int& records) {
  // The state is handed over before the change, and the label is made from that earlier state:
  // with records at 4, the entry becomes "action 5".
  history.begin(records);
  ++records;
  history.end(records, std::equal_to<>(), [](int before) { return "action " + std::to_string(before + 1); });
}

TEST(EditHistoryLists, KeepTheNewest200EntriesAndStepBothWays) {
  EditHistory<int> history;
  int records = 0;
  for (int k = 0; k < 205; ++k) act(history, records);
  EXPECT_EQ(history.undo_count(), kEditHistoryLimit);
  EXPECT_EQ(history.undo_label(), "action 205");
  while (std::optional<int> back = history.undo(records)) records = *back;
  // 205 actions less the 200 kept leave 5 as the earliest state that can be reached, so the next
  // redo is action 6.
  EXPECT_EQ(records, 5);  // the oldest five were dropped
  EXPECT_EQ(history.redo_label(), "action 6");
  records = *history.redo(records);
  EXPECT_EQ(records, 6);
  EXPECT_EQ(history.undo_label(), "action 6");
}

TEST(EditHistoryLists, ATransactionWithoutChangeOrDroppedAddsNothing) {
  EditHistory<int> history;
  const auto label = [](int) { return std::string("x"); };
  history.begin(1);
  history.begin(2);  // a transaction already open keeps its start
  // Had the second begin replaced the start, 2 against 1 would count as a change and this would be
  // true.
  EXPECT_FALSE(history.end(1, std::equal_to<>(), label));
  history.begin(1);
  history.drop_transaction();
  // The state did change from 1 to 2, but after the drop no transaction is open, so end has
  // nothing to compare and adds no entry.
  EXPECT_FALSE(history.end(2, std::equal_to<>(), label));
  EXPECT_FALSE(history.can_undo());
  EXPECT_FALSE(history.undo(3).has_value());
}

// A record that counts its live copies, in a group whose list entries share.
struct Item {
  static inline int live = 0;
  std::string text;
  explicit Item(std::string t) : text(std::move(t)) { ++live; }
  Item(const Item& other) : text(other.text) { ++live; }
  // Assignment creates no object, so the count stays as it is.
  Item& operator=(const Item&) = default;
  ~Item() { --live; }
  bool operator==(const Item& other) const { return text == other.text; }
};
struct Group {
  OneBased<Item> items;
  int counter = 0;
};

}  // namespace

// A specialization must stand in a namespace that encloses its template, so the unnamed namespace
// is closed here and reopened below.
template <>
struct SharedRecordLists<Group> {
  static constexpr std::tuple lists{&Group::items};
};

namespace {

std::string text_of(const Group& group) {
  std::string text = std::to_string(group.counter);
  for (const Item& item : group.items) text += "|" + item.text;
  return text;
}

void record(EditHistory<Group>& history, Group& group, void (*edit)(Group&)) {
  history.begin(group);
  edit(group);
  // The counter makes each state's text unique. Adding "last" and then erasing it gives the same
  // items again, and only the counter tells those two states apart.
  ++group.counter;
  history.end(
      group, [](const Group& a, const Group& b) { return text_of(a) == text_of(b); },
      [](const Group&) { return std::string("edit"); });
}

Group group_of(int size) {
  Group group;
  for (int k = 0; k < size; ++k) group.items.push_back(Item("item " + std::to_string(k)));
  return group;
}

// Changes at every place a record can move: in the middle, at both ends, several at once.
void (*const kEdits[])(Group&) = {
    [](Group& g) { g.items.at(3).text = "changed"; },
    [](Group& g) { g.items.erase(2); },
    [](Group& g) { g.items.insert(1, Item("first")); },
    [](Group& g) { g.items.push_back(Item("last")); },
    [](Group& g) { g.items.erase(g.items.size()); },
    [](Group& g) {
      // The higher place goes first: erasing 1 first would move record 4 down to place 3.
      g.items.erase(4);
      g.items.erase(1);
    },
    [](Group& g) {
      for (Item& item : g.items) item.text += "'";
    },
    [](Group& g) { g.items.clear(); },
    [](Group& g) { g.items = group_of(3).items; },
};

TEST(EditHistoryLists, SharedEntriesRestoreEveryStateExactly) {
  EditHistory<Group> history;
  Group group = group_of(8);
  std::vector<std::string> states{text_of(group)};
  for (auto* edit : kEdits) {
    record(history, group, edit);
    states.push_back(text_of(group));
  }
  for (std::size_t k = states.size() - 1; k > 0; --k) {
    group = *history.undo(group);
    EXPECT_EQ(text_of(group), states[k - 1]);
  }
  for (std::size_t k = 1; k < states.size(); ++k) {
    group = *history.redo(group);
    EXPECT_EQ(text_of(group), states[k]);
  }
}

TEST(EditHistoryLists, EntriesKeepOnlyTheRecordsThatChangedAndStayWithin200) {
  const int before = Item::live;
  {
    EditHistory<Group> history;
    Group group = group_of(100);
    for (int k = 0; k < 250; ++k) record(history, group, [](Group& g) { g.items.at(7).text += "+"; });
    // The board's 100, the entries' 100 shared ones and one changed record per entry.
    EXPECT_LE(Item::live - before, 100 + 100 + 200);
    for (int k = 0; k < 50; ++k) group = *history.undo(group);
    record(history, group, [](Group& g) { g.items.erase(1); });
    // After 50 undos there are 150 entries to undo and 50 to redo. The new edit discards those 50
    // and adds one: 151.
    EXPECT_EQ(history.undo_count() + history.redo_count(), 151u);
    for (int k = 0; k < 60; ++k) record(history, group, [](Group& g) { g.items.at(7).text += "-"; });
    EXPECT_EQ(history.undo_count() + history.redo_count(), kEditHistoryLimit);
  }
  EXPECT_EQ(Item::live, before);
}

}  // namespace
}  // namespace amp
