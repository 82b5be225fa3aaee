#pragma once
// The world: every game object, the handler lists, the sequences, the clocks, the engine's back
// ends, and the frame loop that runs them in a fixed order.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/system.h"

namespace engine {

class Scheduler;

struct Clock {
  double time = 0;          // game clock
  double unscaledTime = 0;  // real clock since start-up
  double fixedTime = 0;
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;  // a long stall runs at most this much game time at once
  double accumulator = 0;
  uint64_t frameCount = 0;
  uint64_t stepCount = 0;
  bool inFixedStep = false;
  bool stepSequencesRan = false;  // this step's sequences have been resumed: a new wait is for the next step
  int targetFrameRate = 60;
};

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world game code talks to. Set by the constructor; a test makes its own.
  static World* Current();
  static World& Get();

  // Runs one frame that took `realDelta` seconds of real time.
  void Frame(float realDelta);
  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }

  GameObject* CreateObject(std::string name, Transform* parent = nullptr);
  // Copies an object tree with its components and their values. The copy is active if the
  // original is; "(Clone)" is appended to the copy's root name.
  GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
  GameObject* Instantiate(const GameObject* original, const Vec3& position, const Quat& rotation,
                          Transform* parent = nullptr);
  void Destroy(GameObject* object, float delay = 0);
  void Destroy(Component* component);
  // Destroys now, running OnDisable and OnDestroy; for scene unloading and world teardown.
  void DestroyImmediate(GameObject* object);

  // The first active object of that name. A name not found is remembered until an object of that
  // name is created or switched on, or any object is renamed, so that looking every frame for one
  // that is not there yet does not walk every object every frame (the pools switch objects on and
  // off all the time, so any object switched on would forget it every frame).
  GameObject* Find(std::string_view name) const;
  // An object was renamed (GameObject::SetName).
  static void NoteObjectRenamed() { ++objectChanges_; }
  GameObject* FindWithTag(std::string_view tag) const;
  void FindAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  const std::vector<GameObject*>& objects() const { return objects_; }

  // Systems (back ends) in call order.
  template <class T>
  T* AddSystem(std::unique_ptr<T> system);
  template <class T>
  T* GetSystem() const;

  Scheduler& scheduler() { return *scheduler_; }

  // Runs `fn` in the sequence phase of a later frame: the completion of address loads and other
  // "done on a later frame" work.
  void Defer(std::function<void()> fn);
  // Runs `fn` after this frame's deferred destroys (scene loads).
  void AtEndOfFrame(std::function<void()> fn);

  // Scenes: the handle new objects join (set by the scene manager).
  int activeSceneHandle() const { return activeScene_; }
  void SetActiveSceneHandle(int handle) { activeScene_ = handle; }
  // Destroys every root object of the given scene at once.
  void UnloadScene(int handle);

  // Lifecycle plumbing used by GameObject and Component.
  void OnComponentAttached(Component* c);
  void RefreshActivation(GameObject* root);
  void SetComponentEnabled(Component* c, bool value);
  void MarkTemplate(GameObject* object);

 private:
  static inline uint64_t objectChanges_ = 0;  // objects renamed, in any world
  // An object of this name was created or switched on: a remembered miss of the name is forgotten.
  void NoteObjectAppears(const GameObject* o);
  mutable std::string missedName_;
  mutable uint64_t missedAt_ = ~0ull;
  friend class GameObject;
  void RunPendingStarts();
  void RunHandlers(int list);
  void PhysicsSteps();
  void FlushDestroys();
  void CompactLists();
  void ApplyActivation(GameObject* object, bool active);
  void EnableComponent(Component* c);
  void DisableComponent(Component* c);
  void Register(Component* c);
  void Unregister(Component* c);
  void DestroyNow(GameObject* object);
  void DestroyComponentNow(Component* c);
  GameObject* InstantiateAt(const GameObject* original, Transform* parent, const Vec3* position,
                            const Quat* rotation);
  GameObject* CloneTree(const GameObject* original, Transform* parent, CloneMap& map);

  Clock clock_;
  std::vector<GameObject*> objects_;  // owned; index kept in worldSlot_
  std::vector<Component*> lists_[kHandlerListCount];
  bool listsDirty_ = false;
  bool objectsDirty_ = false;  // an object was destroyed since the table was last compacted
  std::vector<Component*> pendingStart_;  // entries of destroyed components are nulled
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<Ref<Component>> componentDestroyQueue_;
  struct Delayed {
    Ref<GameObject> object;
    double at;
  };
  std::vector<Delayed> delayedDestroys_;
  std::vector<std::function<void()>> deferred_, deferredNext_;
  std::vector<std::function<void()>> endOfFrame_;
  std::vector<std::pair<std::type_index, std::unique_ptr<EngineSystem>>> systems_;
  std::unique_ptr<Scheduler> scheduler_;
  std::deque<std::vector<Ref<GameObject>>> snapshotPool_;  // deque: nested cascades keep references
  int snapshotDepth_ = 0;
  int activeScene_ = 0;
  World* previous_ = nullptr;
};

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
  for (GameObject* o : objects_) {
    if (!o || o->template_ || o->destroyQueued_) continue;  // null: destroyed earlier this frame
    if (!includeInactive && !o->activeInHierarchy()) continue;
    for (auto& c : o->components())
      if (auto* t = dynamic_cast<T*>(c.get()))
        if (includeInactive || t->enabled()) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  for (GameObject* o : objects_) {
    if (!o || o->template_ || o->destroyQueued_) continue;  // null: destroyed earlier this frame
    if (!includeInactive && !o->activeInHierarchy()) continue;
    for (auto& c : o->components())
      if (auto* t = dynamic_cast<T*>(c.get()))
        if (includeInactive || t->enabled()) out.push_back(t);
  }
  return out;
}

template <class T>
T* World::AddSystem(std::unique_ptr<T> system) {
  T* raw = system.get();
  systems_.emplace_back(std::type_index(typeid(T)), std::move(system));
  return raw;
}

template <class T>
T* World::GetSystem() const {
  for (auto& [type, s] : systems_)
    if (type == std::type_index(typeid(T))) return static_cast<T*>(s.get());
  for (auto& [type, s] : systems_)
    if (auto* t = dynamic_cast<T*>(s.get())) return t;
  return nullptr;
}

}  // namespace engine
