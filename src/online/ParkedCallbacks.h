#pragma once
// Callbacks waiting for a later frame, kept in slots that are reused: what is queued for that
// frame holds only a slot's number, small enough for a std::function to keep in place, and a
// callback moved into a free slot allocates nothing. The slots grow to the most callbacks ever
// waiting at once and stay.
#include <cstdint>
#include <utility>
#include <vector>

template <class Fn>
class ParkedCallbacks {
 public:
  uint32_t Park(Fn fn) {
    for (uint32_t i = 0; i < slots_.size(); ++i)
      if (!slots_[i].used) {
        slots_[i].fn = std::move(fn);
        slots_[i].used = true;
        return i;
      }
    slots_.push_back(Slot{std::move(fn), true});
    return static_cast<uint32_t>(slots_.size() - 1);
  }
  // The callback parked as `id`, its slot freed; an empty callback for a slot not in use.
  Fn Take(uint32_t id) {
    if (id >= slots_.size() || !slots_[id].used) return Fn();
    Fn fn = std::move(slots_[id].fn);
    slots_[id].fn = Fn();
    slots_[id].used = false;
    return fn;
  }
  size_t Waiting() const {
    size_t n = 0;
    for (const Slot& s : slots_) n += s.used ? 1 : 0;
    return n;
  }

 private:
  struct Slot {
    Fn fn;
    bool used = false;
  };
  std::vector<Slot> slots_;
};
