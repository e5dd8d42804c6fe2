// unmarked_texts <source folder> <names list>
//
// Lists every string literal holding Chinese that is not the argument of a
// translation marker, so that no text reaches the screen untranslated. A
// literal counts as marked when the innermost call around it is one of the
// markers lupdate reads (tr, qui, ui_text, AMP_TEXT, QT_TR_NOOP, ...). Names
// are never shown and need no marker: an object's name (setObjectName, ...),
// and the names the list gives, a quoted text a line or a file or folder
// (ending in "/") that declares names (all its Chinese texts); "#" starts a
// comment. A name is accepted wherever it appears. Exits 1 when it finds an
// unmarked text that is no name, or a listed path that is missing.

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The markers lupdate reads.
constexpr std::array<std::string_view, 8> kMarkers{
    "tr", "qui", "ui_text", "AMP_TEXT", "QT_TR_NOOP", "QT_TRANSLATE_NOOP", "translate", "qsTr"};
// Calls that name an object (and the windows made with their object's name):
// their texts are names, never shown.
constexpr std::array<std::string_view, 5> kNamings{"setObjectName", "findChild", "findChildren",
                                                   "InstrumentWindow", "CanvasView"};
// Calls that only convert a literal: it stays as marked as the call around them.
constexpr std::array<std::string_view, 4> kConversions{"QStringLiteral", "fromUtf8", "QString", "qstr"};

// True for a CJK ideograph (the blocks the program's Chinese uses).
bool holds_chinese(std::string_view utf8) {
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if ((lead & 0xF0) != 0xE0 || i + 2 >= utf8.size()) continue;
    const unsigned code = ((lead & 0x0Fu) << 12) | ((static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu) << 6) |
                          (static_cast<unsigned char>(utf8[i + 2]) & 0x3Fu);
    if ((code >= 0x3400 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF)) return true;
  }
  return false;
}

// Where a literal stands: in no marker, in a marker, or naming an object.
enum class Place { Plain, Marked, Naming };

struct Literal {
  std::string text;
  int line = 0;
  Place place = Place::Plain;
};

template <std::size_t N>
bool one_of(const std::array<std::string_view, N>& words, std::string_view word) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

bool identifier_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The string literals of C++ source `code`, each placed by the innermost call
// around it. Comments, character literals and raw strings are read as the
// compiler reads them.
std::vector<Literal> literals_of(const std::string& code) {
  std::vector<Literal> found;
  std::vector<Place> calls;  // for each open "(": what the call makes of its literals
  auto place = [&calls] { return calls.empty() ? Place::Plain : calls.back(); };
  std::string last_word;
  int line = 1;
  std::size_t i = 0;
  auto count_lines = [&](std::size_t from, std::size_t to) {
    line += static_cast<int>(
        std::count(code.begin() + static_cast<long>(from), code.begin() + static_cast<long>(to), '\n'));
  };
  while (i < code.size()) {
    const char c = code[i];
    if (code.compare(i, 2, "//") == 0) {
      i = code.find('\n', i);
      if (i == std::string::npos) break;
    } else if (code.compare(i, 2, "/*") == 0) {
      const std::size_t end = std::min(code.find("*/", i + 2), code.size() - 2) + 2;
      count_lines(i, end);
      i = end;
    } else if (code.compare(i, 2, "R\"") == 0 && (i == 0 || !identifier_char(code[i - 1]))) {
      const std::size_t open = code.find('(', i);
      const std::string close = ")" + code.substr(i + 2, open - i - 2) + "\"";
      const std::size_t end = code.find(close, open);
      found.push_back({code.substr(open + 1, end - open - 1), line, place()});
      count_lines(i, end);
      i = end + close.size();
      last_word.clear();
    } else if (c == '"' || c == '\'') {
      std::size_t end = i + 1;
      while (end < code.size() && code[end] != c) end += code[end] == '\\' ? 2 : 1;
      if (c == '"') found.push_back({code.substr(i + 1, end - i - 1), line, place()});
      i = end + 1;
      last_word.clear();
    } else if (identifier_char(c)) {
      std::size_t end = i;
      while (end < code.size() && identifier_char(code[end])) ++end;
      last_word = code.substr(i, end - i);
      i = end;
    } else if (c == '<' && one_of(kNamings, last_word)) {
      i = code.find('>', i) + 1;  // findChild<QWidget*>(...): the template argument
    } else {
      if (c == '(') {
        calls.push_back(one_of(kMarkers, last_word)       ? Place::Marked
                        : one_of(kNamings, last_word)     ? Place::Naming
                        : one_of(kConversions, last_word) ? place()
                                                          : Place::Plain);
      } else if (c == ')' && !calls.empty()) {
        calls.pop_back();
      }
      if (c == '\n') ++line;
      if (!std::isspace(static_cast<unsigned char>(c))) last_word.clear();
      ++i;
    }
  }
  return found;
}

// The entries of the names list `file`: one a line, "#" starts a comment.
std::vector<std::string> read_list(const fs::path& file) {
  std::vector<std::string> paths;
  std::ifstream in(file);
  for (std::string row; std::getline(in, row);) {
    row = row.substr(0, row.find('#'));
    while (!row.empty() && std::isspace(static_cast<unsigned char>(row.back()))) row.pop_back();
    if (!row.empty()) paths.push_back(row);
  }
  return paths;
}

// The literals of `file` that hold Chinese.
std::vector<Literal> chinese_literals(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream code;
  code << in.rdbuf();
  std::vector<Literal> chinese;
  for (auto& literal : literals_of(code.str())) {
    if (holds_chinese(literal.text)) chinese.push_back(std::move(literal));
  }
  return chinese;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: unmarked_texts <source folder> <names list>\n";
    return 2;
  }
  const fs::path root = argv[1];
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const auto ext = entry.path().extension();
    if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h")) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  auto relative = [&root](const fs::path& file) { return fs::relative(file, root).generic_string(); };

  // The names, accepted unmarked wherever they appear: the listed words, every
  // text of the listed files and folders (those that declare names) and every
  // object's name.
  int faults = 0;
  std::set<std::string> names;
  std::vector<std::string> name_files;
  for (const auto& entry : read_list(argv[2])) {
    if (entry.size() > 1 && entry.front() == '"' && entry.back() == '"') {
      names.insert(entry.substr(1, entry.size() - 2));
      continue;
    }
    const auto before = name_files.size();
    for (const auto& file : files) {
      const std::string path = relative(file);
      if (path == entry || (entry.back() == '/' && path.starts_with(entry))) name_files.push_back(path);
    }
    if (name_files.size() == before) {
      std::cout << "listed path missing: " << entry << '\n';
      ++faults;
    }
  }
  std::vector<std::pair<std::string, std::vector<Literal>>> literals;
  for (const auto& file : files) {
    const std::string path = relative(file);
    const bool declares = std::find(name_files.begin(), name_files.end(), path) != name_files.end();
    auto found = chinese_literals(file);
    for (const auto& literal : found)
      if (declares || literal.place == Place::Naming) names.insert(literal.text);
    if (!declares) literals.emplace_back(path, std::move(found));
  }

  for (const auto& [path, found] : literals) {
    for (const auto& literal : found) {
      if (literal.place != Place::Plain || names.count(literal.text) > 0) continue;
      std::cout << path << ':' << literal.line << ": unmarked text \"" << literal.text << "\"\n";
      ++faults;
    }
  }
  return faults == 0 ? 0 : 1;
}
