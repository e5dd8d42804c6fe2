// The units every pair rule writes for its code are the units its code's
// template is drawn for, on the members the rule wrote.

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "compute/reduction.h"
#include "diagram/canonical_pair_nets.h"
#include "diagram/pairs/pair_rules.h"
#include "diagram/pairs/three_terminal_pair_rules.h"
#include "model/terminals.h"
#include "render/rule_template_units.h"

namespace amp {
namespace {

using test_support::Units;
using test_support::units_row;
using test_support::UnitsRow;

// A rule's canonical net list with every element (both parts and every arm
// or third terminal) renamed to a pseudo-component of the given units.
struct SizedNets {
  NetList nets;
  PseudoRegistry registry{{"拟电源1", "*", {}, {}, 0.0, 1.0, 1.0}};
  int counter = 1;

  SizedNets(const PairRule& rule, std::mt19937& random) {
    std::uniform_int_distribution<int> quarter(2, 12);  // 0.5 to 3 units
    std::map<std::string, std::string> renamed;
    for (const Net& net : CanonicalNets(rule).nets()) {
      Net out;
      for (const std::string& text : net) {
        const std::string element = component_of_terminal(text);
        auto [it, fresh] = renamed.try_emplace(element);
        if (fresh) {
          it->second = next_pseudo_name(counter);
          registry.push_back({it->second, "-", {}, {}, 0.0, quarter(random) / 4.0, quarter(random) / 4.0});
        }
        out.push_back(it->second + text.substr(element.size()));
      }
      nets.push_back(std::move(out));
    }
  }
};

TEST(PairRuleUnits, EveryRuleWritesTheUnitsOfItsCodesTemplate) {
  std::mt19937 random(20);
  for (const PairRule& rule : pair_rules()) {
    const UnitsRow* row = units_row(rule.code);
    ASSERT_NE(row, nullptr) << rule.code;
    for (int trial = 0; trial < 8; ++trial) {
      SizedNets sized(rule, random);
      const std::size_t before = sized.registry.size();
      ASSERT_EQ(reduce_three_terminal_pairs(sized.nets, sized.registry, sized.counter), 1) << rule.number;
      ASSERT_EQ(sized.registry.size(), before + 1) << "rule " << rule.number << " fired more than once";
      const PseudoComponentRecord& k = sized.registry.at(sized.registry.size());
      ASSERT_EQ(k.operator_code, rule.code);
      ASSERT_EQ(static_cast<int>(k.members.size()), row->members) << rule.number;
      std::vector<double> w{0}, h{0};
      std::ostringstream sizes;
      for (const std::string& member : k.members) {
        w.push_back(pseudo_component_width(member, sized.registry));
        h.push_back(pseudo_component_height(member, sized.registry));
        sizes << " " << w.back() << "x" << h.back();
      }
      // Every unit is dyadic, so both sides are exact.
      const Units assumed = row->units(w.data(), h.data());
      const bool agree = k.width_units == assumed.width && k.height_units == assumed.height;
      EXPECT_TRUE(agree) << "rule " << rule.number << " " << rule.code << ": written " << k.width_units << "x"
                         << k.height_units << ", drawn for " << assumed.width << "x" << assumed.height
                         << "; members" << sizes.str();
      if (!agree) break;  // one report per rule
    }
  }
}

}  // namespace
}  // namespace amp
