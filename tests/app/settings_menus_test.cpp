/*
 * Checks that the settings menus, the stored texts behind them and the program state stay in step.
 * Two paths are followed: read_experiment_settings turns stored texts into state values kept
 * within their ranges, and choose_setting_item changes the state, moves the check mark, stores the
 * item's text and carries out what the choice brings with it, such as a new hint. The marks are
 * asked of the state through setting_item_checked, so a test has to read or choose before it looks
 * at them. Fakes take the place of the platform services, the controls and the meter windows, and
 * their records are compared with what is expected.
 */
#include "app/settings_menus.h"

#include <gtest/gtest.h>

#include <array>
#include <map>

#include "editing/arrow_panel.h"
#include "model/circuit_file.h"
#include "model/circuit_text.h"
#include "model/part_identity.h"
#include "model/ui_languages.h"
#include "platform/ui_language.h"
#include "recording_controls.h"
#include "support/fake_instrument_windows.h"
#include "support/fake_services.h"
#include "support/fixture_files.h"
#include "view/experiment_renderer.h"

namespace amp {
namespace {

using test_support::FakeInstrumentWindows;
using test_support::FakeServices;
using test_support::RecordingControls;

// GoogleTest builds a new fixture for each test, so state, stored texts and recorded calls start
// afresh every time.
struct SettingsFixture : ::testing::Test {
  AppState state;
  FakeServices services;
  RecordingControls controls;
  // Declared after the three objects it is built from, because members are initialised in the
  // order of their declaration.
  AppContext context{state, services, controls};

  // The items of a group that carry the check mark.
  std::vector<std::string_view> checked_in(std::string_view group) {
    // Returns a list rather than one item, so a test can tell no mark, one mark and several marks
    // apart.
    std::vector<std::string_view> checked;
    for (const SettingItem& item : setting_items())
      if (item.group == group && setting_item_checked(state, item)) checked.push_back(item.item);
    return checked;
  }
};

// Nothing is stored here, so these values are what missing keys give. Reading must also leave the
// store alone: a write at this point would turn a default into a stored choice.
TEST_F(SettingsFixture, FirstStartGivesTheDefaultsWithOneMarkPerGroup) {
  read_experiment_settings(context);
  EXPECT_EQ(state.labels_visible, 1);
  EXPECT_EQ(state.short_prompt_text_only, 1);
  EXPECT_EQ(state.lamp_burn_unchanged, 0);
  EXPECT_EQ(state.manual_zeroing, 0);
  EXPECT_EQ(state.wire_width, 4);
  EXPECT_EQ(state.rheostat_marks_mode, 0);
  EXPECT_EQ(state.experiment_sheet.arrow_style.type, 0);
  EXPECT_EQ(state.experiment_sheet.arrow_style.head_length, 15);
  EXPECT_EQ(state.experiment_sheet.arrow_style.shaft_width, 3);
  for (std::string_view group : setting_groups()) EXPECT_EQ(checked_in(group).size(), 1u) << group;
  EXPECT_EQ(controls.settings_shown, 1);
  EXPECT_TRUE(services.setting_writes.empty());
}

// One stored text and the int it must produce. The member pointer lets a single loop check
// different fields.
struct StoredCase {
  std::map<std::string, std::string> stored;
  int GlobalState::*global;
  int expected;
};

TEST_F(SettingsFixture, StoredTextsMapAndAreKeptWithinTheirControls) {
  // An empty text is not a missing key: without XSYJBQ labels_visible is 1, as on first start, but
  // with "" it is 0. A single space counts as a text and turns SHBBY on. Case matters for SDTL and
  // FZDLQJ, where only the capital gives 1. BZQBS drops its fraction and is held within 0 to 2, so
  // 2.5 and 7 both give 2, -3 gives 0, and abc, which is no number, gives 0.
  const StoredCase cases[] = {
      {{{"DXCX", "x"}}, &GlobalState::wire_width, 0},  // unknown text: no width, no mark
      {{{"DXCX", "T"}}, &GlobalState::wire_width, 6},
      {{{"SDTL", "z"}}, &GlobalState::manual_zeroing, 0},
      {{{"SDTL", "Z"}}, &GlobalState::manual_zeroing, 1},
      {{{"SHBBY", " "}}, &GlobalState::lamp_burn_unchanged, 1},
      {{{"XSYJBQ", ""}}, &GlobalState::labels_visible, 0},
      {{{"BXSZH", ""}}, &GlobalState::short_prompt_text_only, 0},
      {{{"FZDLQJ", "H"}}, &GlobalState::reduction_only, 1},
      {{{"FZDLQJ", "h"}}, &GlobalState::reduction_only, 0},
      {{{"DSWS", "4"}}, &GlobalState::reading_figures, 4},
      {{{"DSWS", "3"}}, &GlobalState::reading_figures, 0},
      {{{"DLDH", "E"}}, &GlobalState::current_animation, kCurrentAnimationElectrons},
      {{{"DLDH", "c"}}, &GlobalState::current_animation, kCurrentAnimationOff},
      {{{"BZQBS", "2.5"}}, &GlobalState::rheostat_marks_mode, 2},
      {{{"BZQBS", "abc"}}, &GlobalState::rheostat_marks_mode, 0},
      {{{"BZQBS", "7"}}, &GlobalState::rheostat_marks_mode, 2},
      {{{"BZQBS", "-3"}}, &GlobalState::rheostat_marks_mode, 0},
  };
  for (const StoredCase& c : cases) {
    // A new state and store for each case, so that a value left by an earlier case cannot pass for
    // this one's result.
    AppState fresh;
    FakeServices store;
    store.settings = c.stored;
    AppContext fresh_context{fresh, store, controls};
    read_experiment_settings(fresh_context);
    EXPECT_EQ(fresh.*c.global, c.expected) << c.stored.begin()->first << "=" << c.stored.begin()->second;
  }
  services.settings = {{"DXCX", "x"}};
  read_experiment_settings(context);
  // Width 0 matches no item of the group, so this is the one case here where a group has no mark
  // at all.
  EXPECT_TRUE(checked_in("导线粗细设置").empty());
}

// The language menu ticks the language the run speaks, whatever the setting
// stores for the next start (a run told --lang en with the setting Chinese).
TEST_F(SettingsFixture, LanguageMenuTicksTheLanguageSpoken) {
  for (const UiLanguage& spoken : kUiLanguages) {
    for (const char* stored : {"", "en"}) {
      ASSERT_TRUE(install_ui_language(spoken));
      services.settings = {{"JMYY", stored}};
      read_experiment_settings(context);
      // The language is removed before anything is asserted, since a failed ASSERT leaves the test
      // at once and would keep it installed for later tests. The mark checked below therefore
      // rests on what the read put into the state.
      remove_ui_language();
      const SettingItem* english = find_setting_item("English");
      ASSERT_NE(english, nullptr);
      EXPECT_EQ(setting_item_checked(state, *english), spoken.option == "en")
          << spoken.option << " " << stored;
    }
  }
}

TEST_F(SettingsFixture, ArrowStyleIsReadWithinItsSpinnersOnBothBoards) {
  struct ArrowCase {
    std::map<std::string, std::string> stored;  // under the experiment's keys
    int type, head, shaft;
  };
  // The head is held within 10 to 30 first, and the shaft's upper limit then follows from that
  // head in whole numbers: a stored head of 2 becomes 10, which allows 10/2 - 3 = 2 and so lowers
  // even the default shaft of 3. Head 15 allows 7 - 3 = 4, head 30 allows 12. The shaft never goes
  // below 1, and a huge number such as 1e300 ends at the upper limit.
  const ArrowCase cases[] = {
      {{}, 0, 15, 3},
      {{{"SWJLX", "5"}}, 1, 15, 3},
      {{{"SWJRC", "50"}}, 0, 30, 3},
      {{{"SWJRC", "2"}}, 0, 10, 2},   // head 10 allows 10/2 - 3
      {{{"SWJBC", "20"}}, 0, 15, 4},  // head 15 allows 15/2 - 3
      {{{"SWJRC", "30"}, {"SWJBC", "20"}}, 0, 30, 12},
      {{{"SWJBC", "0"}}, 0, 15, 1},
      {{{"SWJRC", "1e300"}}, 0, 30, 3},
  };
  for (const ArrowCase& c : cases) {
    AppState fresh;
    FakeServices store;
    store.settings = c.stored;
    AppContext fresh_context{fresh, store, controls};
    read_experiment_settings(fresh_context);
    const ArrowStyle& read = fresh.experiment_sheet.arrow_style;
    EXPECT_EQ((std::array{read.type, read.head_length, read.shaft_width}),
              (std::array{c.type, c.head, c.shaft}));
    // The board reads the same values under its own keys.
    FakeServices board_store;
    // Swaps the three-letter prefix and keeps the rest, so SWJLX becomes SHJLX.
    for (const auto& [key, value] : c.stored) board_store.settings["SHJ" + key.substr(3)] = value;
    const ArrowStyle board = read_arrow_style(board_store, Board::Drawing);
    EXPECT_EQ((std::array{board.type, board.head_length, board.shaft_width}),
              (std::array{c.type, c.head, c.shaft}));
  }
}

// State and store are carried from item to item, so each choice is made on top of the earlier ones
// and must still leave exactly one mark in its group.
TEST_F(SettingsFixture, EveryItemSetsItsGlobalMovesTheMarkAndStoresItsText) {
  read_experiment_settings(context);
  for (const SettingItem& item : setting_items()) {
    choose_setting_item(context, item);
    EXPECT_EQ(state.*item.global, item.value) << item.item;
    EXPECT_EQ(checked_in(item.group), std::vector<std::string_view>{item.item});
    EXPECT_EQ(services.settings.at(std::string(item.store_name)), item.stored_text);
    // The next start reads the same value back (speaking the stored
    // language, which the program installs before its window).
    AppState next;
    AppContext next_context{next, services, controls};
    // For the language the read takes what is spoken, not what is stored, so the stored language
    // has to be installed around it.
    const bool language = item.effect == ItemEffect::Language;
    if (language) {
      ASSERT_TRUE(install_ui_language(ui_language_stored(item.stored_text)));
    }
    read_experiment_settings(next_context);
    if (language) remove_ui_language();
    EXPECT_EQ(next.*item.global, item.value) << item.item;
  }
}

// The windows keep the language they were built in: choosing another says,
// in both languages, that it comes with the next start, and changes nothing shown.
TEST_F(SettingsFixture, ChoosingALanguageStoresItAndSaysItComesWithTheNextStart) {
  read_experiment_settings(context);
  const int shown = controls.settings_shown;
  choose_setting_item(context, *find_setting_item("English"));
  EXPECT_EQ(services.settings.at("JMYY"), "en");
  ASSERT_EQ(services.message_boxes.size(), 1u);
  EXPECT_EQ(services.message_boxes[0].text,
            "界面语言将在程序重新启动后更改。\r\nThe new language is used when the program is started again.");
  EXPECT_EQ(controls.settings_shown, shown + 1);  // the mark moves
  EXPECT_TRUE(controls.hints.empty());
  choose_setting_item(context, *find_setting_item("中文"));
  // Chinese is stored as an empty text and the key stays: at() would throw if it had been erased.
  EXPECT_EQ(services.settings.at("JMYY"), "");
}

TEST_F(SettingsFixture, PreZeroedMetersPutNeedleMetersBackButNotTheMultimeter) {
  ComponentRecord ammeter;
  ammeter.type_key = "流表双";
  identify_part(ammeter);
  ammeter.word8 = 233.0;
  ammeter.word5 = 4;
  ComponentRecord multimeter;
  multimeter.type_key = "多用表";
  identify_part(multimeter);
  multimeter.word8 = 2.5;
  multimeter.word5 = 3;
  state.experiment_components.push_back(ammeter);
  state.experiment_components.push_back(multimeter);
  state.manual_zeroing = 1;

  choose_setting_item(context, *find_setting_item("已调零免操作"));
  // The list counts its parts from 1, so the ammeter pushed first is at(1) and the multimeter
  // at(2).
  EXPECT_EQ(state.experiment_components.at(1).word8, 230.8);
  EXPECT_EQ(state.experiment_components.at(1).word5, 1);
  // Compares the whole record, so a change to any compared field of the multimeter would show, not
  // just to the two set above.
  EXPECT_EQ(state.experiment_components.at(2), multimeter);

  // Choosing manual zeroing leaves the needles as they are.
  state.experiment_components.at(1).word8 = 231.0;
  // The needle was moved to 231.0 beforehand because it already stood at 230.8, where a wrongful
  // reset would go unnoticed.
  choose_setting_item(context, *find_setting_item("需手动调零"));
  EXPECT_EQ(state.experiment_components.at(1).word8, 231.0);
}

TEST_F(SettingsFixture, ComplexCircuitItemsRecomputeWithOrWithoutNodalAnalysis) {
  // Two chains of three resistors side by side, two rungs across them: no
  // series, parallel or bridge step applies.
  ASSERT_TRUE(load_circuit_file_bytes(
      state, Board::Experiment, test_support::read_fixture("cases/refused-ladder.aie"), kDefaultFileKey));
  read_experiment_settings(context);
  EXPECT_EQ(state.reduction_only, 0);
  // No recompute is called in this test: the new hint must come from the choice itself, in both
  // directions.
  choose_setting_item(context, *find_setting_item("仅用化简求解"));
  EXPECT_EQ(services.settings.at("FZDLQJ"), "H");
  EXPECT_EQ(state.hint_text, "提示：电路结构超出程序目前的运算能力，计划以后升级支持更多的电路运算。");
  choose_setting_item(context, *find_setting_item("节点电压法求解"));
  EXPECT_EQ(services.settings.at("FZDLQJ"), "");
  EXPECT_EQ(state.hint_text, "提示：电路畅通。\r\n（本电路含复杂结构，已用节点电压法求解。）");
  EXPECT_EQ(state.experiment_components.at(2).in_circuit, 1);
}

TEST_F(SettingsFixture, ReadingItemsRewriteTheHintAndTheMeterWindowsAtOnce) {
  // The balanced bridge: its galvanometer reads 0 to every digit, not what
  // the arithmetic's rounding leaves of nothing.
  ASSERT_TRUE(load_circuit_file_bytes(
      state, Board::Experiment,
      test_support::read_file_bytes(std::string(AMPELUNE_EXAMPLES) + "/14_wheatstone_bridge.aie"),
      kDefaultFileKey));
  FakeInstrumentWindows windows{context};
  read_experiment_settings(context);
  EXPECT_EQ(state.reading_figures, 0);
  recompute_experiment(context);
  EXPECT_EQ(state.hint_text, "提示：电路畅通。   G1实际电流为0安培");
  // Unbalanced, by 15.01 Ω in the box where 15 Ω balance it.
  for (ComponentRecord& c : state.experiment_components)
    if (c.type_key == "电阻箱") c.resistance = 15.01;
  recompute_experiment(context);
  const std::string every_digit = state.hint_text;
  EXPECT_EQ(every_digit, "提示：电路畅通。   G1实际电流为-5.330727200031e-005安培");
  for (const ComponentRecord& c : state.experiment_components)
    if (c.type_key == "流计单") state.meter_window1_name = c.name;
  windows.open(Instrument::Meter1);
  // Counted after opening, so that drawing done by the opening is not taken for the redraw
  // expected from the choice.
  const int draws = windows.at(Instrument::Meter1).draws;
  // Taken before the choice, to compare with the text built after it.
  const std::string file_text = build_circuit_text(state, Board::Experiment);

  choose_setting_item(context, *find_setting_item("保留四位有效数字"));
  EXPECT_EQ(services.settings.at("DSWS"), "4");
  EXPECT_EQ(state.hint_text, "提示：电路畅通。   G1实际电流为-5.331e-005安培");
  EXPECT_EQ(state.hint_box_written, state.hint_text);
  // Asks for at least one more redraw and leaves the exact number open.
  EXPECT_GT(windows.at(Instrument::Meter1).draws, draws);
  // A program setting: the experiment's file stays as it was.
  EXPECT_EQ(build_circuit_text(state, Board::Experiment), file_text);

  choose_setting_item(context, *find_setting_item("按原样显示"));
  EXPECT_EQ(services.settings.at("DSWS"), "");
  // Getting the same long reading back shows that four figures rounded only the text, not the
  // computed current.
  EXPECT_EQ(state.hint_text, every_digit);
  EXPECT_EQ(state.hint_box_written, every_digit);
}

}  // namespace
}  // namespace amp
