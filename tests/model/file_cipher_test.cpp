#include "model/file_cipher.h"

#include <gtest/gtest.h>

#include <string>

namespace amp {
namespace {

constexpr std::string_view kKey = "vshtczp";

std::string hex(std::string_view bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

std::string unhex(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i + 1 < text.size(); i += 2)
    out.push_back(static_cast<char>(std::stoi(std::string(text.substr(i, 2)), nullptr, 16)));
  return out;
}

// A file whose deciphered buffer is exactly `plain` (length field included).
std::string file_of_buffer(std::string_view plain) {
  return des_ecb(plain, bit_reversed(fold_key(kKey)), true);
}

TEST(FileCipher, StandardDesVectorWithPlainKeyBytes) {
  DesKey key{};
  const std::string key_bytes = unhex("133457799bbcdff1");
  std::copy(key_bytes.begin(), key_bytes.end(), key.begin());
  const std::string cipher = des_ecb(unhex("0123456789abcdef"), key, true);
  EXPECT_EQ(hex(cipher), "85e813540f0ab405");
  EXPECT_EQ(hex(des_ecb(cipher, key, false)), "0123456789abcdef");
}

TEST(FileCipher, KeyFoldAndBitOrder) {
  EXPECT_EQ(fold_key("vshtczp"), (DesKey{'v', 's', 'h', 't', 'c', 'z', 'p', 0}));
  // A 14-byte text XORs its last six bytes into the first six.
  const DesKey folded = fold_key("abcdefghABCDEF");
  const DesKey expected{'a' ^ 'A', 'b' ^ 'B', 'c' ^ 'C', 'd' ^ 'D', 'e' ^ 'E', 'f' ^ 'F', 'g', 'h'};
  EXPECT_EQ(folded, expected);
  EXPECT_EQ(bit_reversed(DesKey{0x01, 0x80, 0xF0, 0x12, 0, 0xFF, 0x55, 0xC3}),
            (DesKey{0x80, 0x01, 0x0F, 0x48, 0, 0xFF, 0xAA, 0xC3}));
}

TEST(FileCipher, KnownFile) {
  EXPECT_EQ(hex(encrypt_data("abcd", kKey)), "c409b5531c4610f1");
  EXPECT_EQ(decrypt_data(unhex("c409b5531c4610f1"), kKey), "abcd");
}

TEST(FileCipher, FileLengthsAreWholeBlocks) {
  struct Case {
    std::size_t text;
    std::size_t file;
  };
  for (const Case c : {Case{0, 0}, Case{1, 8}, Case{4, 8}, Case{5, 16}, Case{12, 16}, Case{13, 24}}) {
    const std::string text(c.text, 'x');
    const std::string file = encrypt_data(text, kKey);
    EXPECT_EQ(file.size(), c.file) << c.text;
    EXPECT_EQ(decrypt_data(file, kKey), text) << c.text;
  }
}

TEST(FileCipher, RoundTripKeepsEveryByteAndUsesNoChaining) {
  std::string text;
  for (int i = 0; i < 300; ++i) text.push_back(static_cast<char>(i * 37));
  EXPECT_EQ(decrypt_data(encrypt_data(text, kKey), kKey), text);
  EXPECT_EQ(encrypt_data(text, kKey), encrypt_data(text, kKey));
  // Plain buffer: length, "abcd" | "abcdabcd" | "abcdabcd": equal plain blocks give equal cipher blocks.
  const std::string file = encrypt_data("abcdabcdabcdabcdabcd", kKey);
  ASSERT_EQ(file.size(), 24u);
  EXPECT_EQ(file.substr(8, 8), file.substr(16, 8));
  // Another key does not open it (except by chance, not with these bytes).
  EXPECT_EQ(decrypt_data(file, "another"), "");
}

TEST(FileCipher, AcceptanceTestOfTheLengthField) {
  const auto buffer = [](unsigned char n0, unsigned char n1, unsigned char n2, unsigned char n3) {
    std::string plain(16, 'z');
    plain[0] = static_cast<char>(n0);
    plain[1] = static_cast<char>(n1);
    plain[2] = static_cast<char>(n2);
    plain[3] = static_cast<char>(n3);
    return file_of_buffer(plain);
  };
  EXPECT_EQ(decrypt_data(buffer(12, 0, 0, 0), kKey), std::string(12, 'z'));
  EXPECT_EQ(decrypt_data(buffer(5, 0, 0, 0), kKey), std::string(5, 'z'));
  EXPECT_EQ(decrypt_data(buffer(3, 0, 0, 0), kKey), "");   // 16 >= 3 + 12
  EXPECT_EQ(decrypt_data(buffer(13, 0, 0, 0), kKey), "");  // 16 - 4 < 13
  EXPECT_EQ(decrypt_data(buffer(0, 0, 0, 0), kKey), "");
  // Negative and near-2^31 lengths are refused without overflow.
  EXPECT_EQ(decrypt_data(buffer(0xFF, 0xFF, 0xFF, 0xFF), kKey), "");
  EXPECT_EQ(decrypt_data(buffer(0xFF, 0xFF, 0xFF, 0x7F), kKey), "");
  EXPECT_EQ(decrypt_data(buffer(0xF8, 0xFF, 0xFF, 0x7F), kKey), "");
}

TEST(FileCipher, FilesThatAreNoWholeBlocksGiveNothing) {
  const std::string file = encrypt_data("abcdefgh", kKey);
  EXPECT_EQ(decrypt_data("", kKey), "");
  EXPECT_EQ(decrypt_data(file.substr(0, 15), kKey), "");
  EXPECT_EQ(decrypt_data(file + "x", kKey), "");
}

TEST(FileCipher, WeakKeysStillEncipher) {
  // The empty key text folds to all zeros, a DES weak key: enciphering twice
  // gives the input back, which shows the schedule was built.
  const std::string block = "12345678";
  const DesKey zero{};
  const std::string once = des_ecb(block, zero, true);
  EXPECT_NE(once, block);
  EXPECT_EQ(des_ecb(once, zero, true), block);
  EXPECT_EQ(decrypt_data(encrypt_data("text", ""), ""), "text");
}

}  // namespace
}  // namespace amp
