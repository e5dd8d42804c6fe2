/*
 * Converts between UTF-8 and GBK one character at a time through iconv, and counts, cuts and
 * searches UTF-8 by character. The walks step by sequence_length, which looks at the lead byte
 * alone, so they accept malformed text and may step past its end; cuts are therefore clamped to
 * the text. Strict checking of the UTF-8 form is left to well_formed_length, which escaped_bytes
 * uses.
 */
#include "model/text.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <vector>

namespace amp {
namespace {

// Length of the UTF-8 sequence that starts with byte `b` (1 for a stray byte).
constexpr std::size_t sequence_length(unsigned char b) {
  // The high bits of the lead byte give the length: 0xE7, which starts "电", masks with 0xF0 to
  // 0xE0 and so gives 3. The result is at least 1 for every byte, which keeps the loops that step
  // by it moving.
  if (b < 0x80) return 1;
  if ((b & 0xE0) == 0xC0) return 2;
  if ((b & 0xF0) == 0xE0) return 3;
  if ((b & 0xF8) == 0xF0) return 4;
  return 1;
}

// Byte offset of character `index` (0-based); text.size() when past the end.
std::size_t byte_offset(std::string_view text, std::size_t index) {
  std::size_t pos = 0;
  while (index > 0 && pos < text.size()) {
    pos += sequence_length(static_cast<unsigned char>(text[pos]));
    --index;
  }
  // A sequence cut short at the end can carry `pos` beyond the text: two bytes left of a
  // three-byte character give 3 for a size of 2. The clamp keeps substr from throwing.
  return pos < text.size() ? pos : text.size();
}

// Owns one iconv descriptor, and is not copyable because two owners would close it twice. If
// iconv_open fails, convert returns false each time, so callers treat every non-ASCII character as
// unconvertible.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts one whole piece; false when iconv refuses any of it.
  bool convert(std::string_view in, std::string& out) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) return false;
    // Puts the descriptor back in its initial state, so that a piece refused earlier cannot affect
    // this one.
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::vector<char> buffer(in.size() * 4 + 8);
    // iconv's signature takes a non-const pointer, though it does not write to the input.
    char* src = const_cast<char*>(in.data());
    std::size_t src_left = in.size();
    char* dst = buffer.data();
    std::size_t dst_left = buffer.size();
    if (iconv(cd_, &src, &src_left, &dst, &dst_left) == static_cast<std::size_t>(-1)) return false;
    // A call without input writes out whatever the conversion still holds back.
    if (iconv(cd_, nullptr, nullptr, &dst, &dst_left) == static_cast<std::size_t>(-1)) return false;
    // Appending comes last, so a refused piece leaves `out` as it was and the caller can add its
    // own replacement.
    out.append(buffer.data(), buffer.size() - dst_left);
    return true;
  }

 private:
  iconv_t cd_;
};

// Walks the UTF-8 text character by character, converting each to GBK;
// `on_fail` gets the characters that have no GBK form.
template <typename OnFail>
std::string encode_each(std::string_view utf8, OnFail on_fail) {
  Converter conv("GBK", "UTF-8");
  std::string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    // Limits the last step to the bytes that are left when the text ends inside a character.
    const std::size_t len =
        std::min(sequence_length(static_cast<unsigned char>(utf8[pos])), utf8.size() - pos);
    const std::string_view ch = utf8.substr(pos, len);
    // ASCII is the same byte in both encodings and skips iconv.
    if (len == 1 && static_cast<unsigned char>(ch[0]) < 0x80) {
      out.push_back(ch[0]);
    } else if (!conv.convert(ch, out)) {
      on_fail(ch, out);
    }
    pos += len;
  }
  return out;
}

}  // namespace

std::optional<std::string> utf8_to_gbk(std::string_view utf8) {
  bool ok = true;
  std::string out = encode_each(utf8, [&](std::string_view, std::string&) { ok = false; });
  // The walk runs to the end even after a failure; its partial text is then dropped.
  if (!ok) return std::nullopt;
  return out;
}

std::string utf8_to_gbk_lossy(std::string_view utf8, char replacement) {
  return encode_each(utf8, [&](std::string_view, std::string& out) { out.push_back(replacement); });
}

std::string gbk_unrepresentable(std::string_view utf8) {
  std::string bad;
  encode_each(utf8, [&](std::string_view ch, std::string&) {
    if (bad.find(ch) == std::string::npos) bad.append(ch);
  });
  return bad;
}

std::string gbk_to_utf8(std::string_view gbk) {
  Converter conv("UTF-8", "GBK");
  std::string out;
  // Two GBK bytes commonly become three in UTF-8, hence the factor; it is a reservation, not a
  // limit.
  out.reserve(gbk.size() * 3 / 2);
  std::size_t pos = 0;
  while (pos < gbk.size()) {
    const auto lead = static_cast<unsigned char>(gbk[pos]);
    if (lead < 0x80) {
      out.push_back(static_cast<char>(lead));
      ++pos;
      continue;
    }
    // Every GBK character beyond ASCII is two bytes.
    if (pos + 1 < gbk.size() && conv.convert(gbk.substr(pos, 2), out)) {
      pos += 2;
    } else {
      out.append(kNotGbkMark);
      // Only the lead byte is given up, so the byte after it is read afresh: a refused pair whose
      // second byte is "A" gives the mark and then "A".
      ++pos;
    }
  }
  return out;
}

std::size_t gbk_size(std::string_view utf8) {
  std::size_t size = 0;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[pos]);
    // Counted from the lead byte without converting: "电灯1" gives 2 + 2 + 1 = 5.
    size += b < 0x80 ? 1 : 2;
    pos += sequence_length(b);
  }
  return size;
}

std::size_t char_count(std::string_view utf8) {
  std::size_t n = 0;
  for (std::size_t pos = 0; pos < utf8.size(); ++n)
    pos += sequence_length(static_cast<unsigned char>(utf8[pos]));
  return n;
}

std::string left_chars(std::string_view utf8, std::size_t n) {
  return std::string(utf8.substr(0, byte_offset(utf8, n)));
}

std::string right_chars(std::string_view utf8, std::size_t n) {
  const std::size_t total = char_count(utf8);
  // The test comes before the subtraction because `total - n` is unsigned and would wrap for a
  // larger `n`.
  return std::string(utf8.substr(byte_offset(utf8, n >= total ? 0 : total - n)));
}

std::string mid_chars(std::string_view utf8, std::size_t start, std::size_t count) {
  if (start < 1) start = 1;
  // For "电阻2∨" with start 2 and count 2, `from` is 3, and two characters of the rest end at its
  // byte 4, giving "阻2".
  const std::size_t from = byte_offset(utf8, start - 1);
  const std::string_view rest = utf8.substr(from);
  if (count == std::string_view::npos) return std::string(rest);
  return std::string(rest.substr(0, byte_offset(rest, count)));
}

long find_text(std::string_view haystack, std::string_view needle, std::size_t start) {
  if (start < 1) start = 1;
  const std::size_t from = byte_offset(haystack, start - 1);
  // An empty needle is still found at the very end: in "ab" from character 3 it gives 3.
  if (from > haystack.size() || (from == haystack.size() && !needle.empty())) return -1;
  // UTF-8 never matches a whole character inside another, so a byte search is aligned.
  const std::size_t at = haystack.find(needle, from);
  if (at == std::string_view::npos) return -1;
  return static_cast<long>(char_count(haystack.substr(0, at)) + 1);
}

// Every terminal text is split here: the lengths are looked up rather than
// worked out byte by byte.
std::size_t last_char_start(std::string_view utf8) {
  // Filled at compile time from sequence_length, so this split agrees with the other walks.
  static constexpr auto kLengths = [] {
    std::array<unsigned char, 256> lengths{};
    for (std::size_t b = 0; b < lengths.size(); ++b)
      lengths[b] = static_cast<unsigned char>(sequence_length(static_cast<unsigned char>(b)));
    return lengths;
  }();
  // `start` trails one character behind `pos`: in "电阻2∨" it takes 0, 3, 6 and 7, and 7 is where
  // the mark begins.
  std::size_t start = 0;
  for (std::size_t pos = 0; pos < utf8.size(); pos += kLengths[static_cast<unsigned char>(utf8[pos])])
    start = pos;
  return start;
}

std::string drop_last_char(std::string_view utf8) {
  return std::string(utf8.substr(0, last_char_start(utf8)));
}

std::string last_char(std::string_view utf8) { return std::string(utf8.substr(last_char_start(utf8))); }

std::string ascii_upper(std::string_view text) {
  std::string out(text);
  // Bytes of multi-byte characters lie outside 'a' to 'z', so they pass unchanged.
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

std::string ascii_lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string to_half_width(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    const std::size_t len =
        std::min(sequence_length(static_cast<unsigned char>(utf8[pos])), utf8.size() - pos);
    // Both full-width ranges take three bytes in UTF-8; since `len` is already limited to the
    // text, the two reads after the lead stay inside it.
    if (len == 3) {
      const auto b0 = static_cast<unsigned char>(utf8[pos]);
      const auto b1 = static_cast<unsigned char>(utf8[pos + 1]);
      const auto b2 = static_cast<unsigned char>(utf8[pos + 2]);
      const unsigned cp = ((b0 & 0x0Fu) << 12) | ((b1 & 0x3Fu) << 6) | (b2 & 0x3Fu);
      if (cp >= 0xFF01 && cp <= 0xFF5E) {
        // The forms run parallel to ASCII from "!": U+FF11 is 0x10 past U+FF01, and 0x21 + 0x10 is
        // 0x31, the digit 1.
        out.push_back(static_cast<char>(cp - 0xFF01 + 0x21));
        pos += len;
        continue;
      }
      if (cp == 0x3000) {
        out.push_back(' ');
        pos += len;
        continue;
      }
    }
    out.append(utf8.substr(pos, len));
    pos += len;
  }
  return out;
}

namespace {

// Length of the well-formed UTF-8 sequence that `text` starts with; 0 when it
// starts with none (a stray byte, a sequence cut short, an overlong form, a
// surrogate, a code point past U+10FFFF).
std::size_t well_formed_length(std::string_view text) {
  // `text` must not be empty.
  const auto lead = static_cast<unsigned char>(text[0]);
  const std::size_t length = sequence_length(lead);
  if (length == 1) return lead < 0x80 ? 1 : 0;
  // Leads 0xC0 and 0xC1 could only begin overlong forms, and those above 0xF4 only code points
  // past U+10FFFF.
  if (text.size() < length || lead < 0xC2 || lead > 0xF4) return 0;
  for (std::size_t i = 1; i < length; ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0;
  // The second byte's range is narrower after these leads.
  const auto second = static_cast<unsigned char>(text[1]);
  // In order, the limits shut out overlong three-byte forms, surrogates, overlong four-byte forms
  // and code points past U+10FFFF.
  if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) || (lead == 0xF0 && second < 0x90) ||
      (lead == 0xF4 && second > 0x8F))
    return 0;
  return length;
}

}  // namespace

std::string escaped_bytes(std::string_view bytes) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string shown;
  for (std::size_t pos = 0; pos < bytes.size();) {
    if (const std::size_t length = well_formed_length(bytes.substr(pos)); length > 0) {
      shown.append(bytes.substr(pos, length));
      pos += length;
      continue;
    }
    // One byte is escaped at a time, so a well-formed character right after a bad byte is still
    // shown as it is.
    const auto byte = static_cast<unsigned char>(bytes[pos++]);
    shown += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF]};
  }
  return shown;
}

bool is_ascii(std::string_view text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

}  // namespace amp
