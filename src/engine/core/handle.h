#pragma once
// Weak, generation-checked references. Every engine object owns a slot in one table; a Ref keeps the
// slot index and the generation it saw, so it reads as empty once the object is gone, even when the
// slot has been reused for another object since.
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace engine {

class Object;

class HandleTable {
 public:
  static void Acquire(Object* object, uint32_t& index, uint32_t& generation);
  static void Release(uint32_t index);
  static Object* Get(uint32_t index, uint32_t generation);
  static size_t LiveCount();
};

// Base of everything a Ref can point at: game objects and components.
class Object {
 public:
  Object();
  Object(const Object&);
  Object& operator=(const Object&) { return *this; }  // a copy keeps its own slot
  virtual ~Object();
  uint32_t InstanceId() const { return index_; }
  uint32_t Generation() const { return generation_; }

 private:
  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {  // NOLINT(google-explicit-constructor): refs read like pointers
    if (target) {
      index_ = static_cast<const Object*>(target)->InstanceId();
      generation_ = static_cast<const Object*>(target)->Generation();
    }
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

  T* Get() const {
    if (generation_ == 0) return nullptr;
    return static_cast<T*>(HandleTable::Get(index_, generation_));
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }
  void Reset() { index_ = generation_ = 0; }

 private:
  uint32_t index_ = 0;
  uint32_t generation_ = 0;  // 0 never names a live object
};

}  // namespace engine
