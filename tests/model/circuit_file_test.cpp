/*
 * Takes boards through the saved file and back: records become circuit text, the text becomes GBK,
 * and the GBK is encrypted under a key. Some tests use the whole-file calls, circuit_file_bytes
 * and load_circuit_file_bytes; the one on zero bytes encrypts text of its own and checks
 * deciphering and parsing as separate steps. A missing optional means the bytes did not decipher,
 * while damage found after deciphering shows in the report. Each test builds its own state, so
 * their order does not matter.
 */
#include "model/circuit_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "model/file_cipher.h"
#include "model/part_identity.h"
#include "model/text.h"
#include "support/fake_services.h"
#include "support/fixture_files.h"

namespace amp {
namespace {

using test_support::FakeServices;

// Whole records are compared after a round trip, so whatever is set here has to survive being
// written and read. identify_part comes last, once the name and type key are in place.
ComponentRecord resistor(const char* name, const char* label) {
  ComponentRecord c;
  c.name = name;
  c.type_key = "电阻";
  c.label = label;
  c.resistance = 5.0;
  c.word19 = 11;
  identify_part(c);
  return c;
}

TEST(CircuitFile, KeyTextIsASetting) {
  FakeServices services;
  EXPECT_EQ(file_key_text(services), "vshtczp");
  services.settings["WJMY"] = "other";
  EXPECT_EQ(file_key_text(services), "other");
}

TEST(CircuitFile, EmptyBoardIsAnEmptyFile) {
  GlobalState state;
  FakeServices services;
  EXPECT_EQ(circuit_file_bytes(state, Board::Experiment, "vshtczp"), "");
  // An empty file is a successful read of a board with nothing on it, which callers must keep
  // apart from the empty optional of a failed read.
  const auto report = load_circuit_file_bytes(state, Board::Experiment, "", "vshtczp");
  ASSERT_TRUE(report.has_value());
  EXPECT_TRUE(state.experiment_components.empty());
}

TEST(CircuitFile, TextIsGbkInTheFileAndUtf8Inside) {
  GlobalState state;
  // GBK 啊觥 is B0 A1 F6 A1: the bytes A1 F6 of "■" straddle its two characters.
  state.experiment_components.push_back(resistor("电阻1", "啊觥"));
  const std::string file = circuit_file_bytes(state, Board::Experiment, "vshtczp");
  const std::string plain = decrypt_data(file, "vshtczp");
  // Finding the four bytes together shows that the label went out as GBK and was not split at the
  // separator's bytes inside it.
  ASSERT_NE(plain.find("\xB0\xA1\xF6\xA1"), std::string::npos);
  EXPECT_EQ(plain, *utf8_to_gbk(build_circuit_text(state, Board::Experiment)));

  GlobalState read;
  FakeServices services;
  ASSERT_TRUE(load_circuit_file_bytes(read, Board::Experiment, file, "vshtczp").has_value());
  EXPECT_EQ(read.experiment_components, state.experiment_components);
  // Equal bytes on the second save also need the cipher to give the same output for the same text
  // and key.
  EXPECT_EQ(circuit_file_bytes(read, Board::Experiment, "vshtczp"), file);
}

TEST(CircuitFile, CharactersGbkCannotHoldBecomeQuestionMarks) {
  GlobalState state;
  // The emoji is four bytes in UTF-8 but comes back as a single "?": one mark for a character, not
  // one for each byte.
  state.experiment_components.push_back(resistor("电阻1", "R😀1"));
  GlobalState read;
  FakeServices services;
  load_circuit_file_bytes(read, Board::Experiment, circuit_file_bytes(state, Board::Experiment, "k"), "k");
  ASSERT_EQ(read.experiment_components.size(), 1u);
  EXPECT_EQ(read.experiment_components.at(1).label, "R?1");
}

// The text ends at the first zero byte. No writer puts a zero within the
// length the file states: even zeros that run to its end are damage, and
// the reader hears that the text was cut short.
TEST(CircuitFile, TextEndsAtTheFirstZeroByteAndSaysWhenThatCutItShort) {
  const auto record_of = [](const char* name, const char* label) {
    GlobalState written;
    written.experiment_components.push_back(resistor(name, label));
    return build_circuit_text(written, Board::Experiment);
  };
  const std::string a = record_of("电阻1", "R1");
  const std::string b = record_of("电阻2", "R2");
  const std::string a_gbk = *utf8_to_gbk(a);
  const std::string b_gbk = *utf8_to_gbk(b);
  // The cut after 7 bytes falls behind the name and its separator: "电阻2" takes 2 + 2 + 1 bytes in
  // GBK and "■" 2 more, hence the expected remainder "电阻2■".
  const struct {
    const char* what;
    std::string plain;
    std::string text;
    bool cut_short;
  } cases[] = {
      {"no zero", a_gbk + b_gbk, a + b, false},
      {"zeros to the end", a_gbk + b_gbk + std::string(3, '\0'), a + b, true},
      {"a zero between records", a_gbk + '\0' + b_gbk, a, true},
      {"a zero inside a record", a_gbk + b_gbk.substr(0, 7) + '\0' + b_gbk.substr(7), a + "电阻2■", true},
      {"a zero first", '\0' + a_gbk, "", true},
  };
  // Zeros to the end that begin inside a record close the text there, and the
  // record they cut short is damage.
  const std::string cut_record = a_gbk + b_gbk.substr(0, 7) + std::string(5, '\0');
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The plain bytes are encrypted directly, since the writer would never produce these zeros.
    const std::optional<FileText> file = circuit_text_of_file(encrypt_data(c.plain, "k"), "k");
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->text, c.text);
    EXPECT_EQ(file->cut_short, c.cut_short);
    // Holds even where a leading zero leaves no text at all: such a file is damaged, not an empty
    // board.
    EXPECT_EQ(file->empty(), false);
    GlobalState state;
    // With the zero between records, the text left is one sound record, so only cut_short can tell
    // the parser that something is lost.
    EXPECT_EQ(read_in_part(parse_file_text(state, *file, Board::Experiment)), c.cut_short);
  }
  const std::optional<FileText> cut = circuit_text_of_file(encrypt_data(cut_record, "k"), "k");
  ASSERT_TRUE(cut.has_value());
  EXPECT_EQ(cut->text, a + "电阻2■");
  GlobalState state;
  const CircuitTextReport report = parse_file_text(state, *cut, Board::Experiment);
  EXPECT_TRUE(read_in_part(report));
  // The fragment must not pass for a record of an older format, nor be added to the board; the
  // whole record before it is kept.
  EXPECT_FALSE(report.old_version);
  EXPECT_EQ(state.experiment_components.size(), 1u);
  EXPECT_TRUE(circuit_text_of_file("", "k")->empty());
}

TEST(CircuitFile, FileThatDoesNotDecipherChangesNothing) {
  GlobalState state;
  state.experiment_components.push_back(resistor("电阻1", "R1"));
  const std::string file = circuit_file_bytes(state, Board::Experiment, "vshtczp");
  GlobalState read;
  FakeServices services;
  EXPECT_FALSE(circuit_text_of_file(file, "wrong").has_value());
  EXPECT_FALSE(load_circuit_file_bytes(read, Board::Experiment, file, "wrong").has_value());
  // Losing the first byte must be noticed like a wrong key, before any record reaches the state.
  EXPECT_FALSE(load_circuit_file_bytes(read, Board::Experiment, file.substr(1), "vshtczp").has_value());
  EXPECT_TRUE(read.experiment_components.empty());
  EXPECT_TRUE(services.message_boxes.empty());
}

// Every experiment and hand-drawing file among the fixtures and the examples
// reads whole (no sound file is taken for damaged) and saves again to the
// same bytes; the ones named here also hold what they should.
TEST(CircuitFile, FixturesAndExamplesReadWholeAndSaveToTheSameBytes) {
  struct Content {
    std::size_t components;
    std::size_t wires;
  };
  // Keyed by bare file name; files not listed here are still held to reading whole and saving back
  // unchanged.
  const std::map<std::string, Content> contents{{"experiment_series.aie", {5, 4}},
                                                {"drawing_switch.aip", {3, 3}}};
  std::size_t checked = 0;
  // The iterator does not descend into subfolders, so "/en" is named separately.
  for (const char* folder : {AMPELUNE_FIXTURES, AMPELUNE_EXAMPLES, AMPELUNE_EXAMPLES "/en"})
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      const std::string extension = entry.path().extension().string();
      if (extension != ".aie" && extension != ".aip") continue;
      const Board mode = extension == ".aie" ? Board::Experiment : Board::Drawing;
      const std::string bytes = test_support::read_file_bytes(entry.path().string());
      // An empty file would load and save back as nothing, passing the checks below without
      // testing anything.
      ASSERT_FALSE(bytes.empty()) << name;
      GlobalState state;
      FakeServices services;
      const auto report = load_circuit_file_bytes(state, mode, bytes, file_key_text(services));
      ASSERT_TRUE(report.has_value()) << name;
      EXPECT_FALSE(read_in_part(*report)) << name;
      if (const auto known = contents.find(name); known != contents.end()) {
        const bool experiment = mode == Board::Experiment;
        EXPECT_EQ((experiment ? state.experiment_components : state.drawing_components).size(),
                  known->second.components);
        EXPECT_EQ((experiment ? state.experiment_wires : state.drawing_wires).size(), known->second.wires);
      }
      // Read with the key from unset settings and written with the constant, so the bytes match
      // only while the two agree.
      EXPECT_EQ(circuit_file_bytes(state, mode, kDefaultFileKey), bytes) << name;
      ++checked;
    }
  // Guards against folders that hold few or no circuit files, where the loop would pass
  // unexercised: 2 named files + 30 makes at least 32.
  EXPECT_GE(checked, contents.size() + 30);
}

}  // namespace
}  // namespace amp
