#pragma once
// Base of every behaviour. A component overrides only the handlers it needs; the engine finds out
// which ones at AddComponent<T>() time and keeps a list per handler, so nobody pays for the rest.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/handle.h"
#include "engine/core/sequence.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;
class CloneMap;

enum HandlerBit : uint32_t {
  kHandlerUpdate = 1u << 0,
  kHandlerFixedUpdate = 1u << 1,
  kHandlerAfterPhysics = 1u << 2,
  kHandlerLateUpdate = 1u << 3,
  kHandlerCollisionEnter = 1u << 4,
  kHandlerCollisionStay = 1u << 5,
  kHandlerCollisionExit = 1u << 6,
  kHandlerTriggerEnter = 1u << 7,
  kHandlerTriggerStay = 1u << 8,
  kHandlerTriggerExit = 1u << 9,
};
inline constexpr int kHandlerListCount = 4;  // update, fixed, after-physics, late keep lists

class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other);  // copies the enabled flag only; the copy is unattached
  Component& operator=(const Component&) = delete;
  ~Component() override;

  GameObject* gameObject() const { return owner_; }
  Transform& transform() const;
  const std::string& name() const;
  std::string_view tag() const;
  bool CompareTag(std::string_view t) const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;

  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent() const;

  // Timed sequences run on this component; they end when its object is switched off.
  SequenceHandle StartSequence(Sequence sequence);
  SequenceHandle StartSequence(std::string_view name, Sequence sequence);
  void StopSequence(std::string_view name);  // every running instance of that name
  void StopSequence(SequenceHandle handle);
  void StopAllSequences();
  bool IsSequenceRunning(std::string_view name) const;

  // Lifecycle handlers.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void AfterPhysics() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  // Called on the copy after Instantiate, so references into the copied tree can follow the copy.
  virtual void OnCloned(const CloneMap&) {}

  uint32_t handlers() const { return handlers_; }
  // The kinds a subsystem gives its base classes (a class's `kComponentKinds`, inherited by what
  // derives from it), so that walks over many objects find them without a dynamic_cast.
  uint32_t kinds() const { return kinds_; }
  // Removed from its object at the end of the frame (GameObject::Destroy).
  bool destroyQueued() const { return destroyQueued_; }
  template <class T>
  static constexpr uint32_t KindsOf() {
    if constexpr (requires { T::kComponentKinds; }) return T::kComponentKinds;
    else return 0;
  }
  bool started() const { return started_; }
  bool awoken() const { return awoken_; }

  template <class T> static constexpr uint32_t HandlersOf();

 private:
  friend class GameObject;
  friend class World;
  GameObject* owner_ = nullptr;
  Component* (*cloner_)(const Component&) = nullptr;
  uint32_t handlers_ = 0;
  uint32_t kinds_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool onEnableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroyQueued_ = false;
  int32_t listSlot_[kHandlerListCount] = {-1, -1, -1, -1};
};

template <class T>
constexpr uint32_t Component::HandlersOf() {
  uint32_t h = 0;
  // &T::X has type "member of Component" unless T (or a base between) declares its own X.
  if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) h |= kHandlerUpdate;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) h |= kHandlerFixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::AfterPhysics), void (Component::*)()>) h |= kHandlerAfterPhysics;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) h |= kHandlerLateUpdate;
  using CollisionFn = void (Component::*)(const Collision&);
  using TriggerFn = void (Component::*)(Collider&);
  if constexpr (!std::is_same_v<decltype(&T::OnCollisionEnter), CollisionFn>) h |= kHandlerCollisionEnter;
  if constexpr (!std::is_same_v<decltype(&T::OnCollisionStay), CollisionFn>) h |= kHandlerCollisionStay;
  if constexpr (!std::is_same_v<decltype(&T::OnCollisionExit), CollisionFn>) h |= kHandlerCollisionExit;
  if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), TriggerFn>) h |= kHandlerTriggerEnter;
  if constexpr (!std::is_same_v<decltype(&T::OnTriggerStay), TriggerFn>) h |= kHandlerTriggerStay;
  if constexpr (!std::is_same_v<decltype(&T::OnTriggerExit), TriggerFn>) h |= kHandlerTriggerExit;
  return h;
}

}  // namespace engine
