// Files a writer wrote, each changed in one place as damage changes a file
// (a record mark lost, a name, mark, truth value or colour garbled, a field
// lost, a letter garbled into a field mark, zeros over the last records).
// No writer writes any of them, so each is read in part and said to be
// damaged; what older writers wrote still reads whole, or as an old version.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "model/circuit_file.h"
#include "model/file_cipher.h"
#include "model/text.h"
#include "support/fixture_files.h"

namespace amp {
namespace {

// The circuit text of a fixture file, as its writer wrote it.
std::string fixture_text(const std::string& name) {
  const std::optional<FileText> file =
      circuit_text_of_file(test_support::read_fixture(name), kDefaultFileKey);
  EXPECT_TRUE(file && !file->cut_short) << name;
  return file ? file->text : std::string();
}

// `text` with its first `from` changed into `to`.
std::string changed(std::string text, std::string_view from, std::string_view to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// `text` with zeros in place of everything from `from` to its end, the
// length the file states unchanged.
std::string zeros_from(const std::string& text, std::string_view from) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return text.substr(0, at) + std::string(text.size() - at, '\0');
}

// `text` with every record whose fields `separator` ends cut to its first
// `fields` fields, as an older writer wrote it.
std::string cut_records(std::string_view text, std::string_view separator, std::size_t fields) {
  std::string out;
  for (const std::string_view record : split_text(text, kRecordEnd)) {
    const std::vector<std::string_view> parts = split_text(record, separator);
    if (parts.size() <= fields) {
      out.append(record);
    } else {
      for (std::size_t i = 0; i < fields; ++i) out.append(parts[i]).append(separator);
    }
    out.append(kRecordEnd);
  }
  return out;
}

std::string replaced_all(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t at; (at = text.find(from)) != std::string::npos;) text.replace(at, from.size(), to);
  return text;
}

enum class Read { Whole, Damaged, OldVersion };

// What opening the file of `text` tells, and how many records it skipped.
struct Opened {
  Read read = Read::Whole;
  int skipped = 0;
};

Opened opened(const std::string& text, Board board) {
  const std::optional<std::string> gbk = utf8_to_gbk(text);
  EXPECT_TRUE(gbk.has_value());
  GlobalState state;
  const std::optional<CircuitTextReport> report =
      load_circuit_file_bytes(state, board, encrypt_data(gbk.value_or(""), kDefaultFileKey), kDefaultFileKey);
  EXPECT_TRUE(report.has_value());
  if (!report) return {};
  if (report->old_version) return {Read::OldVersion, report->skipped_records};
  return {read_in_part(*report) ? Read::Damaged : Read::Whole, report->skipped_records};
}

TEST(DamagedFiles, OneChangeToAWrittenFileIsDamageAndOldWritersFilesAreNot) {
  // Five parts, four wires, a note and an arrow; and a drawing of three
  // symbols (a double-throw switch among them), three wires and a node.
  const std::string e = fixture_text("experiment_series.aie");
  const std::string d = fixture_text("drawing_switch.aip");
  // The same with its note and its arrow twice over.
  const std::string tail = e.substr(e.find("100★"));
  const std::size_t arrow = tail.find("255●");
  const std::string e2 = changed(
      e, tail, tail.substr(0, arrow) + tail.substr(0, arrow) + tail.substr(arrow) + tail.substr(arrow));
  // Parts without pictures and wires without numbers, as older writers wrote them.
  const std::string e17 = cut_records(e, kComponentSeparator, 17);
  const std::string e4 = cut_records(e, kWireSeparator, 4);
  const Board x = Board::Experiment, h = Board::Drawing;
  struct Case {
    const char* what;
    std::string text;
    Board board;
    Read read;
    std::optional<int> skipped = {};  // the records lost, where the row counts them
  };
  const Case cases[] = {
      {"as written", e, x, Read::Whole},
      {"as drawn", d, h, Read::Whole},
      {"two notes and two arrows", e2, x, Read::Whole},
      // A lost record mark: the record before takes in the next.
      {"two components run together", changed(e, "■26■‖", "■26■"), x, Read::Damaged},
      {"a component and a wire run together", changed(e, "多用表1■0■‖", "多用表1■0■"), x, Read::Damaged},
      {"two wires run together", changed(e, "⊙0⊙‖开关1∧", "⊙0⊙开关1∧"), x, Read::Damaged},
      {"a wire and a note run together", changed(e, "⊙0⊙‖100★", "⊙0⊙100★"), x, Read::Damaged},
      {"a note and an arrow run together", changed(e, "测电流★‖", "测电流★"), x, Read::Damaged},
      {"two notes run together", changed(e2, "测电流★‖", "测电流★"), x, Read::Damaged},
      {"two arrows run together", changed(e2, "40●‖", "40●"), x, Read::Damaged},
      {"a node and a note run together", changed(d, "▲▲‖", "▲▲"), h, Read::Damaged},
      // Wire ends that name no part on the board, or a mark its part has not.
      {"a part's name garbled", changed(e, "电灯1∧⊙", "电汀1∧⊙"), x, Read::Damaged},
      {"an end's mark garbled", changed(e, "⊙电灯1∨⊙", "⊙电灯1∪⊙"), x, Read::Damaged},
      {"a half's mark on a part of none", changed(e, "开关1∧⊙", "开关1左∧⊙"), x, Read::Damaged},
      {"a half's mark lost", changed(d, "双掷开关1左∧", "双掷开关1∧"), h, Read::Damaged},
      {"a drawn end's name garbled", changed(d, "⊙电阻1∧⊙", "⊙电阻7∧⊙"), h, Read::Damaged},
      // Truth values, colours and a wire's number.
      {"a part's truth value garbled", changed(e, "■假■", "■侵■"), x, Read::Damaged},
      {"a note's truth value garbled", changed(e, "★假★", "★1★"), x, Read::Damaged},
      {"a node's dot garbled", changed(d, "▲真▲", "▲直▲"), h, Read::Damaged},
      {"a wire's colour out of range", changed(e, "⊙255⊙", "⊙16777471⊙"), x, Read::Damaged},
      {"a note's colour below zero", changed(e, "★16711680★", "★-16711680★"), x, Read::Damaged},
      {"an arrow's colour out of range", changed(e, "255●", "25555555●"), x, Read::Damaged},
      {"a wire of four fields among wires of five", changed(e, "⊙255⊙0⊙‖开关1∧", "⊙255⊙‖开关1∧"), x,
       Read::Damaged},
      {"a drawn wire of four fields among five", changed(d, "⊙255⊙2⊙", "⊙255⊙"), h, Read::Damaged},
      // A letter garbled into its record's field mark: that record alone is lost.
      {"a label's letter made a field mark", changed(e17, "■多用表1■‖", "■多用■1■‖"), x, Read::Damaged, 1},
      {"an end's letter made a field mark", changed(e4, "⊙电灯1∨⊙350", "⊙电⊙1∨⊙350"), x, Read::Damaged, 1},
      // A record's last field mark garbled: every writer ends every field with its mark.
      {"a note's last mark garbled", changed(e, "测电流★‖", "测电流Z‖"), x, Read::Damaged, 1},
      {"a drawn note's last mark garbled", changed(d, "手绘★‖", "手绘Z‖"), h, Read::Damaged, 1},
      {"a label's last mark garbled", changed(e17, "■多用表1■‖", "■多用表1Z‖"), x, Read::Damaged, 1},
      // A node's member that is no terminal of the drawing.
      {"a node naming no terminal", changed(d, "▲1┇▲▲‖", "▲1┇▲Z▲‖"), h, Read::Damaged, 1},
      {"a node naming a terminal", changed(d, "▲1┇▲▲‖", "▲1┇▲电阻1∨┇▲‖"), h, Read::Whole},
      // Values no part holds, and numbers beyond any a writer writes.
      {"a switch's state out of range", changed(e, "开关1■开关■0■", "开关1■开关■3■"), x, Read::Damaged},
      {"a resistance beyond every number", changed(e, "■0■10■0■6■", "■0■1e999■0■6■"), x, Read::Damaged},
      {"a resistance too large to hold", changed(e, "■0■10■0■6■", "■0■1e20■0■6■"), x, Read::Damaged},
      {"a place too far to hold", changed(e, "■380■300■", "■380■99999■"), x, Read::Damaged},
      {"a lamp of no resistance", changed(e, "■0■10■0■6■", "■0■0■0■6■"), x, Read::Damaged},
      {"a lamp's rated voltage below zero", changed(e, "■0■10■0■6■", "■0■10■0■-6■"), x, Read::Damaged},
      {"a source of no voltage", changed(e, "■40■300■6■", "■40■300■0■"), x, Read::Damaged},
      {"a source's resistance below zero", changed(e, "■40■300■6■0■", "■40■300■6■-1■"), x, Read::Damaged},
      // Zeros within the length the file states, from a record's end on.
      {"zeros over the last record", zeros_from(e, "255●"), x, Read::Damaged},
      {"zeros over the note and the arrow", zeros_from(e, "100★"), x, Read::Damaged},
      {"zeros over the node and the note", zeros_from(d, "6┇3▲"), h, Read::Damaged},
      // What older writers wrote.
      {"parts without pictures", e17, x, Read::Whole},
      {"parts without labels", cut_records(e, kComponentSeparator, 16), x, Read::Whole},
      {"wires without numbers", e4, x, Read::Whole},
      {"wires of the old separator", replaced_all(e4, kWireSeparator, kOldWireSeparator), x, Read::Whole},
      {"parts of a version before 3.7", cut_records(e, kComponentSeparator, 15), x, Read::OldVersion},
      {"a general ammeter of no resistance",
       replaced_all(replaced_all(e, "理想电流表1", "电流表1"), "■流表双■", "■流表单■"), x, Read::Whole},
  };
  for (const Case& c : cases) {
    const Opened o = opened(c.text, c.board);
    EXPECT_EQ(o.read, c.read) << c.what;
    EXPECT_EQ(o.skipped, c.skipped.value_or(o.skipped)) << c.what;
  }
}

}  // namespace
}  // namespace amp
