#include "model/type_keys.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/global_state.h"

namespace amp {
namespace {

// The rows against the rules they encode: keys are identities, a counter
// exists on every board that holds the kind, and a converted meter (label
// kept) numbers on with the counter of the meter it was converted from, the
// only counter two kinds share.
TEST(TypeKeys, RowsFollowTheirRules) {
  std::set<std::string_view> keys;
  std::map<int, std::vector<const TypeKeyRow*>> by_counter;
  for (const TypeKeyRow& row : kTypeKeys) {
    EXPECT_TRUE(keys.insert(row.key).second) << row.key;
    EXPECT_EQ(kind_of(row.key), row.kind) << row.key;
    EXPECT_GE(row.counter_index, 1) << row.key;
    EXPECT_LE(row.counter_index, static_cast<int>(kExperimentCounterCount)) << row.key;
    if (row.on_drawing_board) {
      EXPECT_LE(row.counter_index, static_cast<int>(kDrawingCounterCount)) << row.key;
    }
    EXPECT_EQ(row.label_text.empty(), row.label_rule == LabelRule::Name || row.label_rule == LabelRule::Kept)
        << row.key;
    by_counter[row.counter_index].push_back(&row);
  }
  for (const auto& [counter, rows] : by_counter) {
    if (rows.size() == 1) continue;
    ASSERT_EQ(rows.size(), 2u) << counter;
    const TypeKeyRow* kept = rows[0]->label_rule == LabelRule::Kept ? rows[0] : rows[1];
    const TypeKeyRow* origin = kept == rows[0] ? rows[1] : rows[0];
    EXPECT_EQ(kept->label_rule, LabelRule::Kept) << counter;
    EXPECT_TRUE(is_two_range_meter(origin->kind)) << origin->key;
  }
  for (std::string_view text : {"单流计", "", "电", "电源1", "电阻箱子", "流表"})
    EXPECT_EQ(kind_of(text), Kind::None) << text;
  EXPECT_EQ(find_type_key("单流计"), nullptr);
}

TEST(TypeKeys, OldKeysBecomeCurrent) {
  EXPECT_EQ(current_type_key("单流计"), "流计单");
  EXPECT_EQ(current_type_key("单流表"), "流表单");
  EXPECT_EQ(current_type_key("双流表"), "流表双");
  EXPECT_EQ(current_type_key("单压表"), "压表单");
  EXPECT_EQ(current_type_key("双压表"), "压表双");
  EXPECT_EQ(current_type_key("电阻"), "电阻");
  for (const OldTypeKey& old : kOldTypeKeys) EXPECT_NE(find_type_key(old.key), nullptr);
}

// The check of tables that hold rows for some kinds only: a kind left out,
// or listed as passed over while it has a row, fails it; rows of Kind::None
// (a default) count for no kind.
TEST(TypeKeys, TablesNameEveryKindOrListItExactly) {
  struct Row {
    Kind kind;
  };
  std::array<Row, kKindCount> all_but_lamp{};
  std::size_t n = 0;
  for (const TypeKeyRow& row : kTypeKeys)
    if (row.kind != Kind::Lamp) all_but_lamp[n++].kind = row.kind;
  all_but_lamp[n].kind = Kind::None;
  EXPECT_FALSE(rows_name_every_kind(all_but_lamp));
  EXPECT_TRUE(rows_name_every_kind(all_but_lamp, {Kind::Lamp}));
  EXPECT_FALSE(rows_name_every_kind(all_but_lamp, {Kind::Lamp, Kind::Switch}));
  EXPECT_TRUE(rows_name_every_kind(kTypeKeys));
  EXPECT_FALSE(rows_name_every_kind(kTypeKeys, {Kind::Lamp}));
}

}  // namespace
}  // namespace amp
