// Kept texts tell every change of a text, whatever its length: a byte
// changed anywhere, a byte more or less.

#include "compute/kept_texts.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

namespace amp::test {
namespace {

KeptTexts kept_of(const std::vector<std::string>& texts) {
  KeptTexts kept;
  kept.resize(texts.size());
  for (std::size_t place = 0; place < texts.size(); ++place) kept.set(place, texts[place]);
  return kept;
}

// "abc…" of n letters.
std::string letters(std::size_t n) {
  std::string text;
  for (std::size_t i = 0; i < n; ++i) text += static_cast<char>('a' + i);
  return text;
}

TEST(KeptTexts, SeeEveryByteOfEveryLength) {
  std::vector<std::string> texts;
  for (std::size_t n = 0; n <= 24; ++n) texts.push_back(letters(n));
  const KeptTexts kept = kept_of(texts);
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
    const std::string text = letters(n);
    texts.push_back(text);
    if (n > 0) texts.push_back(text.substr(0, n - 1) + "Z");
    if (n > 1) texts.push_back("Z" + text.substr(1));
  }
  const KeptTexts kept = kept_of(texts);
  const KeptTexts other = kept_of(std::vector<std::string>(texts.rbegin(), texts.rend()));
  for (std::size_t a = 0; a < texts.size(); ++a)
    for (std::size_t b = 0; b < texts.size(); ++b)
      ASSERT_EQ(kept.same_as(a, other, b), texts[a] == texts[texts.size() - 1 - b])
          << texts[a] << " / " << texts[texts.size() - 1 - b];
  // Runs of equal texts, up to either list's end, against a list that
  // holds the same texts with one changed in the middle.
  std::vector<std::string> changed_texts = texts;
  changed_texts[texts.size() / 2] += "Z";
  const KeptTexts changed = kept_of(changed_texts);
  for (std::size_t a = 0; a < texts.size(); ++a)
    for (std::size_t b = 0; b < texts.size(); ++b) {
      std::size_t run = 0;
      while (a + run < texts.size() && b + run < texts.size() && texts[a + run] == changed_texts[b + run])
        ++run;
      ASSERT_EQ(kept.same_run(a, changed, b), run) << a << " / " << b;
    }
}

// Long lists of short texts (every one held in its words), as a wiring's
// ends are: a run ends at the one text changed, wherever it lies, and
// only there; an empty text and texts of 1 to 3 bytes count too.
TEST(KeptTexts, RunsOfShortTextsEndAtTheChange) {
  std::vector<std::string> texts;
  for (std::size_t k = 0; k < 70; ++k) texts.push_back(std::string(k % 17, static_cast<char>('a' + k % 26)));
  const KeptTexts kept = kept_of(texts);
  for (std::size_t at = 0; at < texts.size(); ++at) {
    std::vector<std::string> changed_texts = texts;
    std::string& text = changed_texts[at];
    text = text.empty() ? "Z" : text.substr(0, text.size() - 1) + "Z";
    const KeptTexts changed = kept_of(changed_texts);
    for (const std::size_t from : {std::size_t{0}, at / 2, at})
      ASSERT_EQ(kept.same_run(from, changed, from), at - from) << at << " from " << from;
    ASSERT_EQ(kept.same_run(at + 1, changed, at + 1), texts.size() - at - 1) << at;
  }
}

// A list kept as pairs of texts, asked of as it now stands: the same
// pairs, and any one text changed or a pair more or less. Texts of 8 to 16
// bytes alone, of 4 to 16 bytes alone, and with one text of another size
// (empty, short, long) each take a loop of their own.
TEST(KeptTexts, PairsTellEveryChangeOfTheirList) {
  struct Pair {
    std::string first;
    std::string second;
  };
  std::vector<Pair> long_only;
  for (std::size_t k = 0; k < 26; ++k) long_only.push_back({letters(8 + k % 9), letters(16 - k % 9)});
  std::vector<Pair> in_words;
  for (std::size_t k = 0; k < 26; ++k) in_words.push_back({letters(4 + k % 13), letters(16 - k % 13)});
  std::vector<Pair> mixed = in_words;
  mixed[3].second = "";
  mixed[9].first = letters(2);
  mixed[20].second = letters(23);
  for (const std::vector<Pair>& pairs : {long_only, in_words, mixed}) {
    KeptTexts kept;
    kept.set_pairs(std::span<const Pair>(pairs), &Pair::first, &Pair::second);
    const auto same = [&](const std::vector<Pair>& now) {
      return kept.same_pairs(std::span<const Pair>(now), &Pair::first, &Pair::second);
    };
    EXPECT_TRUE(same(pairs));
    for (std::size_t k = 0; k < pairs.size(); ++k)
      for (const bool second : {false, true}) {
        std::vector<Pair> changed = pairs;
        std::string& text = second ? changed[k].second : changed[k].first;
        const std::string was = text;
        text = was.empty() ? "Z" : was.substr(0, was.size() - 1) + "Z";
        EXPECT_FALSE(same(changed)) << k << (second ? " second" : " first");
        if (was.empty()) continue;
        text = was.substr(1);
        EXPECT_FALSE(same(changed)) << k << (second ? " second" : " first") << " shorter";
      }
    EXPECT_FALSE(same(std::vector<Pair>(pairs.begin(), pairs.end() - 1)));
    std::vector<Pair> longer = pairs;
    longer.push_back(pairs.back());
    EXPECT_FALSE(same(longer));
  }
}

}  // namespace
}  // namespace amp::test
