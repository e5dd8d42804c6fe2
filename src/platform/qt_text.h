#pragma once
// The program's UTF-8 texts as Qt strings.

#include <QString>
#include <string_view>

namespace amp {

inline QString qstr(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}  // namespace amp
