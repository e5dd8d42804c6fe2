// Kept texts tell every change of a text, whatever its length: a byte
// changed anywhere, a byte more or less.

#include "compute/kept_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace amp::test {
namespace {

TEST(KeptTexts, SeeEveryByteOfEveryLength) {
  KeptTexts kept;
  std::vector<std::string> texts;
  for (std::size_t n = 0; n <= 24; ++n) {
    std::string text;
    for (std::size_t i = 0; i < n; ++i) text += static_cast<char>('a' + i);
    texts.push_back(text);
    kept.add(text);
  }
  ASSERT_EQ(kept.size(), texts.size());
  for (std::size_t place = 0; place < texts.size(); ++place) {
    const std::string& text = texts[place];
    EXPECT_TRUE(kept.same(place, text)) << text;
    EXPECT_TRUE(kept.same(place, std::string(text))) << "a copy of " << text;
    for (std::size_t i = 0; i < text.size(); ++i) {
      std::string changed = text;
      changed[i] = 'Z';
      EXPECT_FALSE(kept.same(place, changed)) << changed;
    }
    EXPECT_FALSE(kept.same(place, text + "a")) << text;
    if (!text.empty()) {
      EXPECT_FALSE(kept.same(place, text.substr(1))) << text;
    }
  }
}

// Two lists compared place by place tell the same as comparing the texts:
// equal texts of every length at other places, and texts that differ in
// one byte or in length.
TEST(KeptTexts, CompareWithAnotherListAsTheirTexts) {
  std::vector<std::string> texts;
  for (std::size_t n = 0; n <= 24; ++n) {
    std::string text;
    for (std::size_t i = 0; i < n; ++i) text += static_cast<char>('a' + i);
    texts.push_back(text);
    if (n > 0) texts.push_back(text.substr(0, n - 1) + "Z");
    if (n > 1) texts.push_back("Z" + text.substr(1));
  }
  KeptTexts kept, other;
  for (const std::string& text : texts) kept.add(text);
  for (std::size_t k = texts.size(); k-- > 0;) other.add(texts[k]);
  for (std::size_t a = 0; a < texts.size(); ++a)
    for (std::size_t b = 0; b < texts.size(); ++b)
      ASSERT_EQ(kept.same_as(a, other, b), texts[a] == texts[texts.size() - 1 - b])
          << texts[a] << " / " << texts[texts.size() - 1 - b];
  // Runs of equal texts, up to either list's end, against a list that
  // holds the same texts with one changed in the middle.
  KeptTexts changed;
  std::vector<std::string> changed_texts = texts;
  changed_texts[texts.size() / 2] += "Z";
  for (const std::string& text : changed_texts) changed.add(text);
  for (std::size_t a = 0; a < texts.size(); ++a)
    for (std::size_t b = 0; b < texts.size(); ++b) {
      std::size_t run = 0;
      while (a + run < texts.size() && b + run < texts.size() && texts[a + run] == changed_texts[b + run])
        ++run;
      ASSERT_EQ(kept.same_run(a, changed, b), run) << a << " / " << b;
    }
}

}  // namespace
}  // namespace amp::test
