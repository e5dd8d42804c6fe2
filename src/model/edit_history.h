#pragma once
// The undo and redo lists of one board: each entry is the board's record
// group before (undo) or after (redo) one completed user action, with the
// action's name for the tool tips. Entries share the records that did not
// change (shared_records.h), and the two lists hold at most 200 entries
// together: an undo or a redo moves one entry across, a new action drops the
// redo list. Actions are recorded as transactions:
// `begin` copies the records when an input gesture starts, `end` keeps that
// copy as an entry only when the board's edit text changed, so a drag that
// moves nothing or a cancelled dialog adds nothing.

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <utility>

#include "model/shared_records.h"

namespace amp {

inline constexpr std::size_t kEditHistoryLimit = 200;

template <typename Records>
class EditHistory {
 public:
  struct Entry {
    std::string label;
    SharedRecords<Records> records;
  };

  // Opens a transaction unless one is open: the records as they are now.
  void begin(const Records& records) {
    if (!pending_) pending_ = records;
  }
  bool in_transaction() const { return pending_.has_value(); }
  // Closes the open transaction. Unless `same(before, now)`, the records of
  // its start become an undo entry named by `label(before)` and the redo list
  // is dropped. True when an entry was added.
  template <typename Same, typename Label>
  bool end(const Records& now, Same same, Label label) {
    if (!pending_) return false;
    Records started = std::move(*pending_);
    pending_.reset();
    if (same(started, now)) return false;
    std::string name = label(started);
    push(undo_, std::move(name), std::move(started), newest(undo_));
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
  std::size_t redo_count() const { return redo_.size(); }

  // The records to restore in place of `current`, which go to the other
  // list; nothing when that list is empty.
  std::optional<Records> undo(Records current) { return step(undo_, redo_, std::move(current)); }
  std::optional<Records> redo(Records current) { return step(redo_, undo_, std::move(current)); }

  void clear() { *this = {}; }

 private:
  static const SharedRecords<Records>* newest(const std::deque<Entry>& list) {
    return list.empty() ? nullptr : &list.back().records;
  }

  // `near` is an entry one action away from `records`, whose unchanged records they share.
  static void push(std::deque<Entry>& list, std::string label, Records records,
                   const SharedRecords<Records>* near) {
    list.push_back(Entry{std::move(label), SharedRecords<Records>(std::move(records), near)});
    if (list.size() > kEditHistoryLimit) list.pop_front();
  }

  // The current records go to the other list beside the entry they replace.
  static std::optional<Records> step(std::deque<Entry>& from, std::deque<Entry>& to, Records current) {
    if (from.empty()) return std::nullopt;
    Entry entry = std::move(from.back());
    from.pop_back();
    push(to, entry.label, std::move(current), &entry.records);
    return entry.records.restore();
  }

  std::deque<Entry> undo_;
  std::deque<Entry> redo_;
  std::optional<Records> pending_;
};

}  // namespace amp
