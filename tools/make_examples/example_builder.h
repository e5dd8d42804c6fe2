#pragma once
// Builds one example experiment with the program's own record code: parts
// made by the component factory as placing makes them, wires fastened at the
// terminals' anchors, the multimeter's probes put on terminals, and notes
// measured in their font as the annotation box measures them.

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "editing/terminal_hit_test.h"
#include "model/global_state.h"
#include "model/random_source.h"
#include "model/ui_languages.h"

namespace amp::examples {

// A note's text in each language of the user interface, in the order of
// kUiLanguages: the notes are the user's data, written in each language.
using Written = std::array<std::string_view, std::size(kUiLanguages)>;

// One terminal: a part (its 1-based index), the mark, and for a dual-range
// meter's "∧" the post it takes.
struct End {
  std::size_t part = 0;
  std::string_view mark;
  int post = kPostNone;
};

class ExampleBuilder {
 public:
  // An experiment whose notes are in language `language` (a row of kUiLanguages).
  explicit ExampleBuilder(std::size_t language);

  // A new part of the kind with its picture's top-left corner at (x, y).
  std::size_t place(std::string_view type_key, int x, int y);
  ComponentRecord& part(std::size_t index) { return state_.experiment_components.at(index); }

  // A wire from one terminal to another, straight from point to point
  // through the corners given.
  void wire(End a, End b, std::initializer_list<Point> corners = {});
  // Where a wire fastens to the terminal (a meter's post is taken by it).
  Point anchor(End end);
  // Puts the multimeter's probe (1 red, 2 black) on a terminal.
  void probe(int probe, End target);
  // A note with its top-left corner at (x, y), its text followed by
  // `ending`, both in the builder's language; lines end with "\r\n".
  void note(int x, int y, const Written& text, const Written& ending = {});

  const GlobalState& state() const { return state_; }
  // The bytes a save of this experiment writes.
  std::string file_bytes() const;

 private:
  std::size_t language_;
  GlobalState state_;
  // Every build draws the multimeter's zero error from the same sequence.
  class FixedRandom final : public RandomSource {
   public:
    int uniform(int lo, int) override { return lo; }
  } random_;
};

}  // namespace amp::examples
