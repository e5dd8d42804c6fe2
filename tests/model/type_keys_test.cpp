#include "model/type_keys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace amp {
namespace {

TEST(TypeKeys, TableIsConsistent) {
  std::set<std::string_view> keys;
  int one_only = 0;
  for (const TypeKeyRow& row : kTypeKeys) {
    EXPECT_TRUE(keys.insert(row.key).second) << row.key;
    EXPECT_GE(row.counter_index, 1);
    EXPECT_LE(row.counter_index, 18);
    // The hand drawing's counters end at 15.
    if (row.on_drawing_board) {
      EXPECT_LE(row.counter_index, 15) << row.key;
    }
    one_only += row.one_only;
  }
  EXPECT_EQ(one_only, 4);
  EXPECT_EQ(find_type_key("流表单")->counter_index, 7);
  EXPECT_EQ(find_type_key("温变电灯")->label_text, "L");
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

}  // namespace
}  // namespace amp
