/*
 * Lets the user pick both ends of a wire from lists and has the wire tool lay it. Control passes a
 * chain of early exits: the lesson's lock, the focused item, the two lists of terminals and the
 * dialog's answer. Only when they have all been passed does the circuit get its wire, through
 * lay_wire. The dialog sees just the titles, so its rows must be read back against the very lists
 * it was built from.
 */
#include "editing/wire_chooser.h"

#include <QCoreApplication>

#include "editing/area_descriptions.h"
#include "editing/dialog_control_names.h"
#include "editing/lesson_guard.h"
#include "model/ui_text.h"
#include "platform/ui_language.h"
#include "view/area_items.h"

namespace amp {

namespace {

// The macro only marks the literals for the translation tools, so the table can be a constant;
// what it holds is still the source texts.
constexpr ChoiceDialogTexts kWireTexts{
    control_names::kWireChooser,
    "WireChooser",
    QT_TRANSLATE_NOOP("WireChooser", "连线"),
    control_names::kWireFromList,
    QT_TRANSLATE_NOOP("WireChooser", "从本元件的接线柱"),
    QT_TRANSLATE_NOOP("WireChooser", "从本元件的接线柱(&F)："),
    control_names::kWireToList,
    QT_TRANSLATE_NOOP("WireChooser", "连到"),
    QT_TRANSLATE_NOOP("WireChooser", "连到(&T)：（输入元件标签可查找，如 L1）"),
    QT_TRANSLATE_NOOP("WireChooser", "连线"),
    QT_TRANSLATE_NOOP("WireChooser", "取消"),
};

// Why W lays no wire from the part: it has no terminals, or no other part has.
const char* why_no_wire(const AppState& state, std::size_t part, const WireChoices& choices) {
  // Expects at least one list to be empty: a part that has terminals of its own can then only lack
  // a partner.
  if (!choices.own.empty()) return QT_TRANSLATE_NOOP("WireChooser", "实验区里没有别的接线柱可以连到%1。");
  if (static_cast<int>(part) == state.multimeter_index)
    return QT_TRANSLATE_NOOP("WireChooser", "%1没有接线柱：按P把表笔接到接线柱上。");
  return QT_TRANSLATE_NOOP("WireChooser", "%1没有接线柱，不能连线。");
}

}  // namespace

WireChooser::WireChooser(const WireChoices& choices, QWidget* parent)
    : ChoiceDialog(kWireTexts, choice_titles(choices.own), choice_titles(choices.others), parent) {}

void open_wire_chooser(AppContext& context, QWidget* parent) {
  // Refused where the lock refuses it, before any list is chosen from: the
  // refusal is said at once, not after a wiring that comes to nothing.
  if (!lesson_allows(context, LessonChange::Wire)) return;
  const AreaItem item = focused_item(context.state);
  if (item.kind != AreaItemKind::Part) {
    context.services.message_box(
        qui("WireChooser", "请先在实验区用 Tab 键把焦点移到一个元件上，再连线。").toStdString(),
        MessageTitle::Hint, MessageButtons::Ok, MessageIcon::None);
    return;
  }
  const WireChoices choices = wirable_choices(context.state, item.index);
  if (choices.own.empty() || choices.others.empty()) {
    context.services.message_box(
        with_args(ui_text("WireChooser", why_no_wire(context.state, item.index, choices)),
                  {describe_area_item(context.state, item).title}),
        MessageTitle::Hint, MessageButtons::Ok, MessageIcon::None);
    return;
  }
  // The titles keep the order of the choices, so row 2 of the right list is choices.others[2]; the
  // lists must stay unchanged while the dialog runs.
  WireChooser chooser(choices, parent);
  // A row below 0 has to stop here, since the casts below would turn it into a huge index.
  if (chooser.exec() != QDialog::Accepted || chooser.from_row() < 0 || chooser.to_row() < 0) return;
  lay_wire(context, choices.own[static_cast<std::size_t>(chooser.from_row())],
           choices.others[static_cast<std::size_t>(chooser.to_row())]);
}

}  // namespace amp
