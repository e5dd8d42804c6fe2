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

}  // namespace

std::string shown_part_name(std::string_view name, Kind kind) {
  if (kind == Kind::None) return std::string(name);
  const std::string_view serial = given_serial(name, kind);
  if (serial.empty()) return std::string(name);
  return with_args(ui_text("Kind", kKindNames[kind_index(kind)].numbered), {serial});
}

std::string shown_part_label(const ComponentRecord& part) {
  if (part.label == kPowerSourceLabel && part.kind == Kind::PowerSource)
    return ui_text("Kind", kPowerSourceLabel);
  if (part.label == part.name) return shown_part_name(part.name, part.kind);
  return part.label;
}

std::string shown_part_title(const ComponentRecord& part) {
  return part.label.empty() ? shown_part_name(part.name, part.kind) : shown_part_label(part);
}

bool title_names_kind(const ComponentRecord& part) {
  if (part.kind == Kind::PowerSource && part.label == kPowerSourceLabel) return true;
  const bool by_name = part.label.empty() || part.label == part.name;
  return by_name && !given_serial(part.name, part.kind).empty();
}

std::string shown_label_and_name(const ComponentRecord& part) {
  const std::string name = shown_part_name(part.name, part.kind);
  if (part.label.empty() || part.label == part.name) return name;
  //: A part's label and, in brackets, its name.
  return with_args(ui_text("Kind", "%1（%2）"), {shown_part_label(part), name});
}

}  // namespace amp
