#pragma once
// The cipher of experiment and hand-drawing files: the circuit text's bytes
// behind a 4-byte length, padded with zeros to whole 8-byte blocks and
// enciphered with DES in ECB mode under a key folded from a key text.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace amp {

using DesKey = std::array<std::uint8_t, 8>;

// The 8-byte key folded from the key text: byte i of the text is XORed into
// key byte i mod 8 (a short text leaves the rest zero).
DesKey fold_key(std::string_view key_text);

// The key schedule reads each key byte least significant bit first, so the
// standard DES key is every folded byte with its bits reversed.
DesKey bit_reversed(const DesKey& key);

// Standard DES in ECB mode over whole 8-byte blocks (a shorter tail is left
// as it is); `key` is used as standard DES reads it.
std::string des_ecb(std::string_view data, const DesKey& key, bool encipher);

// The file bytes of `plain` (empty for an empty input).
std::string encrypt_data(std::string_view plain, std::string_view key_text);

// The bytes held by a file, or the empty text when the file is no whole
// number of blocks or its length field does not fit the file.
std::string decrypt_data(std::string_view file, std::string_view key_text);

}  // namespace amp
