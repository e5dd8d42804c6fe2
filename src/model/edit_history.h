#pragma once
// The undo and redo lists of one board: each entry is a copy of the board's
// record group before (undo) or after (redo) one completed user action, with
// the action's name for the tool tips. Actions are recorded as transactions:
// `begin` copies the records when an input gesture starts, `end` keeps that
// copy as an entry only when the board's edit text changed, so a drag that
// moves nothing or a cancelled dialog adds nothing.

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <utility>

namespace amp {

inline constexpr std::size_t kEditHistoryLimit = 200;

template <typename Records>
class EditHistory {
 public:
  struct Entry {
    std::string label;
    Records records;
  };

  // Opens a transaction unless one is open: the records and their edit text as they are now.
  void begin(const Records& records, std::string text) {
    if (!pending_) pending_ = Pending{records, std::move(text)};
  }
  bool in_transaction() const { return pending_.has_value(); }
  // Closes the open transaction. When the edit text differs from the one at
  // its start, the records of the start become an undo entry named by
  // `label(before)` and the redo list is dropped. True when an entry was added.
  template <typename Label>
  bool end(const std::string& text, Label label) {
    if (!pending_) return false;
    Pending started = std::move(*pending_);
    pending_.reset();
    if (started.text == text) return false;
    push(undo_, Entry{label(started.records), std::move(started.records)});
    redo_.clear();
    return true;
  }
  // Forgets an open transaction (the board was replaced or restored).
  void drop_transaction() { pending_.reset(); }

  bool can_undo() const { return !undo_.empty(); }
  bool can_redo() const { return !redo_.empty(); }
  // The name of the action that undo or redo would take back or do again.
  const std::string& undo_label() const { return undo_.back().label; }
  const std::string& redo_label() const { return redo_.back().label; }
  std::size_t undo_count() const { return undo_.size(); }

  // The records to restore in place of `current`, which go to the other
  // list; nothing when that list is empty.
  std::optional<Records> undo(Records current) { return step(undo_, redo_, std::move(current)); }
  std::optional<Records> redo(Records current) { return step(redo_, undo_, std::move(current)); }

  void clear() { *this = {}; }

  // Every entry, oldest undo first, then the redo list (for measuring).
  template <typename Visit>
  void for_each_entry(Visit visit) const {
    for (const Entry& entry : undo_) visit(entry);
    for (const Entry& entry : redo_) visit(entry);
  }

 private:
  struct Pending {
    Records records;
    std::string text;
  };

  static void push(std::deque<Entry>& list, Entry entry) {
    list.push_back(std::move(entry));
    if (list.size() > kEditHistoryLimit) list.pop_front();
  }

  static std::optional<Records> step(std::deque<Entry>& from, std::deque<Entry>& to, Records current) {
    if (from.empty()) return std::nullopt;
    Entry entry = std::move(from.back());
    from.pop_back();
    push(to, Entry{entry.label, std::move(current)});
    return std::move(entry.records);
  }

  std::deque<Entry> undo_;
  std::deque<Entry> redo_;
  std::optional<Pending> pending_;
};

}  // namespace amp
