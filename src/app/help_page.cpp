/*
 * Fills the key table of a language's help page: one table row is built for each key help row, its
 * two cells escaped for HTML, and the rows take the place of the mark in the page.
 */
#include "app/help_page.h"

#include "assets/help_document.h"
#include "drawboard/board_keys.h"
#include "editing/key_help.h"
#include "model/ui_text.h"

namespace amp {
namespace {

// Reads the source once and appends to a separate string, so the ampersand of an entity just
// written is not escaped again.
std::string escaped(const std::string& text) {
  std::string html;
  for (const char c : text) {
    switch (c) {
      case '&':
        html += "&amp;";
        break;
      case '<':
        html += "&lt;";
        break;
      case '>':
        html += "&gt;";
        break;
      default:
        html += c;
    }
  }
  return html;
}

}  // namespace

std::string help_page(const UiLanguage& language) {
  std::string page(help_document(language).html);
  std::string rows;
  for (const KeyHelpRow& row : key_help_rows(board_key_help()))
    rows += "<tr><td>" + escaped(shown_keys(row)) + "</td><td>" + escaped(ui_text("AreaKeys", row.what)) +
            "</td></tr>\n";
  const std::size_t mark = page.find(kKeyRowsMark);
  if (mark != std::string::npos) page.replace(mark, std::string_view(kKeyRowsMark).size(), rows);
  return page;
}

}  // namespace amp
