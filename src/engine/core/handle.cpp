/*
 * Hands out numbered slots to objects and tells whether a remembered index and generation still
 * name the same one. Constructing an Object, by copy too, takes a slot, and its destructor gives
 * the slot back. Lookups compare generations, so stale pairs yield null.
 */
#include "engine/core/handle.h"

#include <vector>

namespace engine {
namespace {
struct Slot {
  Object* object = nullptr;
  uint32_t generation = 0;
};
struct Table {
  std::vector<Slot> slots{1};  // slot 0 stays unused so an index of 0 with generation 0 is empty
  std::vector<uint32_t> free;
  size_t live = 0;
};
Table& T() {
  static Table table;
  return table;
}
}  // namespace

void HandleTable::Acquire(Object* object, uint32_t& index, uint32_t& generation) {
  auto& t = T();
  if (!t.free.empty()) {
    index = t.free.back();
    t.free.pop_back();
  } else {
    index = static_cast<uint32_t>(t.slots.size());
    t.slots.emplace_back();
  }
  Slot& s = t.slots[index];
  // A slot released at generation 4 returns as 5, so pairs holding 4 stop matching; wrapping skips
  // 0, the empty mark.
  s.generation = s.generation + 1 == 0 ? 1 : s.generation + 1;
  s.object = object;
  generation = s.generation;
  ++t.live;
}

void HandleTable::Release(uint32_t index) {
  auto& t = T();
  // Ignoring empty slots keeps an index from entering the free list twice.
  if (index == 0 || index >= t.slots.size() || !t.slots[index].object) return;
  t.slots[index].object = nullptr;
  t.free.push_back(index);
  --t.live;
}

Object* HandleTable::Get(uint32_t index, uint32_t generation) {
  auto& t = T();
  if (index >= t.slots.size()) return nullptr;
  const Slot& s = t.slots[index];
  return s.generation == generation ? s.object : nullptr;
}

size_t HandleTable::LiveCount() { return T().live; }

Object::Object() { HandleTable::Acquire(this, index_, generation_); }
Object::Object(const Object&) { HandleTable::Acquire(this, index_, generation_); }
Object::~Object() { HandleTable::Release(index_); }

}  // namespace engine
