#pragma once
// The help document that the help commands write into the user's cache folder and open.

#include <string_view>

namespace amp {

inline constexpr std::string_view kHelpDocumentName = "Ampelune使用帮助.html";

// The whole HTML page, UTF-8.
std::string_view help_document_html();

}  // namespace amp
