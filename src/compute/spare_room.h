#pragma once
// A working area (the tables a computation fills and writes over again)
// that outlives the memo holding it: a memo let go hands its area to the
// next memo made on the same thread, so that a computation with nothing
// kept (after a file is opened) writes over the tables of the last one
// instead of allocating them anew and faulting their pages in again. Only
// the room passes on, never what is in it: the area's forget() leaves
// nothing in it that a later user could take.

#include <memory>
#include <utility>

namespace amp {

template <typename Room>
class SpareRoom {
 public:
  SpareRoom() = default;
  SpareRoom(SpareRoom&& other) noexcept = default;
  SpareRoom& operator=(SpareRoom&& other) noexcept {
    if (this != &other) {
      hand_on();
      room_ = std::move(other.room_);
    }
    return *this;
  }
  ~SpareRoom() { hand_on(); }

  // The area this holder has taken, if any.
  const Room* held() const { return room_.get(); }
  // The area: this holder's own, else the one a holder let go, else a new one.
  Room& get() {
    if (!room_) room_ = !spare_gone_ && spare().room ? std::move(spare().room) : std::make_unique<Room>();
    return *room_;
  }

 private:
  // Kept for the next holder, unless one is kept already.
  void hand_on() {
    if (room_ && !spare_gone_ && !spare().room) {
      room_->forget();
      spare().room = std::move(room_);
    }
    room_.reset();
  }
  // The area let go last on this thread, freed as the thread ends.
  struct Spare {
    std::unique_ptr<Room> room;
    ~Spare() { spare_gone_ = true; }
  };
  static Spare& spare() {
    thread_local Spare spare;
    return spare;
  }
  // Set once the thread's spare is gone: a holder destroyed after it (one
  // that lives as long as the program) frees its own area.
  static thread_local bool spare_gone_;

  std::unique_ptr<Room> room_;
};

template <typename Room>
thread_local bool SpareRoom<Room>::spare_gone_ = false;

}  // namespace amp
