#pragma once
// Circuit files damaged on purpose, made from sound ones.

#include <string>
#include <string_view>

#include "model/circuit_file.h"
#include "model/file_cipher.h"
#include "model/text.h"

namespace amp::test_support {

// The file `bytes` (enciphered under the default key) with `gbk` put in
// after the end of its first record.
inline std::string inserted_after_first_record(const std::string& bytes, std::string_view gbk) {
  const std::string text = circuit_text_of_file(bytes, kDefaultFileKey)->text;
  const std::size_t first_end = text.find("‖") + std::string_view("‖").size();
  return encrypt_data(utf8_to_gbk_lossy(text.substr(0, first_end)) + std::string(gbk) +
                          utf8_to_gbk_lossy(text.substr(first_end)),
                      kDefaultFileKey);
}

}  // namespace amp::test_support
