/*
 * Renames components and keeps whatever refers to them by name in step: the wire ends, made of a
 * name and a terminal mark, and the names the two meter windows watch. The ideal-prefix functions
 * only work out a new name and leave the rest to rename_component.
 */
#include "editing/component_renaming.h"

#include "model/component_factory.h"
#include "model/terminals.h"
#include "model/text.h"

namespace amp {
namespace {

std::string without_ideal_prefix(std::string_view name) {
  std::string out(name);
  for (std::size_t at = out.find(kIdealPrefix); at != std::string::npos; at = out.find(kIdealPrefix, at))
    out.erase(at, kIdealPrefix.size());
  return out;
}

void rename_end(std::string& end, std::string_view old_name, std::string_view new_name) {
  for (const std::string_view mark : {kMarkUp, kMarkDown}) {
    // The length must fit exactly, or one name could match inside a longer one: renaming "A1" must
    // not touch an end "A12" plus mark, which also starts with "A1" and ends with the mark.
    if (end.size() == old_name.size() + mark.size() && end.starts_with(old_name) && end.ends_with(mark)) {
      end = std::string(new_name) + std::string(mark);
      return;
    }
  }
}

}  // namespace

void rename_wire_ends(OneBased<WireRecord>& wires, std::string_view old_name, std::string_view new_name) {
  for (WireRecord& wire : wires) {
    rename_end(wire.end_a, old_name, new_name);
    rename_end(wire.end_b, old_name, new_name);
  }
}

void rename_component(GlobalState& state, ComponentRecord& c, const std::string& new_name) {
  if (new_name == c.name) return;
  rename_wire_ends(state.experiment_wires, c.name, new_name);
  // Both windows may watch the same meter; neither may be left on a name that
  // is gone (a closed window watches no name).
  if (state.meter_window1_name == c.name) state.meter_window1_name = new_name;
  if (state.meter_window2_name == c.name) state.meter_window2_name = new_name;
  // Comes last, because the steps above look for the old name in c.name.
  set_part_name(c, new_name);
}

void add_ideal_prefix(GlobalState& state, ComponentRecord& meter) {
  if (meter.ideal == Ideal::No) rename_component(state, meter, std::string(kIdealPrefix) + meter.name);
}

void drop_ideal_prefix(GlobalState& state, ComponentRecord& meter) {
  if (meter.ideal != Ideal::No) rename_component(state, meter, without_ideal_prefix(meter.name));
}

void normalise_ideal_prefix(GlobalState& state, ComponentRecord& meter) {
  // Stripping first gives one prefix whether the name held none, one or several. A name that
  // already has just one, in front, comes out equal and rename_component returns at once.
  rename_component(state, meter, std::string(kIdealPrefix) + without_ideal_prefix(meter.name));
}

void set_component_label(ComponentRecord& c, std::string_view entry) {
  c.label = ascii_upper(entry);
  c.label_ascii = is_ascii_text(entry);
}

}  // namespace amp
