#pragma once
// Text helpers. Every text inside the program is UTF-8; files hold GBK. These
// helpers convert at the file boundary and offer the character-aware
// operations the circuit code needs (never cutting a character in half).

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace amp {

// UTF-8 -> GBK. Empty optional when some character has no GBK form.
std::optional<std::string> utf8_to_gbk(std::string_view utf8);
// UTF-8 -> GBK, each character GBK cannot hold written as `replacement`.
std::string utf8_to_gbk_lossy(std::string_view utf8, char replacement = '?');
// The characters of `utf8` that GBK cannot hold, each once, in order of appearance.
std::string gbk_unrepresentable(std::string_view utf8);
// What a byte sequence that is not GBK becomes in UTF-8: U+FFFD, which no
// GBK character is.
inline constexpr std::string_view kNotGbkMark = "\xEF\xBF\xBD";
// GBK -> UTF-8; a byte sequence that is not GBK becomes kNotGbkMark.
std::string gbk_to_utf8(std::string_view gbk);
// Size of the text in GBK bytes: one for ASCII, two for every other character.
std::size_t gbk_size(std::string_view utf8);

// Number of characters (code points).
std::size_t char_count(std::string_view utf8);
// The first / last `n` characters (all of them when n is larger).
std::string left_chars(std::string_view utf8, std::size_t n);
std::string right_chars(std::string_view utf8, std::size_t n);
// `count` characters from the 1-based character position `start`.
std::string mid_chars(std::string_view utf8, std::size_t start, std::size_t count = std::string_view::npos);
// 1-based character position of `needle` at or after character `start`, -1 when absent.
long find_text(std::string_view haystack, std::string_view needle, std::size_t start = 1);
// The text without its last character ("" stays "").
std::string drop_last_char(std::string_view utf8);
// The byte offset at which the last character starts (0 for an empty text):
// drop_last_char is the text before it, last_char the text from it.
std::size_t last_char_start(std::string_view utf8);
// The last character ("" for the empty text).
std::string last_char(std::string_view utf8);

// Case changes of ASCII letters only.
std::string ascii_upper(std::string_view text);
std::string ascii_lower(std::string_view text);
// Full-width forms (U+FF01..U+FF5E and the ideographic space) to their ASCII twins.
std::string to_half_width(std::string_view utf8);
// True when no byte has its high bit set (the empty text included).
bool is_ascii(std::string_view text);
// Bytes shown as UTF-8 text: the well-formed UTF-8 in them as it is, every
// other byte as "\xHH" (a file's name from the command line, shown whatever it holds).
std::string escaped_bytes(std::string_view bytes);

// a == b. Names and terminal texts are mostly 4 to 16 bytes long: those are
// compared as two overlapping words each, without a call.
inline bool same_text(std::string_view a, std::string_view b) {
  const std::size_t n = a.size();
  if (n != b.size()) return false;
  const auto words_equal = [&](auto word) {
    constexpr std::size_t kWord = sizeof(word);
    decltype(word) a0, a1, b0, b1;
    std::memcpy(&a0, a.data(), kWord);
    std::memcpy(&b0, b.data(), kWord);
    std::memcpy(&a1, a.data() + n - kWord, kWord);
    std::memcpy(&b1, b.data() + n - kWord, kWord);
    return ((a0 ^ b0) | (a1 ^ b1)) == 0;
  };
  if (n >= 8 && n <= 16) return words_equal(std::uint64_t{});
  if (n >= 4 && n < 8) return words_equal(std::uint32_t{});
  return a == b;
}

}  // namespace amp
