// What the lesson editor refuses, the range's unit by the meter, the kinds it
// offers by the tool box's names, and what its task list tells of each check.

#include "lesson/lesson_editing.h"

#include <gtest/gtest.h>

#include "lesson/lesson_refusals.h"
#include "lesson/meter_scales.h"
#include "lesson/reading_units.h"
#include "pupil_files.h"

namespace amp::test {
namespace {

// 电源1 → 开关1 → 电灯1 with, lying beside, 电灯2, a galvanometer G1
// (3 mA), a sensitive one G2 (0.5 mA), an ammeter A1 and a voltmeter V1.
Experiment bench() {
  Experiment e = lamp_and_switch(true);
  for (const char* key : {"电灯", "流计单", "流计单", "流表双", "压表双"}) e.add(key);
  e.named("理想电流计2").word12 = 0.0005;
  return e;
}

LessonCheck check(CheckKind kind, std::string part, std::string other = "") {
  return {kind, std::move(part), std::move(other), 0.0, 0.0, "", 0};
}
LessonCheck reading(std::string part, double low, double high) {
  return {CheckKind::Reading, std::move(part), "", low, high, "", 0};
}
LessonCheck dial_reading(MultimeterKind dial, double low, double high) {
  LessonCheck c = reading("多用表1", low, high);
  c.dial = dial;
  return c;
}
// The lamp and switch with the multimeter beside, its selector at `selector`.
Experiment with_multimeter(int selector) {
  Experiment e = lamp_and_switch(true);
  e.at(e.add("多用表")).word4 = selector;
  return e;
}
LessonCheck with_more(LessonCheck c, std::vector<std::string> more) {
  c.more_parts = std::move(more);
  return c;
}

TEST(LessonRefusals, NameTheFieldOfEachSlip) {
  const Experiment e = bench();
  const Experiment no_meter = lamp_and_switch(true);
  const Experiment empty;
  const struct {
    const char* slip;
    const GlobalState& state;
    LessonCheck check;
    std::optional<Refusal> refusal;
  } cases[] = {
      {"reading with no meter", no_meter.state, reading("", 0, 1),
       Refusal{LessonField::Part, "实验中没有电表"}},
      {"lamp with no lamp", empty.state, check(CheckKind::LampLit, ""),
       Refusal{LessonField::Part, "实验中没有电灯"}},
      {"series with itself", e.state, check(CheckKind::InSeries, "电灯1", "电灯1"),
       Refusal{LessonField::Other, "两个元件不能是同一个"}},
      {"parallel with itself", e.state, check(CheckKind::InParallel, "开关1", "开关1"),
       Refusal{LessonField::Other, "两个元件不能是同一个"}},
      {"series naming the other again", e.state,
       with_more(check(CheckKind::InSeries, "电灯1", "开关1"), {"开关1"}),
       Refusal{LessonField::MoreParts, "S1在任务中出现了两次"}},
      {"lamps naming the first again", e.state,
       with_more(check(CheckKind::LampLit, "电灯1"), {"电灯2", "电灯1"}),
       Refusal{LessonField::MoreParts, "L1在任务中出现了两次"}},
      {"range upside down", e.state, reading("理想电流表1", 0.2, 0.1),
       Refusal{LessonField::High, "读数上限不能小于下限"}},
      {"range of one value", e.state, reading("理想电流表1", 0.2, 0.2), std::nullopt},
      // Ranges no pupil can meet: wholly past what the meter shows at its widest range.
      {"range above a 0.6/3 A ammeter", e.state, reading("理想电流表1", 50, 60),
       Refusal{LessonField::Low, "A1只能显示0A～3A的读数"}},
      {"range above a 3/15 V voltmeter", e.state, reading("理想电压表1", 15.5, 16),
       Refusal{LessonField::Low, "V1只能显示0V～15V的读数"}},
      {"range below an ammeter's zero", e.state, reading("理想电流表1", -2, -1),
       Refusal{LessonField::High, "A1只能显示0A～3A的读数"}},
      {"range below a galvanometer's scale", e.state, reading("理想电流计1", -0.005, -0.004),
       Refusal{LessonField::High, "G1只能显示-3mA～3mA的读数"}},
      {"range reaching into the scale", e.state, reading("理想电流表1", 2.5, 60), std::nullopt},
      {"range at the top of the widest range", e.state, reading("理想电压表1", 15, 15), std::nullopt},
      {"range left of a galvanometer's zero", e.state, reading("理想电流计1", -0.002, -0.001), std::nullopt},
      {"the multimeter read on no range", with_multimeter(1).state, reading("多用表1", 0, 1),
       Refusal{LessonField::Part, "请先把多用表1的选择开关转到要读的挡位"}},
      {"ohms within the widest range's figures", with_multimeter(5).state,
       dial_reading(MultimeterKind::Resistance, 1e5, 1e6), std::nullopt},
      {"ohms past the widest range's figures", with_multimeter(5).state,
       dial_reading(MultimeterKind::Resistance, 3e6, 4e6),
       Refusal{LessonField::Low, "多用表1只能显示0Ω～2000000Ω的读数"}},
      {"volts above the widest range", with_multimeter(5).state,
       dial_reading(MultimeterKind::Voltage, 600, 700),
       Refusal{LessonField::Low, "多用表1只能显示0V～500V的读数"}},
      {"at least none",
       no_meter.state,
       {CheckKind::AtLeast, "", "", 0, 0, "电灯", 0},
       Refusal{LessonField::Count, "个数至少为1：至少0个总已满足，学生无事可做"}},
      {"two lamps", e.state, with_more(check(CheckKind::LampLit, "电灯1"), {"电灯2"}), std::nullopt},
      {"series", e.state, check(CheckKind::InSeries, "电灯1", "开关1"), std::nullopt},
      {"a count names no part", no_meter.state, {CheckKind::AtLeast, "", "", 0, 0, "电灯", 1}, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(check_refusal(c.state, c.check), c.refusal) << c.slip;
}

TEST(LessonRefusals, KeepNoLessonWithoutATitleOrWithARefusedTask) {
  const Experiment e = bench();
  const std::vector<LessonTask> fine{{"亮", check(CheckKind::LampLit, "电灯1")}};
  std::vector<LessonTask> second_refused = fine;
  second_refused.push_back({"串", check(CheckKind::InSeries, "电灯1", "电灯1")});
  EXPECT_EQ(lesson_refusal(e.state, "并联", fine), std::nullopt);
  for (const char* blank : {"", "  ", "　\t"})
    EXPECT_EQ(lesson_refusal(e.state, blank, fine), (Refusal{LessonField::Title, "请填写课堂任务的标题"}))
        << '"' << blank << '"';
  EXPECT_EQ(lesson_refusal(e.state, "并联", second_refused),
            (Refusal{LessonField::Tasks, "第2个任务：两个元件不能是同一个"}));
  // A line edit takes a line break or a tab pasted in; no lesson keeps one.
  for (const char* pasted : {"并\r\n联", "并\t联", "并联\x7F"}) {
    EXPECT_EQ(lesson_refusal(e.state, pasted, fine),
              (Refusal{LessonField::Title, "标题中不能有换行符、制表符等控制字符"}));
    EXPECT_EQ(lesson_refusal(e.state, "并联", {{pasted, check(CheckKind::LampLit, "电灯1")}}),
              (Refusal{LessonField::Tasks, "第1个任务：任务说明中不能有换行符、制表符等控制字符"}));
  }
}

// Under the wires lock a two-range meter stays on the post a drawn wire holds
// it at: a range reaching above that post's full scale is kept, with a note
// that the needle shows nothing there. A probe holds no post.
TEST(LessonRefusals, NoteARangePastTheWiredPostsFullScale) {
  const auto on_post = [](double full_scale, bool by_probe) {
    Experiment e = bench();
    ComponentRecord& v = e.named("理想电压表1");
    v.word4 = full_scale > 3.0 ? 2 : 1;
    v.word14 = full_scale;
    if (by_probe) {
      WireRecord touch;  // a probe wire: no points
      touch.end_a = kProbe1Terminal;
      touch.end_b = "理想电压表1∧";
      e.state.experiment_wires.push_back(touch);
    } else {
      e.wire("理想电压表1∧", "电灯1∧");
    }
    return e;
  };
  LessonLocks wires;
  wires.set(Lock::Wires, true);
  const std::string past_3 = "V1接在3V的接线柱上，导线不能改动：读数超过3V时指针超出刻度，不算完成";
  const struct {
    const char* description;
    Experiment board;
    LessonLocks locks;
    LessonCheck check;
    std::optional<std::string> note;
  } cases[] = {
      {"past the 3 V post", on_post(3, false), wires, reading("理想电压表1", 2.8, 3.1), past_3},
      {"up to the 3 V post", on_post(3, false), wires, reading("理想电压表1", 2.8, 3.0), std::nullopt},
      {"past the 15 V post", on_post(15, false), wires, reading("理想电压表1", 14, 16),
       "V1接在15V的接线柱上，导线不能改动：读数超过15V时指针超出刻度，不算完成"},
      {"wires free: the pupil may take the 15 V post",
       on_post(3, false),
       {},
       reading("理想电压表1", 2.8, 3.1),
       std::nullopt},
      {"held by a probe only", on_post(3, true), wires, reading("理想电压表1", 2.8, 3.1), std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(range_note(c.board.state, c.locks, c.check), c.note) << c.description;
    EXPECT_EQ(check_refusal(c.board.state, c.check), std::nullopt) << c.description;
  }
}

// The range is typed and shown in what the meter's dial reads; the check
// keeps amperes and volts.
TEST(ReadingUnits, FollowTheMetersDial) {
  const Experiment e = bench();
  const struct {
    const char* part;
    const char* unit;
    LessonCheck check;
    const char* text;
  } cases[] = {
      {"理想电流计1", "mA", reading("理想电流计1", 0.00145, 0.0015), "G1的读数在1.45mA～1.5mA之间"},
      {"理想电流计2", "μA", reading("理想电流计2", 0.0002, 0.00025), "G2的读数在200μA～250μA之间"},
      {"理想电流表1", "A", reading("理想电流表1", 0.5, 0.6), "A1的读数在0.5A～0.6A之间"},
      {"理想电压表1", "V", reading("理想电压表1", 1.5, 3), "V1的读数在1.5V～3V之间"},
      {"电灯1", "A", reading("电灯1", 0, 1), "L1的读数在0A～1A之间"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(reading_unit(e.state, c.part, MultimeterKind::None).symbol, c.unit) << c.part;
    EXPECT_EQ(default_task_text(e.state, c.check), c.text) << c.part;
  }
  const ReadingUnit& milli = reading_unit(e.state, "理想电流计1", MultimeterKind::None);
  EXPECT_EQ(format_real(from_unit(1.45, milli)), "0.00145");
  EXPECT_EQ(format_real(in_unit(0.00145, milli)), "1.45");
}

// The multimeter's range is typed in the unit of the scale its range is read
// on, the range its selector is turned to; with no meter there is no task text.
TEST(ReadingUnits, FollowTheMultimetersRange) {
  const struct {
    int selector;
    const char* unit;
    LessonCheck check;
    const char* text;
  } cases[] = {
      {5, "Ω", dial_reading(MultimeterKind::Resistance, 90, 110), "多用表1的读数在90Ω～110Ω之间"},
      {15, "V", dial_reading(MultimeterKind::Voltage, 1.5, 2.5), "多用表1的读数在1.5V～2.5V之间"},
      {18, "mA", dial_reading(MultimeterKind::Current, 0.002, 0.003), "多用表1的读数在2mA～3mA之间"},
  };
  for (const auto& c : cases) {
    const Experiment e = with_multimeter(c.selector);
    EXPECT_EQ(board_dial(e.state, "多用表1"), c.check.dial);
    EXPECT_EQ(reading_unit(e.state, "多用表1", c.check.dial).symbol, c.unit);
    EXPECT_EQ(default_task_text(e.state, c.check), c.text);
  }
  EXPECT_EQ(board_dial(with_multimeter(1).state, "多用表1"), MultimeterKind::None);
  EXPECT_EQ(default_task_text(lamp_and_switch(true).state, reading("", 0, 0)), "");
}

// Each first text asks something of the pupil, the lamp's burning out too.
TEST(TaskTexts, AskThePupil) {
  const Experiment e = bench();
  const struct {
    CheckKind kind;
    const char* part;
    const char* text;
  } cases[] = {
      {CheckKind::LampLit, "电灯1", "使电灯L1发光"},
      {CheckKind::LampBurnt, "电灯2", "使电灯L2烧坏"},
      {CheckKind::SwitchOpen, "开关1", "断开开关S1"},
  };
  for (const auto& c : cases) EXPECT_EQ(default_task_text(e.state, check(c.kind, c.part)), c.text);
}

// The kinds go by the tool box's captions: its 电流表 is the two-range
// ammeter, and a check kept with the single-range key is listed under it.
TEST(KindsToCount, AreTheToolBoxItems) {
  const std::vector<KindChoice> kinds = kinds_to_count();
  EXPECT_NE(std::ranges::find(kinds, KindChoice{"流表双", "电流表"}), kinds.end());
  EXPECT_NE(std::ranges::find(kinds, KindChoice{"压表双", "电压表"}), kinds.end());
  EXPECT_NE(std::ranges::find(kinds, KindChoice{"流计单", "电流计"}), kinds.end());
  for (const char* single : {"流表单", "压表单"})
    EXPECT_EQ(std::ranges::find(kinds, std::string(single), &KindChoice::type_key), kinds.end()) << single;
  EXPECT_EQ(counted_type_key("流表单"), "流表双");
  EXPECT_EQ(counted_type_key("单压表"), "压表双");

  const GlobalState state;
  for (const char* key : {"流表双", "流表单", "双流表"})
    EXPECT_EQ(default_task_text(state, {CheckKind::AtLeast, "", "", 0, 0, key, 1}), "电路中至少有1个电流表")
        << key;
  EXPECT_EQ(default_task_text(state, {CheckKind::AtLeast, "", "", 0, 0, "流表单", 3}),
            "电路中至少有3个电流表");
}

// The editor's lists name the parts as the board shows them; two parts of
// one label are told apart by their names.
TEST(PartChoices, GoByTheLabelsTheBoardShows) {
  Experiment e = bench();
  const auto shown = [&e](CheckKind kind) {
    std::vector<std::string> texts;
    for (const PartChoice& part : parts_for_check(e.state, kind)) texts.push_back(part.shown);
    return texts;
  };
  EXPECT_EQ(shown(CheckKind::Reading), (std::vector<std::string>{"G1", "G2", "A1", "V1"}));
  e.add("多用表");
  EXPECT_EQ(shown(CheckKind::Reading), (std::vector<std::string>{"G1", "G2", "A1", "V1", "多用表1"}));
  e.named("电灯2").label = "L1";
  EXPECT_EQ(shown(CheckKind::LampLit), (std::vector<std::string>{"L1（电灯1）", "L1（电灯2）"}));
  e.add("双掷");
  EXPECT_EQ(shown(CheckKind::SwitchOpen), (std::vector<std::string>{"S1", "S2"}));
}

TEST(CheckSummaries, TellWhatEachTaskChecks) {
  const Experiment e = bench();
  const struct {
    LessonCheck check;
    const char* summary;
  } cases[] = {
      {with_more(check(CheckKind::LampLit, "电灯1"), {"电灯2"}), "电灯发光：L1、L2"},
      {check(CheckKind::InParallel, "电灯1", "电灯2"), "两个元件并联：L1、L2"},
      {reading("理想电流计1", 0.001, 0.002), "电表读数在范围内：G1，1mA～2mA"},
      {{CheckKind::AtLeast, "", "", 0, 0, "压表单", 2}, "某种元件的个数不少于：电压表，2个"},
  };
  for (const auto& c : cases) EXPECT_EQ(check_summary(e.state, c.check), c.summary);
}

}  // namespace
}  // namespace amp::test
