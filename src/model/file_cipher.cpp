#include "model/file_cipher.h"

#include <nettle/des.h>

#include <cstdint>

namespace amp {
namespace {

constexpr std::size_t kBlock = DES_BLOCK_SIZE;
constexpr std::size_t kLengthField = 4;

std::uint8_t reverse_bits(std::uint8_t b) {
  std::uint8_t out = 0;
  for (int bit = 0; bit < 8; ++bit)
    if (b & (1u << bit)) out = static_cast<std::uint8_t>(out | (0x80u >> bit));
  return out;
}

}  // namespace

DesKey fold_key(std::string_view key_text) {
  DesKey key{};
  for (std::size_t i = 0; i < key_text.size(); ++i) key[i % 8] ^= static_cast<std::uint8_t>(key_text[i]);
  return key;
}

DesKey bit_reversed(const DesKey& key) {
  DesKey out{};
  for (std::size_t i = 0; i < key.size(); ++i) out[i] = reverse_bits(key[i]);
  return out;
}

std::string des_ecb(std::string_view data, const DesKey& key, bool encipher) {
  des_ctx ctx;
  // Weak keys are reported but still scheduled; every key text must work.
  des_set_key(&ctx, key.data());
  std::string out(data);
  auto* bytes = reinterpret_cast<std::uint8_t*>(out.data());
  const std::size_t whole = out.size() - out.size() % kBlock;
  if (encipher) {
    des_encrypt(&ctx, whole, bytes, bytes);
  } else {
    des_decrypt(&ctx, whole, bytes, bytes);
  }
  return out;
}

std::string encrypt_data(std::string_view plain, std::string_view key_text) {
  if (plain.empty()) return {};
  const std::size_t n = plain.size();
  // Length field, text, then zeros up to the next whole block.
  std::string buffer((n + kLengthField + kBlock - 1) / kBlock * kBlock, '\0');
  for (std::size_t i = 0; i < kLengthField; ++i)
    buffer[i] = static_cast<char>((static_cast<std::uint64_t>(n) >> (8 * i)) & 0xFF);
  buffer.replace(kLengthField, n, plain);
  return des_ecb(buffer, bit_reversed(fold_key(key_text)), true);
}

std::string decrypt_data(std::string_view file, std::string_view key_text) {
  const std::size_t size = file.size();
  if (size == 0 || size % kBlock != 0) return {};
  const std::string plain = des_ecb(file, bit_reversed(fold_key(key_text)), false);
  std::uint32_t field = 0;
  for (std::size_t i = 0; i < kLengthField; ++i)
    field |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(plain[i])) << (8 * i);
  // The field is a signed 32-bit length; the test runs in 64 bits so that no
  // length near 2^31 can overflow it.
  const std::int64_t n = static_cast<std::int32_t>(field);
  const auto length = static_cast<std::int64_t>(size);
  if (n <= 0 || n > length - 4 || length >= n + 12) return {};
  return plain.substr(kLengthField, static_cast<std::size_t>(n));
}

}  // namespace amp
