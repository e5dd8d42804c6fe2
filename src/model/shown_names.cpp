#include "model/shown_names.h"

#include <algorithm>

namespace amp {
namespace {

// The serial of a name the program gave a part of `kind`: the digits after its
// kind's prefix; empty for any other name.
std::string_view given_serial(std::string_view name, Kind kind) {
  const std::string_view prefix = kTypeKeys[kind_index(kind)].name_prefix;
  if (!name.starts_with(prefix) || name.size() == prefix.size()) return {};
  const std::string_view serial = name.substr(prefix.size());
  return std::ranges::all_of(serial, [](char c) { return c >= '0' && c <= '9'; }) ? serial
                                                                                  : std::string_view();
}

// Whether the part's label is none or its name: the name stands for it.
bool label_is_name(const ComponentRecord& part) { return part.label.empty() || part.label == part.name; }

// What makes the text the user knows a part by: its kind's fixed label, its
// name (as shown), or the label as typed.
enum class TitleFrom { FixedLabel, Name, Label };
TitleFrom title_from(const ComponentRecord& part) {
  if (part.kind == Kind::PowerSource && part.label == kPowerSourceLabel) return TitleFrom::FixedLabel;
  return label_is_name(part) ? TitleFrom::Name : TitleFrom::Label;
}

}  // namespace

std::string shown_part_name(std::string_view name, Kind kind) {
  if (kind == Kind::None) return std::string(name);
  const std::string_view serial = given_serial(name, kind);
  if (serial.empty()) return std::string(name);
  return with_args(ui_text("Kind", kKindNames[kind_index(kind)].numbered), {serial});
}

std::string shown_part_label(const ComponentRecord& part) {
  return part.label.empty() ? std::string() : shown_part_title(part);
}

std::string shown_part_title(const ComponentRecord& part) {
  switch (title_from(part)) {
    case TitleFrom::FixedLabel:
      return ui_text("Kind", kPowerSourceLabel);
    case TitleFrom::Name:
      return shown_part_name(part.name, part.kind);
    case TitleFrom::Label:
      break;
  }
  return part.label;
}

bool title_names_kind(const ComponentRecord& part) {
  switch (title_from(part)) {
    case TitleFrom::FixedLabel:
      return true;
    case TitleFrom::Name:
      return !given_serial(part.name, part.kind).empty();
    case TitleFrom::Label:
      break;
  }
  return false;
}

std::string shown_label_and_name(const ComponentRecord& part) {
  const std::string name = shown_part_name(part.name, part.kind);
  if (label_is_name(part)) return name;
  //: A part's label and, in brackets, its name.
  return with_args(ui_text("Kind", "%1（%2）"), {shown_part_label(part), name});
}

}  // namespace amp
