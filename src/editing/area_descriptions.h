#pragma once
// What a screen reader is told of each item of the experiment area: its
// role, its name ("电灯1"), its state in words ("亮", "闭合"), a meter's
// reading as the hint box gives it, and what its terminals are wired to
// ("左接线柱接电源1正极，右接线柱接开关1右接线柱").

#include <QAccessible>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "view/area_items.h"

namespace amp {

struct ItemDescription {
  QAccessible::Role role = QAccessible::Graphic;
  std::string name;
  std::string title;  // what the user knows it by: "L1", a wire's ends "电源正极—S1左接线柱"
  std::string state;  // "" for a part whose state nobody sees
  std::string value;  // a meter's reading, else ""
  std::string description;
  bool checked = false;  // a closed switch
  bool operator==(const ItemDescription&) const = default;
};

// The experiment's parts by name and its wires by the terminals at their
// ends, so that describing every item costs the board once, not once an
// item. It reads the state, which must outlive it unchanged.
class BoardLinks {
 public:
  explicit BoardLinks(const AppState& state);
  // The first part named `name`; nullptr when none is.
  const ComponentRecord* part_named(std::string_view name) const;
  // The far ends of the wires at `terminal`, in the order of the wires (a
  // wire with both ends there twice, its end B first).
  const std::vector<std::string_view>& far_ends(std::string_view terminal) const;

 private:
  std::unordered_map<std::string_view, const ComponentRecord*> parts_;
  std::unordered_map<std::string_view, std::vector<std::string_view>> ends_;
};

ItemDescription describe_area_item(const AppState& state, const BoardLinks& links, const AreaItem& item);
// One item alone.
ItemDescription describe_area_item(const AppState& state, const AreaItem& item);

// What a part or a symbol of the hand drawing is called: its title and kind
// ("R1", "电阻"), one word where they are the same (a battery's "电源");
// and what the reader is told of a symbol, those words in its name ("R1，电阻").
std::vector<std::string> symbol_words(const ComponentRecord& symbol);
ItemDescription describe_symbol(const ComponentRecord& symbol);

// The terminal's words and what the wires at the terminal text `terminal`
// lead to: "左接线柱接开关1右接线柱"; "" when no wire is at it.
std::string terminal_connection(const BoardLinks& links, std::string_view terminal, const std::string& words);

// The kind as the reader names it, without a serial: "电流表", "双量程电压表".
std::string reader_kind_words(Kind kind);

// What a part is set to, with its unit: a source's voltage ("6伏"), a
// resistance ("10欧"), a rheostat's resistance in the circuit and its
// slider's position ("接入电路25欧，触点位置50%"); "" for a part set to nothing
// the pupil hears, or whose resistance the lesson hides.
std::string part_quantity_words(const BoardLinks& links, const ComponentRecord& part);

// A part's state in words ("亮", "闭合"); "" for a part whose state nobody sees.
std::string part_state_words(const ComponentRecord& part);

}  // namespace amp
