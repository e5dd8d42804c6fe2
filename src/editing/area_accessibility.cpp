/*
 * Makes the items drawn on a canvas readable for assistive technology, although they are no
 * widgets of their own. A factory gives a canvas an accessible object whose children are the
 * items, and each child asks the board for its answers through ReadableItems. AreaAccessibility
 * owns the link: area_redrawn compares the items with those last told and sends events for single
 * items, while input_settled compares them with those last confirmed and speaks one sentence about
 * an edit. The two comparisons keep separate records, told_ and confirmed_. Identity keys from
 * key_of tie the interfaces, the records and the notes already read together.
 */
#include "editing/area_accessibility.h"

#include <QAccessibleWidget>
#include <QWidget>
#include <array>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "model/ui_text.h"
#include "platform/accessible_texts.h"
#include "platform/ui_language.h"
#include "view/area_items.h"

namespace amp {

namespace {

// Maps a canvas to its AreaAccessibility. The factory is a plain function without a context of its
// own, so this is how it finds the owner; the constructor adds the entry and the destructor
// removes it.
std::map<QObject*, AreaAccessibility*>& owners() {
  static std::map<QObject*, AreaAccessibility*> canvases;
  return canvases;
}

std::string key_of(const AreaFocus& item) {
  // Built from the identity, not from the position in the list, so an item keeps its key when
  // others come or go. Kind value 1, part "S1" and number 0 give "1:S1:0".
  return std::to_string(static_cast<int>(item.kind)) + ":" + item.part + ":" + std::to_string(item.number);
}

QString text_of(const std::string& text) { return QString::fromStdString(text); }

//: Between the sentences of a confirmation.
constexpr const char* kConfirmationGap = QT_TRANSLATE_NOOP("AreaDescriptions", "；");
//: Between the wires an edit added or took away.
constexpr const char* kWireListGap = QT_TRANSLATE_NOOP("AreaDescriptions", "、");

// What a confirmation says of an item that came or went, by its kind.
struct ComingRow {
  AreaItemKind kind;
  const char* came;  // %1 the item's title
  const char* went;
};
// A kind without a row here gets an empty text from coming, so a new kind of item needs its own
// row to be confirmed in words.
constexpr auto kComings = std::to_array<ComingRow>({
    {AreaItemKind::Part, QT_TRANSLATE_NOOP("AreaDescriptions", "已放置%1"),
     QT_TRANSLATE_NOOP("AreaDescriptions", "已删除%1")},
    {AreaItemKind::Wire, QT_TRANSLATE_NOOP("AreaDescriptions", "已连线：%1"),
     QT_TRANSLATE_NOOP("AreaDescriptions", "已删除导线：%1")},
    {AreaItemKind::Note, QT_TRANSLATE_NOOP("AreaDescriptions", "已添加%1"),
     QT_TRANSLATE_NOOP("AreaDescriptions", "已删除%1")},
    {AreaItemKind::Arrow, QT_TRANSLATE_NOOP("AreaDescriptions", "已添加%1"),
     QT_TRANSLATE_NOOP("AreaDescriptions", "已删除%1")},
});

std::string coming(const AreaItemKind kind, bool came, const std::string& title) {
  for (const ComingRow& row : kComings)
    if (row.kind == kind) return with_args(ui_text("AreaDescriptions", came ? row.came : row.went), {title});
  return {};
}

// A lead that names an edit ("已撤销：连接导线") does not say which wires it
// added or took away: they follow it by their ends, unless a part came or
// went (its wires with it).
template <typename Seen>
std::string with_wires_named(const std::string& lead, const std::map<std::string, Seen>& was,
                             const std::map<std::string, Seen>& now) {
  // The first pass over `was` collects the wires that are gone, the second over `now` those that
  // are new; an item with its key in both maps is skipped. The first part found on one side only
  // ends the search, and the lead is returned bare.
  std::vector<std::string> wires;
  for (const auto* from : {&was, &now})
    for (const auto& [key, item] : *from) {
      const auto* other = from == &was ? &now : &was;
      if (other->count(key) != 0) continue;
      if (item.kind == AreaItemKind::Part) return lead;
      if (item.kind == AreaItemKind::Wire) wires.push_back(item.title);
    }
  if (wires.empty()) return lead;
  //: An edit (%1) and the wires it added or took away (%2): "已撤销：连接导线（电源正极—S1左接线柱）".
  return with_args(ui_text("AreaDescriptions", "%1（%2）"),
                   {lead, joined_texts(wires, ui_text("AreaDescriptions", kWireListGap))});
}

// What the items did between two confirmations: those that came, went and
// moved (unless `lead` says what happened instead), then every part whose
// name (its value, state or reading) changed, by its new name.
template <typename Seen>
std::vector<std::string> confirmation(const std::map<std::string, Seen>& was,
                                      const std::map<std::string, Seen>& now, const std::string& lead) {
  std::vector<std::string> said;
  // Has to be known before the removed items are listed: when a part takes two wires with it, only
  // the part is named. One removed part silences all wires removed in the same step.
  bool part_went = false;
  for (const auto& [key, item] : was)
    part_went = part_went || (item.kind == AreaItemKind::Part && !now.count(key));
  if (!lead.empty()) said.push_back(with_wires_named(lead, was, now));
  // A lead replaces the list of items that came, went or moved, but not the changed names below,
  // so undoing an edit still tells a new reading.
  if (lead.empty()) {
    for (const auto& [key, item] : was)
      // A part's wires go with it.
      if (!now.count(key) && !(part_went && item.kind == AreaItemKind::Wire))
        said.push_back(coming(item.kind, false, item.title));
    for (const auto& [key, item] : now)
      if (!was.count(key)) said.push_back(coming(item.kind, true, item.title));
    for (const auto& [key, item] : now)
      if (const auto found = was.find(key);
          found != was.end() && item.kind != AreaItemKind::Wire && !(found->second.box == item.box))
        said.push_back(with_args(ui_text("AreaDescriptions", "已移动%1"), {item.title}));
  }
  // Compares the name, which carries value or state, for parts present on both sides. A part that
  // has just come was named above and is not repeated here.
  for (const auto& [key, item] : now)
    if (const auto found = was.find(key);
        found != was.end() && item.kind == AreaItemKind::Part && found->second.name != item.name)
      said.push_back(item.name);
  return said;
}

// One item of the area. It holds the item by its identity and reads the
// board afresh at every question.
class ItemAccessible final : public QAccessibleInterface {
 public:
  // Keeps a reference to the owner, which therefore has to delete these interfaces before it goes
  // away itself.
  ItemAccessible(AreaAccessibility& owner, AreaFocus item) : owner_(owner), item_(std::move(item)) {}

  // Becomes false once the board no longer has the item. A reader may still hold the interface
  // then, so the other answers fall back to an empty description.
  bool isValid() const override { return described().has_value(); }
  // There is no QObject behind an item, so Qt cannot find this interface by object; interface_of
  // registers it and keeps the id.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return owner_.canvas()->window()->windowHandle(); }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(owner_.canvas());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  void setText(QAccessible::Text, const QString&) override {}
  QAccessible::Role role() const override { return described().value_or(ItemDescription{}).role; }
  QString text(QAccessible::Text t) const override {
    const ItemDescription d = described().value_or(ItemDescription{});
    switch (t) {
      case QAccessible::Name:
        return text_of(owner_.name_to_say(item_, d));
      case QAccessible::Description:
        return text_of(d.description);
      case QAccessible::Value:
        // An item without a value reports its state in its place. area_redrawn makes the same
        // choice for its value event, and the two must stay alike.
        return text_of(d.value.empty() ? d.state : d.value);
      default:
        return {};
    }
  }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.focusable = true;
    // The chosen item counts as focused only while the canvas has the keyboard focus, since the
    // choice outlasts a move to another widget.
    s.focused = owner_.canvas()->hasFocus() && owner_.items().chosen() == item_;
    const ItemDescription d = described().value_or(ItemDescription{});
    s.checkable = d.role == QAccessible::CheckBox;
    s.checked = d.checked;
    s.readOnly = !s.checkable;  // a switch is toggled with Space
    return s;
  }
  // Maps the item's box from board to window coordinates through the view, then to the screen, so
  // scrolling and zooming held in the view are followed. An item that is gone has an empty
  // rectangle.
  QRect rect() const override {
    if (!isValid()) return {};
    const ReadableItems& items = owner_.items();
    const ItemBox box = items.box(item_);
    const Point a = items.view().to_window({box.left, box.top});
    const Point b = items.view().to_window({box.right, box.bottom});
    return QRect(owner_.canvas()->mapToGlobal(QPoint(a.x, a.y)),
                 owner_.canvas()->mapToGlobal(QPoint(b.x, b.y)));
  }

 private:
  std::optional<ItemDescription> described() const { return owner_.items().describe(item_); }

  AreaAccessibility& owner_;
  AreaFocus item_;
};

// The canvas, whose children are the items.
class CanvasAccessible final : public QAccessibleWidget {
 public:
  CanvasAccessible(QWidget* canvas, AreaAccessibility& owner)
      : QAccessibleWidget(canvas, QAccessible::Canvas), owner_(owner) {}
  int childCount() const override { return owner_.item_count(); }
  QAccessibleInterface* child(int index) const override {
    // The bounds are tested first because AreaAccessibility::child reads the list with at, which
    // throws on a bad index.
    return index >= 0 && index < childCount() ? owner_.child(index) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int k = 0; k < childCount(); ++k)
      if (owner_.child(k) == child) return k;
    return -1;
  }
  QAccessibleInterface* focusChild() const override {
    const AreaFocus chosen = owner_.items().chosen();
    // The chosen item may have been removed from the board, so it must still have a description to
    // be offered as the focus.
    if (!widget()->hasFocus() || !owner_.items().describe(chosen)) return nullptr;
    return owner_.interface_of(chosen);
  }

 private:
  AreaAccessibility& owner_;
};

QAccessibleInterface* canvas_factory(const QString&, QObject* object) {
  const auto found = owners().find(object);
  // Qt asks installed factories about other objects too; null leaves those to the next one. The
  // cast below holds because only canvases, which are widgets, are entered in the map.
  if (found == owners().end()) return nullptr;
  return new CanvasAccessible(static_cast<QWidget*>(object), *found->second);
}

void tell(QAccessibleInterface* item, QAccessible::Event type) {
  QAccessibleEvent event(item, type);
  tell_assistive_technology(event);
}

// The experiment area's parts, notes, arrows and wires.
class ExperimentItems final : public ReadableItems {
 public:
  explicit ExperimentItems(AppState& state) : state_(state) {}
  std::vector<AreaFocus> items() override {
    std::vector<AreaFocus> identities;
    for (const AreaItem& item : items_in_reading_order(state_)) identities.push_back(focus_of(state_, item));
    return identities;
  }
  std::vector<ReadItem> read_every_item() override {
    // Built once for the whole pass and shared by the descriptions, where describe goes without it
    // for a single item.
    const BoardLinks links(state_);
    // A part is known by its name: the first with a picture of that name
    // answers for every other (item_of).
    std::unordered_map<std::string_view, AreaItem> first_named;
    // The keys are views into the names of the component records, so the map must not outlive this
    // pass or a change of the list.
    std::vector<ReadItem> read;
    for (const AreaItem& in_order : items_in_reading_order(state_)) {
      // The identity comes from the item in the list, but description and box come from the first
      // part of that name. That matches what describe and box answer for the same identity, so a
      // comparison sees no false change.
      AreaItem item = in_order;
      if (item.kind == AreaItemKind::Part) item = first_part_named(first_named, item);
      read.push_back(
          {focus_of(state_, in_order), describe_area_item(state_, links, item), item_box(state_, item)});
    }
    return read;
  }
  std::optional<ItemDescription> describe(const AreaFocus& identity) const override {
    const AreaItem item = item_of(state_, identity);
    // An identity that matches nothing on the board comes back as None, which is how isValid
    // learns that the item is gone.
    if (item.kind == AreaItemKind::None) return std::nullopt;
    return describe_area_item(state_, item);
  }
  ItemBox box(const AreaFocus& identity) const override {
    const AreaItem item = item_of(state_, identity);
    return item.kind == AreaItemKind::None ? ItemBox{} : item_box(state_, item);
  }
  const BoardView& view() const override { return state_.experiment_view; }
  AreaFocus chosen() const override { return state_.area_focus; }

 private:
  // The first part in the list named as `part` is, among those with a picture.
  AreaItem first_part_named(std::unordered_map<std::string_view, AreaItem>& first_named,
                            const AreaItem& part) {
    // Filled when the first part is met. emplace leaves an existing entry alone, so if components
    // 2 and 5 share a name, 2 is kept.
    if (first_named.empty())
      for (std::size_t i = 1; i <= state_.experiment_components.size(); ++i)
        if (const ComponentRecord& c = state_.experiment_components.at(i); component_box(c))
          first_named.emplace(c.name, AreaItem{AreaItemKind::Part, i});
    return first_named.at(state_.experiment_components.at(part.index).name);
  }

  AppState& state_;
};

}  // namespace

std::unique_ptr<ReadableItems> experiment_items(AppState& state) {
  return std::make_unique<ExperimentItems>(state);
}

// The canvas is the QObject parent and so deletes this object with itself. `reader` is a reference
// to the caller's pointer, which is set here and cleared in the destructor.
AreaAccessibility::AreaAccessibility(QWidget* canvas, std::unique_ptr<ReadableItems> items,
                                     AreaReader*& reader)
    : QObject(canvas),
      canvas_(canvas),
      items_(std::move(items)),
      reader_(reader),
      active_(QAccessible::isActive()) {
  // A static local runs its initialiser once, so several canvases share one installed factory. The
  // comma supplies the value, as installFactory returns none.
  static const bool installed = (QAccessible::installFactory(canvas_factory), true);
  (void)installed;
  owners()[canvas] = this;
  QAccessible::installActivationObserver(this);
  reader_ = this;
  // Takes the present items as the starting point; otherwise the first confirmation would report
  // the whole board as newly placed.
  if (active_) confirmed_ = seen_now();
}

AreaAccessibility::~AreaAccessibility() {
  // Another object may have taken the pointer over in the meantime, and its entry must not be
  // cleared.
  if (reader_ == this) reader_ = nullptr;
  QAccessible::removeActivationObserver(this);
  owners().erase(canvas_);
  // Each item interface refers back to this object, so none may stay registered after it.
  for (const auto& entry : ids_) QAccessible::deleteAccessibleInterface(entry.second);
}

int AreaAccessibility::item_count() const { return static_cast<int>(items_->items().size()); }

QAccessibleInterface* AreaAccessibility::child(int k) {
  return interface_of(items_->items().at(static_cast<std::size_t>(k)));
}

QAccessibleInterface* AreaAccessibility::interface_of(const AreaFocus& item) {
  const std::string key = key_of(item);
  // One interface is made per key and then reused, so a reader that holds an item keeps a valid
  // handle between redraws.
  if (const auto found = ids_.find(key); found != ids_.end())
    return QAccessible::accessibleInterface(found->second);
  auto* made = new ItemAccessible(*this, item);
  // Registration hands the interface to Qt's cache. Only the id is stored here, and
  // deleteAccessibleInterface later frees the object.
  ids_[key] = QAccessible::registerAccessibleInterface(made);
  return made;
}

std::string AreaAccessibility::name_to_say(const AreaFocus& item, const ItemDescription& d) const {
  if (item.kind != AreaItemKind::Note || !notes_read_.contains(key_of(item))) return d.name;
  // "abc\ndef" gives "abc"; a note without a line break has no such position, and substr then
  // returns the whole name.
  return d.name.substr(0, d.name.find_first_of("\r\n"));  // its first line, the title
}

void AreaAccessibility::focus_moved() {
  // A note is read whole once; as the focus leaves it, its name becomes its title.
  const AreaFocus chosen = items_->chosen();
  // Done before the tests for a listening reader and for the keyboard focus, so a note left behind
  // is marked in either case. Moving to the same item again does not count as leaving it.
  if (last_focus_.kind == AreaItemKind::Note && !(last_focus_ == chosen))
    notes_read_.insert(key_of(last_focus_));
  last_focus_ = chosen;
  if (!active_ || !canvas_->hasFocus() || !items_->describe(chosen)) return;
  tell(interface_of(chosen), QAccessible::Focus);
}

std::map<std::string, AreaAccessibility::Seen> AreaAccessibility::seen_now() {
  std::map<std::string, Seen> seen;
  // The descriptions belong to this temporary list, so their texts can be moved out; the key is
  // made from the identity, which stays whole.
  for (ReadItem& item : items_->read_every_item())
    seen[key_of(item.identity)] = {item.identity.kind, std::move(item.description.title),
                                   std::move(item.description.name), item.box};
  return seen;
}

void AreaAccessibility::accessibilityActiveChanged(bool active) {
  active_ = active;
  if (active_) confirmed_ = seen_now();  // what the items are as the reader starts to listen
}

void AreaAccessibility::input_settled(const std::string& edit, bool moving) {
  // With no reader listening nothing is told, so the items are not read:
  // they are once one starts to listen.
  if (!active_) {
    // Pending texts and flags are dropped, so a reader that starts later does not hear about old
    // input.
    lead_.clear();
    ending_.clear();
    board_replaced_ = false;
    moves_told_ = false;
    return;
  }
  // Read once, then used both for the comparison and as the next starting point, so the two cannot
  // differ.
  std::map<std::string, Seen> now = seen_now();
  const std::string lead = std::move(lead_);
  lead_.clear();
  std::vector<std::string> said;
  // After a change of board the old and new items have nothing to do with each other; comparing
  // them would announce each as removed or placed. Only the lead is spoken, and exchange clears
  // the flag for the next input.
  if (std::exchange(board_replaced_, false)) {
    if (!lead.empty()) said.push_back(lead);
  } else if (!lead.empty() || !edit.empty() || moving) {
    said = confirmation(confirmed_, now, lead);
  }
  // An edit that no item shows is named as the undo list names it; the
  // moves of arrow keys were told key by key, and their edit, which closes
  // with the next input, is not told again.
  if (said.empty() && !edit.empty() && !moves_told_)
    said.push_back(with_args(ui_text("AreaDescriptions", "已%1"), {edit}));
  // For an arrow key, `moving` is true and the move is spoken, so this becomes true. The next
  // input brings the closed edit with `moving` false: the edit stays untold above, and the flag
  // falls back to false here. It is set before the ending texts are added, because they are no
  // moves.
  moves_told_ = moving && (moves_told_ || !said.empty());
  said.insert(said.end(), ending_.begin(), ending_.end());
  ending_.clear();
  // Updated even when nothing was compared, so changes that came without an edit, a lead or a move
  // are not blamed on a later one.
  confirmed_ = std::move(now);
  if (!said.empty())
    announce_to_assistive_technology(
        canvas_->window(), text_of(joined_texts(said, ui_text("AreaDescriptions", kConfirmationGap))));
}

void AreaAccessibility::board_replaced() {
  board_replaced_ = true;
  moves_told_ = false;
  // Keys can recur on the new board for different notes, which then have to be read whole.
  // Clearing the last focus keeps an old note from being marked as read when the focus next moves.
  notes_read_.clear();
  last_focus_ = {};
}

void AreaAccessibility::area_redrawn() {
  if (!active_) return;
  std::map<std::string, ItemDescription> now;
  std::map<std::string, AreaFocus> identities;
  for (ReadItem& item : items_->read_every_item()) {
    now[key_of(item.identity)] = std::move(item.description);
    // The identity is moved out last, since the line before still needs it for its key.
    identities[key_of(item.identity)] = std::move(item.identity);
  }
  for (const auto& [key, was] : told_) {
    if (now.count(key) != 0) continue;
    // An item for which no interface was made is unknown to the reader and needs no event.
    if (const auto id = ids_.find(key); id != ids_.end()) {
      // Sent while the interface still exists, as the event refers to it. Erasing the id
      // afterwards lets a later item with the same key get a fresh interface.
      tell(QAccessible::accessibleInterface(id->second), QAccessible::ObjectDestroyed);
      QAccessible::deleteAccessibleInterface(id->second);
      ids_.erase(id);
    }
  }
  for (const auto& [key, d] : now) {
    QAccessibleInterface* item = interface_of(identities.at(key));
    const auto was = told_.find(key);
    // On the first redraw told_ is empty, so each item is reported as created. There is nothing
    // older to compare a new item with, so the remaining tests are skipped.
    if (was == told_.end()) {
      tell(item, QAccessible::ObjectCreated);
      continue;
    }
    if (was->second.name != d.name) tell(item, QAccessible::NameChanged);
    if (was->second.description != d.description) tell(item, QAccessible::DescriptionChanged);
    if (was->second.value != d.value || was->second.state != d.state) {
      QAccessibleValueChangeEvent event(item, text_of(d.value.empty() ? d.state : d.value));
      tell_assistive_technology(event);
    }
    if (was->second.checked != d.checked) {
      QAccessible::State changed;
      // In a state change event a set bit names a state that changed, not its new value; the
      // reader asks the item's state for that.
      changed.checked = true;
      QAccessibleStateChangeEvent event(item, changed);
      tell_assistive_technology(event);
    }
  }
  // Replaced only at the end, because both loops above compare with the earlier record.
  told_ = std::move(now);
}

}  // namespace amp
