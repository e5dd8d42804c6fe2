#include "editing/scene_summary.h"

#include <algorithm>
#include <vector>

#include "editing/area_descriptions.h"
#include "model/shown_names.h"
#include "model/ui_text.h"
#include "view/area_items.h"
#include "view/experiment_renderer.h"

namespace amp {

std::string scene_summary(const AppState& state) {
  const std::vector<AreaItem> items = items_in_reading_order(state);
  // The wires Tab goes through: a multimeter's probes touch through leads that are no wires to the pupil.
  const auto wires =
      std::ranges::count_if(items, [](const AreaItem& item) { return item.kind == AreaItemKind::Wire; });
  std::vector<std::string> said{
      //: How many parts (%1) and wires (%2) the experiment holds.
      with_args(ui_text("Summary", "%1个元件，%2根导线"),
                {std::to_string(state.experiment_components.size()), std::to_string(wires)})};
  const BoardLinks links(state);
  for (const AreaItem& item : items) {
    if (item.kind != AreaItemKind::Part) continue;
    const ComponentRecord& part = state.experiment_components.at(item.index);
    const std::string name = shown_part_title(part);
    const std::string quantity = part_quantity_words(links, part), words = part_state_words(part);
    if (!quantity.empty()) {
      // What it is set to, then its state: "R1 10欧，已损坏".
      std::vector<std::string> told{quantity};
      if (!words.empty()) told.push_back(words);
      //: Between what the summary tells of one part.
      said.push_back(
          with_args(ui_text("Summary", "%1 %2"), {name, joined_texts(told, ui_text("Summary", "，"))}));
    } else if (!words.empty()) {
      //: A part (%1) and its state (%2): "L1亮".
      said.push_back(with_args(ui_text("Summary", "%1%2"), {name, words}));
    }
    //: A part (%1) and what it is set to or a meter's reading (%2): "E1 6伏".
    if (const std::string reading = reading_sentence(state, part).value_or(""); !reading.empty())
      said.push_back(with_args(ui_text("Summary", "%1 %2"), {name, reading}));
  }
  //: Between the parts of the summary.
  const std::string parts = joined_texts(said, ui_text("Summary", "；"));
  // What the circuit does, as the hint box says it, unless the hints are hidden from the pupils.
  if (!state.experiment_wires.empty() && !state.hints_hidden && state.circuit_message != CircuitMessage::None)
    //: The summary's parts (%1), then what the circuit does (%2), a sentence of its own.
    return with_args(ui_text("Summary", "%1。%2"),
                     {parts, ui_text("Hint", circuit_message_text(state.circuit_message))});
  return parts + ui_text("Summary", "。");
}

void tell_scene_summary(AppContext& context) {
  if (AreaReader* reader = context.widgets.area_reader; reader != nullptr && reader->listening()) {
    reader->lead_next_confirmation(scene_summary(context.state));
    return;
  }
  context.services.message_box(scene_summary(context.state), MessageTitle::Summary, MessageButtons::Ok,
                               MessageIcon::Information);
}

}  // namespace amp
