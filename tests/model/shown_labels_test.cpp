#include "model/shown_labels.h"

#include <gtest/gtest.h>

#include <map>

#include "model/part_identity.h"
#include "model/shown_names.h"
#include "model/ui_text.h"

namespace amp {
namespace {

int lookups = 0;

// The kinds' texts in English, counting the look-ups.
std::string english(const char*, const char* source) {
  static const std::map<std::string, std::string> texts = {
      {"电灯%1", "Lamp %1"}, {"电阻%1", "Resistor %1"}, {"电源", "Battery"}};
  ++lookups;
  const auto found = texts.find(source);
  return found != texts.end() ? found->second : source;
}

ComponentRecord part(const char* name, const char* label, Kind kind) {
  ComponentRecord record;
  record.label = label;
  set_part_name(record, name);
  set_part_kind(record, kind);
  return record;
}

class ShownLabelsTest : public ::testing::Test {
 protected:
  void SetUp() override { set_text_lookup(&english); }
  void TearDown() override { set_text_lookup(nullptr); }

  // Reads every part's kept label, checks it against the label made afresh,
  // and returns the look-ups the reading made.
  int read_all() {
    const int before = lookups;
    std::vector<std::string> kept;
    for (std::size_t i = 1; i <= parts.size(); ++i) kept.push_back(labels.of(parts, i));
    const int made = lookups - before;
    for (std::size_t i = 1; i <= parts.size(); ++i)
      EXPECT_EQ(kept[i - 1], shown_part_label(parts.at(i))) << parts.at(i).name;
    return made;
  }

  OneBased<ComponentRecord> parts{part("电源1", "电源", Kind::PowerSource),
                                  part("电灯1", "电灯1", Kind::Lamp),
                                  part("电阻2", "电阻2", Kind::Lamp)};  // the last a lamp named as typed
  ShownLabels labels;
};

// A paint after the first reads what the first made; a change remakes the
// labels it touches, and no others.
TEST_F(ShownLabelsTest, MadeOncePerChangeOfAPartOrTheLanguage) {
  EXPECT_EQ(read_all(), 2);
  EXPECT_EQ(read_all(), 0);

  struct Change {
    const char* what;
    void (*apply)(OneBased<ComponentRecord>&);
    int lookups;  // made by the reading after it: one for each label made again
  };
  const Change changes[] = {
      {"renamed",
       [](OneBased<ComponentRecord>& p) {
         set_part_name(p.at(2), "电灯7");
         p.at(2).label = "电灯7";
       },
       1},
      {"given another kind", [](OneBased<ComponentRecord>& p) { set_part_kind(p.at(3), Kind::Resistor); }, 1},
      {"relabelled", [](OneBased<ComponentRecord>& p) { p.at(1).label = "电源1"; }, 1},
      {"removed, the others moving up",
       [](OneBased<ComponentRecord>& p) {
         p = {p.at(2), p.at(3)};
       },
       2},
      {"added", [](OneBased<ComponentRecord>& p) { p.push_back(part("电阻3", "电阻3", Kind::Resistor)); }, 1},
      {"language switched", [](OneBased<ComponentRecord>&) { ui_language_changed(); }, 3},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    change.apply(parts);
    EXPECT_EQ(read_all(), change.lookups);
    EXPECT_EQ(read_all(), 0);
  }
  EXPECT_EQ(labels.of(parts, 2), "Resistor 2");
}

}  // namespace
}  // namespace amp
