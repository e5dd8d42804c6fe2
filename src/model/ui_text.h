#pragma once
// Texts the user reads, in the language of the user interface. The Chinese
// texts written in the code are the source texts: with no lookup installed
// (tests, and the program in Chinese) a text is itself. The Qt layer installs
// a lookup into its translations (Qt Linguist's .qm files).
//
// lupdate reads both markers: AMP_TEXT keeps a text in a table where it is
// written, to be looked up with its context where it is shown, and ui_text
// looks a written text up at once.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// A source text kept for display: it stands for itself here.
#define AMP_TEXT(context, text) text

namespace amp {

// Gives the text of `source` (a source text of `context`) in the chosen language.
using TextLookup = std::string (*)(const char* context, const char* source);
void set_text_lookup(TextLookup lookup);

// `source` in the chosen language; itself when no lookup is installed.
std::string ui_text(const char* context, const char* source);
// A table's text (written with AMP_TEXT) in the chosen language.
std::string ui_text(const char* context, std::string_view source);

// `items` one after another with `gap` (a text already in the chosen
// language) between each two.
std::string joined_texts(const std::vector<std::string>& items, std::string_view gap);

// `first` and `second` as two sentences: `stop` (the full stop of the chosen
// language, with the space that follows it there) between them, without its
// full stop where `first` already ends a sentence.
std::string sentences_joined(std::string_view first, std::string_view stop, std::string_view second);

// `text` as a clause of a longer sentence: without the mark that ends it ("。", "!").
std::string without_sentence_end(std::string_view text);

// `text` as it begins a sentence: a first Latin letter in capitals.
std::string sentence_start(std::string text);

// `pattern` with %1, %2, ... replaced by `args` in turn: a sentence a
// translator may reorder, the values in their places.
std::string with_args(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace amp
