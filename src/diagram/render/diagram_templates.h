#pragma once
// The drawing templates of the operator codes, as rows of template text
// (template_language.h) parsed once at first use.

#include <string>
#include <string_view>
#include <vector>

#include "diagram/render/template_language.h"

namespace amp {

struct TemplateRow {
  std::string code;  // the operator code
  std::string text;  // the template
  // How its drawings relate; Mirrored: the text gives only the "∧" half
  // and tests "up" where it needs to.
  TemplateHalves halves = TemplateHalves::Written;
};

// Every template row, in table order.
const std::vector<TemplateRow>& diagram_template_rows();

// The parsed template of a code, or nullptr when the code has none yet. A
// row that does not parse stops the program at its first use: that is a
// fault of the table, never a blank drawing.
const TemplateProgram* diagram_template(std::string_view code, TemplateHalves* halves = nullptr);

}  // namespace amp
