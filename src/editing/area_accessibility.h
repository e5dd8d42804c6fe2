#pragma once
// A board told to assistive technology: its canvas gets an accessible
// interface whose children are its items in reading order (the experiment
// area's parts, notes, arrows and wires, area_descriptions.h says what each
// is; the hand drawing's symbols), and focus changes, changed readings,
// states, names and connections raise the accessible events a screen reader
// speaks. After each input it confirms what changed (items placed, wired,
// deleted, moved, undone; the states and readings that followed) where the
// desktop's bridge carries it to the reader.

#include <QAccessible>
#include <QObject>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "editing/area_descriptions.h"
#include "model/board_view.h"
#include "platform/app_context.h"

class QWidget;

namespace amp {

// An item with what it is and where it lies.
struct ReadItem {
  AreaFocus identity;
  ItemDescription description;
  ItemBox box;
};

// What a board shows assistive technology: its items by identity, what
// each is and where it lies, and the one the keys act on.
class ReadableItems {
 public:
  virtual ~ReadableItems() = default;
  // Every item in reading order.
  virtual std::vector<AreaFocus> items() = 0;
  // The same items, each described and placed as `describe` and `box` do,
  // for the cost of reading the board once.
  virtual std::vector<ReadItem> read_every_item() = 0;
  // What the item is; nothing once it is gone.
  virtual std::optional<ItemDescription> describe(const AreaFocus& item) const = 0;
  // Where it lies, in board pixels.
  virtual ItemBox box(const AreaFocus& item) const = 0;
  virtual const BoardView& view() const = 0;
  // The item the keyboard's focus is on, chosen or resting before a choice,
  // kept while the focus is elsewhere (it may be gone).
  virtual AreaFocus chosen() const = 0;
};

// The experiment area's items.
std::unique_ptr<ReadableItems> experiment_items(AppState& state);

class AreaAccessibility final : public QObject, public AreaReader, public QAccessible::ActivationObserver {
 public:
  // Installs itself as `reader` (one of the context's widgets) for the life of `canvas`.
  AreaAccessibility(QWidget* canvas, std::unique_ptr<ReadableItems> items, AreaReader*& reader);
  ~AreaAccessibility() override;

  void focus_moved() override;
  void area_redrawn() override;
  void lead_next_confirmation(const std::string& said) override { lead_ = said; }
  void board_replaced() override;
  void end_next_confirmation(const std::string& said) override { ending_.push_back(said); }
  void input_settled(const std::string& edit, bool moving) override;
  bool listening() const override { return active_; }
  void accessibilityActiveChanged(bool active) override;

  // What the interfaces read.
  const ReadableItems& items() const { return *items_; }
  QWidget* canvas() const { return canvas_; }
  int item_count() const;
  // The interface of item `k` in reading order (0-based), kept while the item lasts.
  QAccessibleInterface* child(int k);
  QAccessibleInterface* interface_of(const AreaFocus& item);
  // The name the reader says of the item: a note's whole text until the
  // focus has been on it and left it, then its first line.
  std::string name_to_say(const AreaFocus& item, const ItemDescription& d) const;

 private:
  // What an item was at the last confirmation.
  struct Seen {
    AreaItemKind kind = AreaItemKind::None;
    std::string title;
    std::string name;
    ItemBox box;
  };
  std::map<std::string, Seen> seen_now();

  // Each item's identity and what was last told of it.
  std::map<std::string, ItemDescription> told_;
  std::map<std::string, QAccessible::Id> ids_;
  std::map<std::string, Seen> confirmed_;
  std::string lead_;
  std::vector<std::string> ending_;
  bool moves_told_ = false;           // arrow keys moving an item, each move told
  bool board_replaced_ = false;       // the items confirmed last were another board's
  std::set<std::string> notes_read_;  // the notes read whole
  AreaFocus last_focus_;
  QWidget* canvas_;
  std::unique_ptr<ReadableItems> items_;
  AreaReader*& reader_;
  bool active_ = false;
};

}  // namespace amp
