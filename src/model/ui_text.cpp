/*
 * Looks texts up for display and builds sentences out of them. Both ui_text overloads go through
 * one shared pointer, installed_lookup, so a text asked for before it is set comes back in its
 * source form. The other functions work on their arguments alone, byte by byte in UTF-8.
 */
#include "model/ui_text.h"

#include <algorithm>

namespace amp {
namespace {

TextLookup installed_lookup = nullptr;

// The marks that end a sentence in the languages the program speaks.
constexpr std::string_view kSentenceEnds[] = {"。", "！", "？", ".", "!", "?"};

bool ends_sentence(std::string_view text) {
  for (const std::string_view end : kSentenceEnds)
    if (text.ends_with(end)) return true;
  return false;
}

}  // namespace

void set_text_lookup(TextLookup lookup) { installed_lookup = lookup; }

std::string ui_text(const char* context, const char* source) {
  return installed_lookup != nullptr ? installed_lookup(context, source) : std::string(source);
}

std::string ui_text(const char* context, std::string_view source) {
  // The copy supplies the terminating null that the lookup's C string needs and a string_view need
  // not have.
  return ui_text(context, std::string(source).c_str());
}

std::string joined_texts(const std::vector<std::string>& items, std::string_view gap) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) (text += i == 0 ? std::string_view() : gap) += items[i];
  return text;
}

std::string sentences_joined(std::string_view first, std::string_view stop, std::string_view second) {
  std::string text(first);
  // With a stop of ". ", "Done!" gains only the space; with "。" find gives npos, which min turns
  // into an empty tail.
  if (ends_sentence(first))
    text += stop.substr(std::min(stop.find(' '), stop.size()));  // the space after the stop alone
  else
    text += stop;
  return text += second;
}

std::string without_sentence_end(std::string_view text) {
  for (const std::string_view end : kSentenceEnds)
    if (text.ends_with(end)) return std::string(text.substr(0, text.size() - end.size()));
  return std::string(text);
}

std::string sentence_start(std::string text) {
  // The bytes of a multi-byte UTF-8 character lie outside a to z, so a Chinese opening stays as it
  // is.
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = char(text[0] - 'a' + 'A');
  return text;
}

std::string with_args(std::string_view pattern, std::initializer_list<std::string_view> args) {
  std::string text;
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    const char next = at + 1 < pattern.size() ? pattern[at + 1] : '\0';
    const std::size_t number = std::size_t(next - '0');
    // With two args "%3" stays as written, and "%12" gives the first one followed by "2". Values
    // go to text, never back into pattern, so a "%1" inside a value is not replaced.
    if (pattern[at] == '%' && next >= '1' && next <= '9' && number <= args.size()) {
      text += *(args.begin() + (number - 1));
      ++at;
    } else {
      text += pattern[at];
    }
  }
  return text;
}

}  // namespace amp
