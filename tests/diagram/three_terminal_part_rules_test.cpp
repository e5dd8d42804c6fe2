/*
 * Checks reduce_three_terminal_part, which folds a three-terminal part and the elements hanging on
 * it into one pseudo-component with the ends ∧ and ∨. Each run gets a net list, a registry and a
 * counter, and the pass changes all three in place: it rewrites nets, appends a record and raises
 * the counter. Tests that compare two runs therefore copy the inputs first and then compare return
 * value, nets and registry. Two randomized tests compare ways of searching that must agree, and
 * the worked cases pin the record, its units and the rewritten nets. The worked cases rely on
 * PartFixture's four records and counter of 4, which make the first new record number 5.
 */
#include "diagram/rules3/three_terminal_part_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "diagram/diagram_nets.h"
#include "diagram/random_net_list.h"

namespace amp {
namespace {

// Random nodes of two or three texts: the marks of two parts, the ends of a
// few lamps that hang as arms or branch off a part's node, now and then the
// pseudo source.
NetList random_part_nets(std::mt19937& random) {
  static const char* const kParts[] = {"变阻器1", "双掷开关2"};
  static const char* const kMarks[] = {"○", "◎", "●"};
  // Of five draws, two give a mark of a part and one leads to the pseudo source a third of the
  // time; the rest give lamp ends. Draws are independent, so a text may occur more than once, and
  // a lamp may have one end or none in the nets.
  const auto text = [&]() -> std::string {
    switch (random() % 5) {
      case 0:
      case 1:
        return std::string(kParts[random() % 2]) + kMarks[random() % 3];
      case 2:
        if (random() % 3 == 0) return "拟电源1" + std::string(random() % 2 ? "∧" : "∨");
        // The two of three draws that do not give the pseudo source become lamp ends, so lamps
        // make up 8 of 15 texts on average.
        [[fallthrough]];
      default:
        return "电灯" + std::to_string(random() % 5) + (random() % 2 ? "∧" : "∨");
    }
  };
  // The arguments give 2 to 9 nets (2 plus 0 to 7), each of 2 or 3 texts (2 plus 0 or 1).
  return testing::random_net_list(random, 2, 8, 2, 2, text);
}

// Trying each pattern only at the nodes that hold the text it starts from
// fires what trying every node fires, record for record.
TEST(ThreeTerminalPartRules, TryingTheHoldingNodesMatchesTryingEveryNode) {
  // The fixed seed repeats the same generator sequence on each run, so the round number in a
  // failure message is enough to find the failing nets again.
  std::mt19937 random(3171);
  int fired = 0;
  for (int round = 0; round < 4000; ++round) {
    NetList nets = random_part_nets(random);
    // The copy must be taken before the first call, because the pass rewrites its nets in place.
    NetList every = nets;
    PseudoRegistry registry{{"拟电源1", "*", {}, {}, 0.0, 1.0, 1.0}}, every_registry = registry;
    int counter = 1, every_counter = 1;
    // The return value is 1 for a call that fired, even when several records came of it, so
    // `fired` below counts rounds and not records.
    const int result = reduce_three_terminal_part(nets, registry, counter);
    ASSERT_EQ(result, reduce_three_terminal_part_reading_every_node(every, every_registry, every_counter))
        << "round " << round;
    ASSERT_EQ(nets, every) << "round " << round;
    ASSERT_EQ(registry, every_registry) << "round " << round;
    fired += result;
  }
  // Two searches that find nothing also agree. This bound makes sure that enough of the 4000
  // rounds really fired something; a change to the generator or the seed may shift the count.
  EXPECT_GT(fired, 400);
}

// Told which parts may act at its first search, the pass acts as on every
// part when the others would find nothing there: the parts that fire when
// tried alone are told, and after the first firing every part is tried again.
TEST(ThreeTerminalPartRules, TryingTheToldPartsFirstMatchesTryingEveryPart) {
  std::mt19937 random(3172);
  int fired = 0;
  for (int round = 0; round < 4000; ++round) {
    const NetList nets = random_part_nets(random);
    const PseudoRegistry registry{{"拟电源1", "*", {}, {}, 0.0, 1.0, 1.0}};
    TextList parts;
    collect_three_terminal_parts(nets, parts);
    std::vector<std::string> acting;
    // Each part is tried on fresh copies of nets, registry and counter, so a firing for one part
    // cannot change what the next one finds.
    for (const std::string& part : parts) {
      NetList alone = nets;
      PseudoRegistry scratch = registry;
      int counter = 1;
      if (reduce_three_terminal_part(alone, scratch, counter, std::vector<std::string>{part}))
        acting.push_back(part);
    }
    // Sorting drops the order in which the nets hold the parts. The list says which parts act, not
    // which goes first.
    std::sort(acting.begin(), acting.end());
    NetList told = nets, every = nets;
    PseudoRegistry told_registry = registry, every_registry = registry;
    int told_counter = 1, every_counter = 1;
    const int result = reduce_three_terminal_part(told, told_registry, told_counter, acting);
    ASSERT_EQ(result, reduce_three_terminal_part(every, every_registry, every_counter)) << "round " << round;
    ASSERT_EQ(told, every) << "round " << round;
    ASSERT_EQ(told_registry, every_registry) << "round " << round;
    // The counter starts at 1 and rises by one with each record, so this counts rounds with at
    // least two firings: a counter of 2 gives 1 > 1 and is left out, a counter of 3 gives 2 > 1
    // and counts. Only those rounds reach a search after the first firing, where the told list no
    // longer limits the parts.
    fired += every_counter - 1 > 1 ? 1 : 0;
  }
  // Without enough rounds of two or more firings, the return to trying every part would go
  // untested.
  EXPECT_GT(fired, 50);
}

// The pseudo source and three pseudo-components of distinct units, so that
// every operand of a unit formula shows in its result. The next record is
// "拟组件5".
struct PartFixture {
  // The last two numbers of a record are its width and height. A record's place, counted from 1,
  // equals the number in its name, and an element without a record, such as 变阻器1 or 电灯1, counts as
  // 1 by 1 in the expected sums.
  PseudoRegistry registry{{"拟电源1", "*", {}, {}, 0.0, 1.0, 1.0},
                          {"拟组件2", "-", {}, {}, 0.0, 2.0, 3.0},
                          {"拟组件3", "┿", {}, {}, 0.0, 4.0, 0.5},
                          {"拟组件4", "|", {}, {}, 0.0, 1.5, 2.0}};
  // The number of the last record above. It has to rise with the list if a record is added, and
  // the expected name 拟组件5 and each at(5) would then move too.
  int counter = 4;
};

// One net list on which exactly one pattern fires, with the record and nets it must leave. The
// number that opens each description is the pattern's number.
struct PatternCase {
  std::string description;
  NetList nets;
  std::string code;
  // The single entry of the record's sides. In the cases below it is "左" when the first member is
  // an ○ terminal and "右" when it is a ● terminal; with ◎ first it can be either, as patterns 1
  // and 7 show.
  std::string side;
  // Order counts. The first member is the part's own terminal that K∧ stands for: K∧ takes its
  // place in its net, or, when that terminal's arm is folded in too, stands in the net at the
  // arm's far end. In case 24 ○ carries 电阻2, so K∧ lands beside 拟电源1∧, where 电阻2∨ was.
  TextList members;
  // Written as a sum of the operands and a fixed margin. For pattern 1 it is 2 for 拟组件2, 1 for the
  // rheostat and 0.75, so 3.75; taking the height of 拟组件2 by mistake would give 4.75 and fail.
  double width_units;
  double height_units;
  // A net that loses all its texts stays as an empty net, so the other nets keep their positions.
  NetList after;
};

// GoogleTest finds this by argument-dependent lookup and prints the description for a failing
// case, so it has to stay in the namespace of PatternCase.
void PrintTo(const PatternCase& c, std::ostream* os) { *os << c.description; }

class PartPatternTest : public ::testing::TestWithParam<PatternCase> {};

TEST_P(PartPatternTest, FiresOnceWithItsRecordAndRewrite) {
  const PatternCase& c = GetParam();
  PartFixture f;
  NetList nets = c.nets;
  // The nets must offer no second match after the rewrite: the return value would still be 1, and
  // only the counter and the registry size below would show the extra record.
  ASSERT_EQ(reduce_three_terminal_part(nets, f.registry, f.counter), 1);
  EXPECT_EQ(f.counter, 5);
  // An assertion that ends the test, because at(5) below needs a fifth record.
  ASSERT_EQ(f.registry.size(), 5u);
  const PseudoComponentRecord& k = f.registry.at(5);
  EXPECT_EQ(k.name, "拟组件5");
  EXPECT_EQ(k.operator_code, c.code);
  EXPECT_EQ(k.sides, (TextList{c.side}));
  EXPECT_EQ(k.members, c.members);
  EXPECT_DOUBLE_EQ(k.resistance, 0.0);
  EXPECT_DOUBLE_EQ(k.width_units, c.width_units);
  EXPECT_DOUBLE_EQ(k.height_units, c.height_units);
  // Compares the order of texts within each net as well, so the new ends must take the places of
  // the texts they replace.
  EXPECT_EQ(nets, c.after);
}

// Rheostat 变阻器1 (or the three-terminal pseudo-component 拟组件3) between
// the pseudo source's ends; 拟组件2 (2 wide, 3 high) stands where a formula
// must pick the right operand.
INSTANTIATE_TEST_SUITE_P(
    Patterns, PartPatternTest,
    ::testing::Values(
        PatternCase{
            "1 α: the arm on ○ returns to ●'s net",
            {{"拟电源1∧", "变阻器1◎"}, {"变阻器1○", "拟组件2∧"}, {"拟组件2∨", "变阻器1●", "拟电源1∨"}},
            "α",
            "右",
            {"变阻器1◎", "拟组件2∧"},
            2 + 1 + 0.75,
            3 + 0.25,
            {{"拟电源1∧", "拟组件5∧"}, {}, {"拟组件5∨", "拟电源1∨"}}},
        PatternCase{"4 ε: the slider arm returns to ○'s net; the part is a pseudo-component",
                    {{"拟电源1∧", "拟组件3●"}, {"拟组件3◎", "电灯1∧"}, {"电灯1∨", "拟组件3○", "拟电源1∨"}},
                    "ε",
                    "右",
                    {"拟组件3●", "电灯1∧"},
                    1 + 4 + 0.5,
                    1 + 0.5,
                    {{"拟电源1∧", "拟组件5∧"}, {}, {"拟组件5∨", "拟电源1∨"}}},
        PatternCase{
            "5 γ: the arm on ○ returns to the slider's net",
            {{"拟电源1∧", "变阻器1●"}, {"变阻器1○", "拟组件2∧"}, {"拟组件2∨", "变阻器1◎", "拟电源1∨"}},
            "γ",
            "右",
            {"变阻器1●", "拟组件2∧"},
            2 + 1 + 0.25,
            3 + 0.25,
            {{"拟电源1∧", "拟组件5∧"}, {}, {"拟组件5∨", "拟电源1∨"}}},
        PatternCase{"7 β: the far ends of both end arms meet; a○' becomes K∨",
                    {{"拟电源1∧", "变阻器1◎"},
                     {"变阻器1○", "电灯1∧"},
                     {"变阻器1●", "拟组件2∧"},
                     {"电灯1∨", "拟组件2∨", "拟电源1∨"}},
                    "β",
                    "左",
                    {"变阻器1◎", "电灯1∨", "拟组件2∧"},
                    1 + 1 + 2 + 0.75,
                    3 + 0.25,
                    {{"拟电源1∧", "拟组件5∧"}, {}, {}, {"拟组件5∨", "拟电源1∨"}}},
        PatternCase{"8 ζ: the far ends of the ○ arm and the slider arm meet; a◎' becomes K∨",
                    {{"拟电源1∧", "变阻器1●"},
                     {"变阻器1○", "拟组件2∧"},
                     {"变阻器1◎", "电灯1∧"},
                     {"拟组件2∨", "电灯1∨", "拟电源1∨"}},
                    "ζ",
                    "右",
                    {"变阻器1●", "拟组件2∧", "电灯1∧"},
                    2 + 1 + 0.5,
                    3 + 1,
                    {{"拟电源1∧", "拟组件5∧"}, {}, {}, {"拟组件5∨", "拟电源1∨"}}},
        PatternCase{"11 ☆: b1 reaches ●'s net, b2 ○'s net; the ○ branch gives K∧",
                    {{"拟电源1∧", "变阻器1○", "拟组件2∨"},
                     {"变阻器1◎", "电灯1∧", "拟组件2∧"},
                     {"电灯1∨", "变阻器1●", "拟电源1∨"}},
                    "☆",
                    "左",
                    {"变阻器1○", "拟组件2∨", "电灯1∧"},
                    1 + 2 + 1 + 0.5,
                    3 + 1,
                    {{"拟电源1∧", "拟组件5∧"}, {}, {"拟组件5∨", "拟电源1∨"}}},
        PatternCase{"13 △: b1 reaches ●'s net, b2 the far end of the ○ arm",
                    {{"变阻器1◎", "电灯1∧", "拟组件2∧"},
                     {"变阻器1●", "电灯1∨", "拟电源1∨"},
                     {"变阻器1○", "电阻1∧"},
                     {"电阻1∨", "拟组件2∨", "拟电源1∧"}},
                    "△",
                    "左",
                    {"变阻器1○", "电阻1∨", "拟组件2∨", "电灯1∧"},
                    2 + 1 + 1 + 0.5,
                    3 + 1,
                    {{}, {"拟组件5∨", "拟电源1∨"}, {}, {"拟组件5∧", "拟电源1∧"}}},
        PatternCase{"19 ★: split at the slider arm's far end, branches to ●'s and ○'s nets",
                    {{"变阻器1◎", "拟组件4∧"},
                     {"拟组件4∨", "拟组件2∧", "电灯1∧"},
                     {"拟组件2∨", "变阻器1●", "拟电源1∨"},
                     {"电灯1∨", "变阻器1○", "拟电源1∧"}},
                    "★",
                    "左",
                    {"变阻器1○", "拟组件4∨", "电灯1∨", "拟组件2∧"},
                    2 + 1 + 1 + 1.5 + 0.5,
                    3 + 1 + 2,
                    {{}, {}, {"拟组件5∨", "拟电源1∨"}, {"拟组件5∧", "拟电源1∧"}}},
        PatternCase{"24 ◆: split at the slider arm's far end, branches to both end arms' far ends",
                    {{"变阻器1◎", "电阻1∧"},
                     {"变阻器1○", "电阻2∧"},
                     {"变阻器1●", "电阻3∧"},
                     {"电阻1∨", "电灯1∧", "拟组件2∧"},
                     {"电灯1∨", "电阻2∨", "拟电源1∧"},
                     {"拟组件2∨", "电阻3∨", "拟电源1∨"}},
                    "◆",
                    "左",
                    {"变阻器1○", "电阻1∨", "电阻2∨", "电阻3∧", "电灯1∨", "拟组件2∧"},
                    1 + 2 + 1 + 1 + 0.5,
                    3 + 1 + 1,
                    {{}, {}, {}, {}, {"拟组件5∧", "拟电源1∧"}, {"拟组件5∨", "拟电源1∨"}}},
        PatternCase{"27 ≮: two branches leave ○'s net, to ●'s net and to the slider's net",
                    {{"拟电源1∧", "变阻器1◎", "电灯1∨"},
                     {"变阻器1○", "拟组件2∧", "电灯1∧"},
                     {"变阻器1●", "拟组件2∨", "拟电源1∨"}},
                    "≮",
                    "右",
                    {"变阻器1●", "拟组件2∨", "电灯1∧"},
                    1 + 2 + 0.5,
                    3 + 1 + 0.125,
                    {{"拟电源1∧", "拟组件5∨"}, {}, {"拟组件5∧", "拟电源1∨"}}},
        PatternCase{"28 ∝: from ○'s net, b1 to the slider arm's far end, b2 to ●'s net",
                    {{"变阻器1◎", "拟组件4∧"},
                     {"变阻器1○", "拟组件2∧", "电灯1∧"},
                     {"拟组件2∨", "拟组件4∨", "拟电源1∧"},
                     {"电灯1∨", "变阻器1●", "拟电源1∨"}},
                    "∝",
                    "右",
                    {"变阻器1●", "拟组件4∧", "电灯1∨", "拟组件2∧"},
                    2 + 1 + 0.5,
                    3 + 1 + 2,
                    {{}, {}, {"拟组件5∨", "拟电源1∧"}, {"拟组件5∧", "拟电源1∨"}}},
        PatternCase{"42 ≮: the same on ●'s net, mirrored",
                    {{"拟电源1∧", "变阻器1◎", "电灯1∨"},
                     {"变阻器1●", "电灯1∧", "拟组件2∧"},
                     {"变阻器1○", "拟组件2∨", "拟电源1∨"}},
                    "≮",
                    "左",
                    {"变阻器1○", "拟组件2∨", "电灯1∧"},
                    1 + 2 + 0.5,
                    3 + 1 + 0.125,
                    {{"拟电源1∧", "拟组件5∨"}, {}, {"拟组件5∧", "拟电源1∨"}}},
        PatternCase{"34 ≯: split at the ○ arm's far end, never at ○'s own net",
                    {{"变阻器1○", "电阻1∧"},
                     {"电阻1∨", "电灯1∧", "电灯2∧"},
                     {"电灯1∨", "变阻器1◎", "拟电源1∧"},
                     {"电灯2∨", "变阻器1●", "拟电源1∨"}},
                    "≯",
                    "右",
                    {"变阻器1●", "电阻1∨", "电灯2∨", "电灯1∧"},
                    1 + 1 + 1 + 0.5,
                    1 + 1 + 1 + 0.125,
                    {{}, {}, {"拟组件5∨", "拟电源1∧"}, {"拟组件5∧", "拟电源1∨"}}},
        PatternCase{"40 ∽: split at the ○ arm's far end; all three arms and both branches go",
                    {{"变阻器1○", "电阻1∧"},
                     {"变阻器1◎", "电阻2∧"},
                     {"变阻器1●", "拟组件2∧"},
                     {"电阻1∨", "电灯1∧", "电灯2∧"},
                     {"电灯1∨", "电阻2∨", "拟电源1∧"},
                     {"电灯2∨", "拟组件2∨", "拟电源1∨"}},
                    "∽",
                    "右",
                    {"变阻器1●", "电阻1∨", "拟组件2∨", "电阻2∧", "电灯2∨", "电灯1∧"},
                    1 + 2 + 1 + 0.5,
                    1 + 3 + 1 + 1,
                    {{}, {}, {}, {}, {"拟组件5∨", "拟电源1∧"}, {"拟组件5∧", "拟电源1∨"}}},
        PatternCase{"54 ∩: split at the ● arm's far end, b1 to the ○ arm's far end, b2 to the slider's net",
                    {{"变阻器1●", "电阻1∧"},
                     {"变阻器1○", "拟组件4∧"},
                     {"电阻1∨", "拟组件2∧", "电灯1∧"},
                     {"拟组件2∨", "拟组件4∨", "拟电源1∧"},
                     {"电灯1∨", "变阻器1◎", "拟电源1∨"}},
                    "∩",
                    "左",
                    {"变阻器1○", "电阻1∨", "拟组件4∨", "拟组件2∨", "电灯1∧"},
                    2 + 1 + 1 + 0.5,
                    3 + 2 + 1 + 0.125,
                    {{}, {}, {}, {"拟组件5∧", "拟电源1∧"}, {"拟组件5∨", "拟电源1∨"}}}),
    [](const ::testing::TestParamInfo<PatternCase>& info) {
      // Test names may hold only letters, digits and underscores, which rules out the
      // descriptions. The index counts from 0 in the order of the list and is not the pattern
      // number: pattern_case_1 is pattern 4.
      return "pattern_case_" + std::to_string(info.index);
    });

TEST(ThreeTerminalPartPass, LeavesNetsWithoutAMatchAlone) {
  PartFixture f;
  NetList plain{{"拟电源1∧", "电阻1∧"}, {"电阻1∨", "拟电源1∨"}};
  const NetList plain_before = plain;
  EXPECT_EQ(reduce_three_terminal_part(plain, f.registry, f.counter), 0);
  EXPECT_EQ(plain, plain_before);

  // Ends across the source with the slider loose: no arm, and every
  // scanned net has a pseudo-source terminal among its branches.
  NetList loose{{"拟电源1∧", "变阻器1○", "电灯1∧"}, {"变阻器1●", "拟电源1∨", "电灯1∨"}, {"变阻器1◎"}};
  const NetList loose_before = loose;
  EXPECT_EQ(reduce_three_terminal_part(loose, f.registry, f.counter), 0);
  EXPECT_EQ(loose, loose_before);
  // The same fixture served both calls, so the counter and size checked here cover the first call
  // too.
  EXPECT_EQ(f.counter, 4);
  EXPECT_EQ(f.registry.size(), 4u);
}

TEST(ThreeTerminalPartPass, RestartsOnTheRewrittenNetsUntilNothingMatches) {
  // 变阻器1 fires "α"; its new record then is the slider arm of 变阻器2,
  // whose "ε" takes the new record's units.
  PartFixture f;
  // "α" turns 电灯1 and 变阻器1 into 拟组件5, 1 + 1 + 0.75 = 2.75 wide and 1 + 0.25 = 1.25 high, with ∧ in
  // the first net and ∨ in the third. It now joins the slider of 变阻器2 to the net of its ●, which
  // is what "ε" needs.
  NetList nets{{"拟电源1∧", "变阻器1◎", "变阻器2●"},
               {"变阻器1○", "电灯1∧"},
               {"电灯1∨", "变阻器1●", "变阻器2◎"},
               {"变阻器2○", "拟电源1∨"}};
  // Still 1 although two records are made; the counter going from 4 to 6 shows both.
  ASSERT_EQ(reduce_three_terminal_part(nets, f.registry, f.counter), 1);
  EXPECT_EQ(f.counter, 6);
  ASSERT_EQ(f.registry.size(), 6u);
  EXPECT_EQ(f.registry.at(5).operator_code, "α");
  const PseudoComponentRecord& outer = f.registry.at(6);
  EXPECT_EQ(outer.name, "拟组件6");
  EXPECT_EQ(outer.operator_code, "ε");
  // The arm is named by its end at the slider's net. 拟组件5∨ stands beside 变阻器2◎, so that end is
  // listed and not ∧.
  EXPECT_EQ(outer.members, (TextList{"变阻器2○", "拟组件5∨"}));
  EXPECT_DOUBLE_EQ(outer.width_units, 2.75 + 1 + 0.5);
  EXPECT_DOUBLE_EQ(outer.height_units, 1.25 + 1);
  EXPECT_EQ(nets, (NetList{{"拟电源1∧", "拟组件6∨"}, {}, {}, {"拟组件6∧", "拟电源1∨"}}));
}

// Which pattern fires first: the earlier net before the lower number, the
// lower number within one net, the earlier part before a later one.
TEST(ThreeTerminalPartPass, FiresTheFirstMatchInNetThenPatternOrder) {
  struct Case {
    const char* description;
    NetList nets;
    const char* first_code;  // "" when nothing fires
  };
  // In the first case the arm 电灯1 runs from ○ to a net that holds both ● and the slider, so
  // patterns 1 and 5 match at the same net and the number decides. The next two hold the same
  // circuit with its first two nets swapped, so there only net order decides.
  const Case cases[] = {
      {"one net holds the tests of 1 and 5: 1 fires",
       {{"变阻器1○", "电灯1∧"}, {"电灯1∨", "变阻器1●", "变阻器1◎", "拟电源1∨"}},
       "α"},
      // 电阻1 joins ● to the slider: 6 holds at the slider's net, 3 at ●'s.
      {"6 at the first net beats 3 at the second",
       {{"变阻器1◎", "电阻1∨"}, {"变阻器1●", "电阻1∧"}, {"拟电源1∧", "变阻器1○"}},
       "γ"},
      {"the same circuit with ●'s net first fires 3",
       {{"变阻器1●", "电阻1∧"}, {"变阻器1◎", "电阻1∨"}, {"拟电源1∧", "变阻器1○"}},
       "ε"},
      {"the pseudo source alone beside ○ is no arm, and no branch",
       {{"变阻器1○", "拟电源1∧"}, {"拟电源1∨", "变阻器1●", "变阻器1◎"}},
       ""},
      {"the part met first in the nets goes first",
       {{"双掷开关2○", "电灯2∧"},
        {"电灯2∨", "双掷开关2●", "变阻器1◎"},
        {"变阻器1○", "电灯1∧"},
        {"电灯1∨", "变阻器1●", "双掷开关2◎"}},
       "α"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description);
    PartFixture f;
    NetList nets = c.nets;
    const int fired = reduce_three_terminal_part(nets, f.registry, f.counter);
    // Nothing fired, so there is no fifth record to read and the checks after this block have to
    // be skipped.
    if (*c.first_code == '\0') {
      EXPECT_EQ(fired, 0);
      EXPECT_EQ(nets, c.nets);
      continue;
    }
    ASSERT_EQ(fired, 1);
    // At least five, not exactly five: a case may go on firing after its first match, and only the
    // first new record is checked.
    ASSERT_GE(f.registry.size(), 5u);
    EXPECT_EQ(f.registry.at(5).operator_code, c.first_code);
  }
  // The two parts of the last case: the switch's record comes first.
  PartFixture f;
  // The index counts from 0 and picks the case with two parts, so that case must stay fifth in the
  // list.
  NetList nets = cases[4].nets;
  reduce_three_terminal_part(nets, f.registry, f.counter);
  ASSERT_GE(f.registry.size(), 5u);
  // The first member of an "α" record is the part's slider. Had 变阻器1 gone first, this would be
  // 变阻器1◎; the code alone could not tell, since both parts match "α" here.
  EXPECT_EQ(f.registry.at(5).members.at(1), "双掷开关2◎");
}

TEST(ThreeTerminalPartPass, OtherMemberOfPair) {
  EXPECT_EQ(other_member_of_pair("a∧", TextList{"a∧", "b∨"}), "b∨");
  EXPECT_EQ(other_member_of_pair("b∨", TextList{"a∧", "b∨"}), "a∧");
  // A text that is neither member gives the first one, so the function does not report that its
  // argument is foreign to the pair.
  EXPECT_EQ(other_member_of_pair("c∧", TextList{"a∧", "b∨"}), "a∧");
}

}  // namespace
}  // namespace amp
