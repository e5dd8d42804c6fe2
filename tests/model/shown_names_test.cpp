#include "model/shown_names.h"

#include <gtest/gtest.h>

#include <map>

namespace amp {
namespace {

// A translation of the kinds' texts, as the Qt layer's lookup gives them.
std::string english(const char*, const char* source) {
  static const std::map<std::string, std::string> texts = {
      {"电灯%1", "Lamp %1"}, {"多用表%1", "Multimeter %1"}, {"电源", "Battery"}, {"理想电流表%1", "Ammeter %1"}};
  const auto found = texts.find(source);
  return found != texts.end() ? found->second : source;
}

struct NameCase {
  std::string name;
  Kind kind;
  std::string shown;  // in English
};

TEST(ShownNames, GivenNamesFollowTheLanguageAndTypedNamesStayAsTyped) {
  const NameCase cases[] = {
      {"电灯1", Kind::Lamp, "Lamp 1"},
      {"电灯12", Kind::Lamp, "Lamp 12"},
      {"理想电流表3", Kind::TwoRangeAmmeter, "Ammeter 3"},
      {"电灯", Kind::Lamp, "电灯"},        // no serial: typed
      {"电灯1号", Kind::Lamp, "电灯1号"},  // more than a serial: typed
      {"电灯1", Kind::Switch, "电灯1"},    // another kind's prefix: typed
      {"我的灯", Kind::Lamp, "我的灯"},
      {"电灯1", Kind::None, "电灯1"},  // no kind
  };
  for (const NameCase& c : cases) EXPECT_EQ(shown_part_name(c.name, c.kind), c.name) << c.name;
  set_text_lookup(&english);
  for (const NameCase& c : cases) EXPECT_EQ(shown_part_name(c.name, c.kind), c.shown) << c.name;
  set_text_lookup(nullptr);
}

TEST(ShownNames, LabelsGivenFromTheKindOrTheNameFollowTheLanguage) {
  set_text_lookup(&english);
  ComponentRecord part;
  part.kind = Kind::PowerSource;
  part.name = "电源1";
  part.label = "电源";
  EXPECT_EQ(shown_part_label(part), "Battery");
  part.kind = Kind::Multimeter;
  part.name = part.label = "多用表1";
  EXPECT_EQ(shown_part_label(part), "Multimeter 1");
  part.kind = Kind::Lamp;
  part.name = "电灯1";
  part.label = "L1";
  EXPECT_EQ(shown_part_label(part), "L1");
  part.label = "电源";  // a lamp the user labelled so
  EXPECT_EQ(shown_part_label(part), "电源");
  set_text_lookup(nullptr);
}

}  // namespace
}  // namespace amp
