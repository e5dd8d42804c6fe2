// The parameter dialog's kinds and the one validator: what each kind accepts
// and refuses, with the message of every refusal.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "editing/parameter_dialog_kinds.h"

namespace amp {
namespace {

struct EntryCase {
  const char* kind;
  const char* text;
  Verdict verdict;
  const char* message = "";  // for Refuse
  bool ideal_radio = false;
};

void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.kind << " \"" << c.text << "\""; }

constexpr const char* kBad = "输入内容不正确，请重新输入。";
constexpr const char* kZero = "参数值不能为零，请重新输入。";

const EntryCase kEntryCases[] = {
    // Labels: any non-empty text that a file can hold.
    {"修改元件名称", "l 2", Verdict::Label},
    {"修改手绘元件名称", "灯a", Verdict::Label},
    {"修改元件名称", " \u3000 ", Verdict::Refuse, "元件名称不能为空，请重新输入。"},
    {"修改元件名称", "L■1", Verdict::Refuse, kBad},
    {"修改元件名称", "A|B", Verdict::Refuse, kBad},
    {"修改手绘元件名称", "L★", Verdict::Refuse, kBad},
    {"修改元件名称", "灯😀", Verdict::Refuse, kBad},
    {"修改元件名称", "", Verdict::Close},
    // Plain numbers.
    {"修改电阻值", "12.5", Verdict::Value},
    {"修改电阻值", "0", Verdict::Refuse, kZero},
    {"修改电阻值", "≈0", Verdict::Refuse, kZero},
    {"修改电阻值", "0.0", Verdict::Refuse, kBad},
    {"修改电阻值", "-2", Verdict::Refuse, kBad},
    {"修改电阻值", "abc", Verdict::Refuse, kBad},
    {"修改电阻值", "1e999", Verdict::Refuse, kBad},
    {"修改电阻值", "   ", Verdict::Refuse, kBad},
    {"修改额定电压", "0", Verdict::Refuse, kZero},
    {"修改额定电压", "６", Verdict::Value},
    {"修改电源电压", "1e-8", Verdict::Refuse, kBad},
    {"修改额定功率", "3", Verdict::Value},
    // Cell counts are whole numbers within their limits.
    {"修改干电池数", "4", Verdict::Value},
    {"修改干电池数", "5", Verdict::Refuse, "电池数不能大于4，请重新输入。"},
    {"修改干电池数", "2.5", Verdict::Refuse, kBad},
    {"修改干电池数", "0.5", Verdict::Refuse, kBad},
    {"修改干电池数", "0", Verdict::Refuse, kZero},
    {"修改蓄电池数", "3", Verdict::Value},
    {"修改蓄电池数", "4", Verdict::Refuse, "电池数不能大于3，请重新输入。"},
    {"修改蓄电池数", "2.5", Verdict::Refuse, kBad},
    // Zero where it is a value.
    {"修改电源内阻", "0", Verdict::Zero},
    {"修改电源内阻", "≈0", Verdict::Zero},
    {"修改电源内阻", "00", Verdict::Refuse, kBad},
    {"修改电源内阻", "-0", Verdict::Refuse, kBad},
    {"修改金属丝长度", "0", Verdict::Zero},
    {"修改金属丝长度", "82.4", Verdict::Value},
    {"修改金属丝长度", "82.5", Verdict::Refuse, "测试台不支持长度大于82.4cm的金属丝，请重新输入。"},
    {"修改金属丝直径", "6", Verdict::Value},
    {"修改金属丝直径", "0.0001", Verdict::Value},
    {"修改金属丝直径", "6.1", Verdict::Refuse, "测试台不支持直径大于6mm的金属丝，请重新输入。"},
    {"修改金属丝直径", "0", Verdict::Refuse, kZero},
    // Ideal meters.
    {"修改电流表内阻", "0", Verdict::Ideal},
    {"修改电流计内阻", "≈0", Verdict::Ideal},
    {"修改电流表内阻", "0.5", Verdict::Value},
    {"修改电流表内阻", "∞", Verdict::Refuse, kBad},
    {"修改电流表内阻", "junk", Verdict::Ideal, "", true},
    {"修改电压表内阻", "∞", Verdict::Ideal},
    {"修改电压表内阻", "无 穷 大", Verdict::Ideal},
    {"修改电压表内阻", "0", Verdict::Refuse, kZero},
    {"修改电压表内阻", "", Verdict::Ideal, "", true},
    {"修改电压表内阻", "1000", Verdict::Value},
};

class ParameterEntries : public ::testing::TestWithParam<EntryCase> {};

TEST_P(ParameterEntries, AcceptOrRefuseWithTheMessage) {
  const EntryCase& c = GetParam();
  const DialogKindRow* row = find_dialog_kind(c.kind);
  ASSERT_NE(row, nullptr);
  DialogInput input;
  input.text = c.text;
  input.ideal_radio_checked = c.ideal_radio;
  const Validation v = validate_parameter_entry(*row, input);
  EXPECT_EQ(v.verdict, c.verdict);
  EXPECT_EQ(v.message, c.message);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ParameterEntries, ::testing::ValuesIn(kEntryCases));

TEST(ParameterEntries, RefusalTitlesAndAcceptedValues) {
  DialogInput input;
  input.text = " 2 ";
  const Validation cells = validate_parameter_entry(*find_dialog_kind("修改干电池数"), input);
  EXPECT_EQ(cells.entry, "2");
  EXPECT_DOUBLE_EQ(cells.value, 2.0);
  input.text = "5";
  EXPECT_EQ(validate_parameter_entry(*find_dialog_kind("修改干电池数"), input).title, "提示：");
  input.text = "x";
  EXPECT_EQ(validate_parameter_entry(*find_dialog_kind("修改干电池数"), input).title, "提示");
  input.text = " ";
  EXPECT_EQ(validate_parameter_entry(*find_dialog_kind("修改元件名称"), input).title, "提示：");
}

TEST(ParameterEntries, NothingTypedOrTheInputRadioOffClosesWithoutChange) {
  DialogInput input;
  input.text = "5";
  input.input_radio_checked = false;
  EXPECT_EQ(validate_parameter_entry(*find_dialog_kind("修改电阻值"), input).verdict, Verdict::Close);
}

TEST(ParameterEntries, ChoiceKindsAcceptTheIndex) {
  DialogInput input;
  input.choice = 2;
  const Validation v = validate_parameter_entry(*find_dialog_kind("修改元件状态"), input);
  EXPECT_EQ(v.verdict, Verdict::Choice);
  EXPECT_EQ(v.choice, 2);
}

TEST(DialogKinds, TwentyKindsWithTheirListsAndModes) {
  std::set<std::string_view> kinds;
  for (std::size_t k = 0; k < dialog_kind_count(); ++k) kinds.insert(dialog_kind_at(k).kind);
  EXPECT_EQ(kinds.size(), 20u);
  const DialogKindRow& category = *find_dialog_kind("修改元件类别");
  EXPECT_EQ(dialog_choices(category, "电源")[2], "高能电池");
  EXPECT_EQ(dialog_choices(category, "流表双")[0], "双量程电流表");
  EXPECT_EQ(dialog_choices(category, "温变电灯")[1], "变阻电灯");
  EXPECT_TRUE(dialog_choices(category, "电阻")[0].empty());
  EXPECT_EQ(dialog_choices(*find_dialog_kind("修改金属丝类别"), "电阻测试")[4], "铜丝");
  EXPECT_EQ(find_dialog_kind("修改干电池数")->input, InputMode::Integer);
  EXPECT_EQ(find_dialog_kind("修改蓄电池数")->prompt, "请输入参数值：");
  EXPECT_EQ(find_dialog_kind("修改电压表内阻")->ideal_caption, "无穷大");
  EXPECT_EQ(find_dialog_kind("修改电流计内阻")->ideal_caption, "约等于零");
  EXPECT_EQ(find_dialog_kind("修改元件名称")->input, InputMode::AnyText);
  EXPECT_EQ(find_dialog_kind("no such kind"), nullptr);
}

TEST(DialogKinds, SpacesGoWhereverTheyStand) {
  EXPECT_EQ(strip_spaces(" L\u30001 "), "L1");
  EXPECT_EQ(strip_spaces("\u3000"), "");
}

}  // namespace
}  // namespace amp
