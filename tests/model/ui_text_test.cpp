#include "model/ui_text.h"

#include <gtest/gtest.h>

namespace amp {
namespace {

TEST(UiText, PlaceholdersTakeTheirValuesInTheOrderTheSentenceNames) {
  struct Case {
    std::string_view pattern;
    std::string expected;
  };
  const Case cases[] = {
      {"未知的选项：%1", "未知的选项：--x"},
      {"%2 is in %1", "电灯1 is in --x"},
      {"%1%1", "--x--x"},
      {"100% %3 %", "100% %3 %"},  // no value for %3: the text stays
  };
  for (const Case& c : cases) EXPECT_EQ(with_args(c.pattern, {"--x", "电灯1"}), c.expected) << c.pattern;
}

// A sentence that already ends with a full stop (as the hint box's do) takes
// no second one from the stop between it and the next.
TEST(UiText, SentencesJoinedEndEachWithOneFullStop) {
  struct Case {
    std::string_view first, stop, second;
    std::string expected;
  };
  const Case cases[] = {
      {"已删除V1", "。", "未连接导线", "已删除V1。未连接导线"},
      {"提示：电路畅通。", "。", "L1，电灯，亮", "提示：电路畅通。L1，电灯，亮"},
      {"错误：电源正负极短接！", "。", "S1", "错误：电源正负极短接！S1"},
      {"Deleted V1", ". ", "Not wired", "Deleted V1. Not wired"},
      {"Hint: the circuit is complete.", ". ", "L1, Lamp, lit", "Hint: the circuit is complete. L1, Lamp, lit"},
      {"", "。", "S1", "。S1"},
  };
  for (const Case& c : cases) EXPECT_EQ(sentences_joined(c.first, c.stop, c.second), c.expected) << c.first;
}

std::string shouting(const char* context, const char* source) { return std::string(context) + ":" + source; }

TEST(UiText, TextsAreThemselvesUntilALookupIsInstalled) {
  EXPECT_EQ(ui_text("Menu", "关于"), "关于");
  set_text_lookup(&shouting);
  EXPECT_EQ(ui_text("Menu", "关于"), "Menu:关于");
  EXPECT_EQ(ui_text("Menu", std::string_view("关于")), "Menu:关于");
  set_text_lookup(nullptr);
  EXPECT_EQ(ui_text("Menu", "关于"), "关于");
}

}  // namespace
}  // namespace amp
