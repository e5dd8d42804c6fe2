/*
 * Runs the modal probe dialog for the focused multimeter and turns the two chosen rows into one
 * probe placement.
 */
#include "editing/probe_chooser.h"

#include <QCoreApplication>

#include "editing/choice_dialog.h"
#include "editing/dialog_control_names.h"
#include "editing/probe_choices.h"
#include "view/area_items.h"

namespace amp {

namespace {

constexpr ChoiceDialogTexts kProbeTexts{
    control_names::kProbeChooser,
    "ProbeChooser",
    QT_TRANSLATE_NOOP("ProbeChooser", "表笔"),
    control_names::kProbeList,
    QT_TRANSLATE_NOOP("ProbeChooser", "表笔"),
    QT_TRANSLATE_NOOP("ProbeChooser", "表笔(&P)："),
    control_names::kProbePlaceList,
    QT_TRANSLATE_NOOP("ProbeChooser", "放到"),
    QT_TRANSLATE_NOOP("ProbeChooser", "放到(&T)：（输入元件标签可查找，如 L1）"),
    QT_TRANSLATE_NOOP("ProbeChooser", "放下表笔"),
    QT_TRANSLATE_NOOP("ProbeChooser", "取消"),
};

}  // namespace

bool open_probe_chooser(AppContext& context, QWidget* parent) {
  // The index is compared only after the kind, since only a part's index can be matched with
  // multimeter_index.
  const AreaItem item = focused_item(context.state);
  if (item.kind != AreaItemKind::Part || static_cast<int>(item.index) != context.state.multimeter_index)
    return false;
  const ProbeChoices choices = probe_choices(context.state);
  ChoiceDialog chooser(kProbeTexts, choices.probes, choice_titles(choices.places), parent);
  // Cancelling, or accepting with no row chosen in either list, places nothing but still returns
  // true, because the chooser did open.
  if (chooser.exec() != QDialog::Accepted || chooser.from_row() < 0 || chooser.to_row() < 0) return true;
  // Rows count from 0 and probes from 1, so row 0 is probe 1, the red one.
  place_probe(context, chooser.from_row() + 1, choices.places[static_cast<std::size_t>(chooser.to_row())]);
  return true;
}

}  // namespace amp
