#include "model/text.h"

#include <gtest/gtest.h>

#include <random>

namespace amp {
namespace {

TEST(Gbk, RoundTripsChineseAndAscii) {
  const std::string text = "电阻1∧ R12 提示：电路畅通。‖■⊙◎▲★●┇|";
  const auto gbk = utf8_to_gbk(text);
  ASSERT_TRUE(gbk.has_value());
  EXPECT_EQ(gbk->size(), gbk_size(text));
  EXPECT_EQ(gbk_to_utf8(*gbk), text);
}

TEST(Gbk, KnownBytes) {
  // "电源" in GBK is B5 E7 D4 B4.
  EXPECT_EQ(*utf8_to_gbk("电源"), "\xB5\xE7\xD4\xB4");
  EXPECT_EQ(gbk_to_utf8("\xB5\xE7\xD4\xB4"), "电源");
}

TEST(Gbk, ReportsCharactersItCannotHold) {
  const std::string text = "a😀b€c😀";
  EXPECT_FALSE(utf8_to_gbk(text).has_value());
  EXPECT_EQ(gbk_unrepresentable(text), "😀");
  EXPECT_EQ(utf8_to_gbk_lossy(text), "a?b\x80" "c?");  // GBK holds the euro sign as 0x80
  EXPECT_EQ(gbk_unrepresentable("电阻"), "");
}

TEST(Gbk, BrokenBytesBecomeReplacementCharacters) {
  EXPECT_EQ(gbk_to_utf8("a\xB5"), "a\xEF\xBF\xBD");      // lead byte at the end
  EXPECT_EQ(gbk_to_utf8("\xFF\xFFz"), "\xEF\xBF\xBD\xEF\xBF\xBDz");
}

TEST(Gbk, SizeCountsTwoBytesPerWideCharacter) {
  EXPECT_EQ(gbk_size(""), 0u);
  EXPECT_EQ(gbk_size("R12"), 3u);
  EXPECT_EQ(gbk_size("电阻12"), 6u);
}

TEST(CharacterText, LeftRightMiddle) {
  const std::string s = "变阻器1左∧";
  EXPECT_EQ(char_count(s), 6u);
  EXPECT_EQ(left_chars(s, 3), "变阻器");
  EXPECT_EQ(left_chars(s, 99), s);
  EXPECT_EQ(right_chars(s, 2), "左∧");
  EXPECT_EQ(right_chars(s, 99), s);
  EXPECT_EQ(mid_chars(s, 4, 2), "1左");
  EXPECT_EQ(mid_chars(s, 5), "左∧");
  EXPECT_EQ(mid_chars(s, 9), "");
  EXPECT_EQ(drop_last_char(s), "变阻器1左");
  EXPECT_EQ(drop_last_char("∧"), "");
  EXPECT_EQ(drop_last_char(""), "");
  EXPECT_EQ(last_char(s), "∧");
}

// Random bytes, malformed UTF-8 mostly: every kind of lead byte, stray and
// cut sequences, against the walk from the start.
TEST(CharacterText, LastCharStartsWhereTheWalkFromTheStartLastStops) {
  const auto walked = [](std::string_view text) {
    std::size_t start = 0;
    for (std::size_t pos = 0; pos < text.size();) {
      start = pos;
      const auto b = static_cast<unsigned char>(text[pos]);
      pos += b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 1;
    }
    return start;
  };
  std::mt19937 random(3);
  for (int round = 0; round < 100000; ++round) {
    std::string text(random() % 13, '\0');
    for (char& c : text) c = static_cast<char>(random());
    ASSERT_EQ(last_char_start(text), walked(text)) << testing::PrintToString(text);
  }
}

TEST(CharacterText, FindIsOneBasedAndCharacterAligned) {
  struct Case {
    const char* haystack;
    const char* needle;
    std::size_t start;
    long expected;
  };
  const Case cases[] = {
      {"电阻1∧", "1", 1, 3},   {"电阻1∧", "∧", 1, 4},   {"电阻1∧", "电", 2, -1},
      {"abcabc", "c", 4, 6},   {"abc", "x", 1, -1},       {"", "a", 1, -1},
      // "啊觥" in GBK holds the bytes of "■" across its two characters; in
      // UTF-8 no such false match can happen.
      {"啊觥", "■", 1, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(find_text(c.haystack, c.needle, c.start), c.expected) << c.haystack << " / " << c.needle;
}

TEST(CharacterText, CaseChangesTouchAsciiOnly) {
  EXPECT_EQ(ascii_upper("aie电Ａz"), "AIE电Ａ" "Z");
  EXPECT_EQ(ascii_lower("AIP电"), "aip电");
}

TEST(CharacterText, FullWidthBecomesHalfWidth) {
  EXPECT_EQ(to_half_width("Ｒ１２．５　ｅ－３"), "R12.5 e-3");
  EXPECT_EQ(to_half_width("电阻"), "电阻");
}

TEST(CharacterText, AsciiTest) {
  EXPECT_TRUE(is_ascii(""));
  EXPECT_TRUE(is_ascii("R12"));
  EXPECT_FALSE(is_ascii("电源"));
}

// Every length around the word sizes the comparison reads, differing at the
// first byte, the last byte, and in the middle of the two words' overlap.
TEST(CharacterText, SameTextAgreesWithEqualityAtEveryLength) {
  const std::string base = "电阻12∧abcdefghijklmnop";
  for (std::size_t n = 0; n <= 20; ++n) {
    const std::string a = base.substr(0, n);
    EXPECT_TRUE(same_text(a, std::string(a))) << n;
    EXPECT_FALSE(same_text(a, a + "x")) << n;
    if (n == 0) continue;
    for (const std::size_t at : {std::size_t{0}, n / 2, n - 1}) {
      std::string b = a;
      b[at] = static_cast<char>(b[at] ^ 1);
      EXPECT_FALSE(same_text(a, b)) << n << " at " << at;
    }
  }
}

// Well-formed UTF-8 is shown as it is; every byte of anything else as \xHH.
TEST(EscapedBytes, ShowWhatIsNotUtf8AsHexadecimal) {
  const struct {
    std::string bytes;
    std::string shown;
  } cases[] = {
      {"串联 a.aie", "串联 a.aie"},
      {"\xF0\x9F\x94\x8B", "\xF0\x9F\x94\x8B"},  // a character past the 16-bit plane
      {"notes\xFF.png", "notes\\xFF.png"},
      {"\xE4\xB8", "\\xE4\\xB8"},                    // cut short
      {"\xC0\xAF", "\\xC0\\xAF"},                    // an overlong '/'
      {"\xED\xA0\x80", "\\xED\\xA0\\x80"},           // a surrogate
      {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},  // past U+10FFFF
      {"\x80串", "\\x80串"},
  };
  for (const auto& c : cases) EXPECT_EQ(escaped_bytes(c.bytes), c.shown) << c.shown;
}

}  // namespace
}  // namespace amp
