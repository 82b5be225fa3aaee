#include "engine/core/world.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scheduler.h"

namespace engine {
namespace {
World* g_current = nullptr;
constexpr int kListUpdate = 0, kListFixed = 1, kListAfterPhysics = 2, kListLate = 3;
constexpr uint32_t kListBits[kHandlerListCount] = {kHandlerUpdate, kHandlerFixedUpdate, kHandlerAfterPhysics,
                                                   kHandlerLateUpdate};
}  // namespace

World* World::Current() { return g_current; }
World& World::Get() { return *g_current; }

World::World() : scheduler_(std::make_unique<Scheduler>()) {
  previous_ = g_current;
  g_current = this;
  for (auto& l : lists_) l.reserve(256);
  objects_.reserve(1024);
}

World::~World() {
  World* saved = g_current;
  g_current = this;
  // Roots first; children go with them. Templates too: nothing survives the world.
  for (size_t i = 0; i < objects_.size(); ++i) {
    GameObject* o = objects_[i];
    if (o && !o->transform_.parent()) DestroyNow(o);
  }
  for (GameObject* o : objects_)
    if (o) DestroyNow(o);
  scheduler_->Clear();
  while (!systems_.empty()) systems_.pop_back();  // reverse order of adding
  g_current = saved == this ? previous_ : saved;
}

// ---- the frame ------------------------------------------------------------------------------
// One frame runs, in this order:
//   1. clocks: real delta; game delta = min(real, maximumDeltaTime) x time scale
//   2. systems' BeginFrame: input devices and action maps
//   3. Start of components enabled since the last frame
//   4. physics steps due (fixed 0.02 s, as many as the game clock owes), each:
//        per-step handlers -> systems' PhysicsStep (collider sync to transforms, simulation,
//        contact dispatch) -> after-step handlers -> sequences waiting for a step.
//      A sequence that waits for the next physics step from inside a step's handlers resumes at
//      the end of that same step, after its simulation; from anywhere else (a frame phase, or the
//      step's own sequence pass) at the end of the next step. Either way it runs before the
//      following step's handlers, so work a handler hands to a sequence is done by then.
//   5. Start of components enabled during the steps, then per-frame handlers
//   6. work deferred from earlier frames (address loads), sequences waiting on frames, game or
//      real seconds or conditions, delayed destroys that are due
//   7. late handlers
//   8. systems' Animate: animators, particles, trails
//   9. systems' Render
//  10. sequences waiting for the end of the frame
//  11. systems' EndFrame, deferred destroys, end-of-frame work (scene loads), list compaction
void World::Frame(float realDelta) {
  World* saved = g_current;
  g_current = this;
  Clock& c = clock_;
  if (realDelta < 0) realDelta = 0;
  ++c.frameCount;
  c.unscaledDeltaTime = realDelta;
  c.unscaledTime += realDelta;
  c.deltaTime = std::min(realDelta, c.maximumDeltaTime) * c.timeScale;
  c.time += c.deltaTime;

  for (auto& [type, s] : systems_) s->BeginFrame();
  RunPendingStarts();
  PhysicsSteps();
  RunPendingStarts();
  RunHandlers(kListUpdate);

  if (!deferred_.empty()) {
    // Callbacks may defer more work: that goes to deferredNext_ and runs next frame.
    std::vector<std::function<void()>> run;
    run.swap(deferred_);
    for (auto& fn : run) fn();
  }
  scheduler_->Run(SequencePhase::Frame);
  if (!delayedDestroys_.empty()) {
    for (size_t i = 0; i < delayedDestroys_.size();) {
      if (c.time >= delayedDestroys_[i].at) {
        if (GameObject* o = delayedDestroys_[i].object.Get()) Destroy(o);
        delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<long>(i));
      } else {
        ++i;
      }
    }
  }
  RunHandlers(kListLate);
  for (auto& [type, s] : systems_) s->Animate(c.deltaTime);
  for (auto& [type, s] : systems_) s->Render();
  scheduler_->Run(SequencePhase::EndOfFrame);
  for (auto& [type, s] : systems_) s->EndFrame();

  FlushDestroys();
  if (!endOfFrame_.empty()) {
    std::vector<std::function<void()>> run;
    run.swap(endOfFrame_);
    for (auto& fn : run) fn();
    FlushDestroys();
  }
  for (auto& fn : deferredNext_) deferred_.push_back(std::move(fn));
  deferredNext_.clear();
  CompactLists();
  scheduler_->Compact();
  g_current = saved;
}

void World::PhysicsSteps() {
  Clock& c = clock_;
  c.accumulator += c.deltaTime;
  // A hair of tolerance so that 0.02 added fifty times makes fifty steps, not forty-nine.
  while (c.accumulator >= c.fixedDeltaTime - 1e-7) {
    c.accumulator -= c.fixedDeltaTime;
    ++c.stepCount;
    c.fixedTime += c.fixedDeltaTime;
    c.inFixedStep = true;
    c.stepSequencesRan = false;
    RunHandlers(kListFixed);
    for (auto& [type, s] : systems_) s->PhysicsStep(c.fixedDeltaTime);
    RunHandlers(kListAfterPhysics);
    c.stepSequencesRan = true;
    scheduler_->Run(SequencePhase::PhysicsStep);
    c.inFixedStep = false;
  }
  if (c.accumulator < 0) c.accumulator = 0;
}

void World::RunHandlers(int list) {
  auto& l = lists_[list];
  size_t n = l.size();  // components registered during this pass start next time
  for (size_t i = 0; i < n; ++i) {
    Component* comp = l[i];
    if (!comp || !comp->started_) continue;
    switch (list) {
      case kListUpdate: comp->Update(); break;
      case kListFixed: comp->FixedUpdate(); break;
      case kListAfterPhysics: comp->AfterPhysics(); break;
      default: comp->LateUpdate(); break;
    }
  }
}

void World::RunPendingStarts() {
  if (pendingStart_.empty()) return;
  // Start handlers may enable more components; those join the list and start in this pass.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* comp = pendingStart_[i];
    if (!comp || comp->started_) continue;
    if (!comp->onEnableCalled_ || !comp->isActiveAndEnabled()) continue;
    comp->started_ = true;
    comp->startQueued_ = false;
    pendingStart_[i] = nullptr;
    comp->Start();
  }
  // A component switched off before it started leaves the list (enabling it queues it again), so
  // pools of objects woken once and put away are not walked every frame.
  pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(),
                                     [](Component* x) {
                                       if (x == nullptr || x->started_) return true;
                                       if (x->onEnableCalled_) return false;
                                       x->startQueued_ = false;
                                       return true;
                                     }),
                      pendingStart_.end());
}

void World::CompactLists() {
  if (listsDirty_) {
    for (int k = 0; k < kHandlerListCount; ++k) {
      auto& l = lists_[k];
      size_t out = 0;
      for (size_t i = 0; i < l.size(); ++i) {
        if (!l[i]) continue;
        l[out] = l[i];
        l[out]->listSlot_[k] = static_cast<int32_t>(out);
        ++out;
      }
      l.resize(out);
    }
    listsDirty_ = false;
  }
  // Only a frame that destroyed objects leaves holes in the object table.
  if (!objectsDirty_) return;
  size_t out = 0;
  for (size_t i = 0; i < objects_.size(); ++i) {
    if (!objects_[i]) continue;
    objects_[out] = objects_[i];
    objects_[out]->worldSlot_ = out;
    ++out;
  }
  objects_.resize(out);
  objectsDirty_ = false;
}

void World::Defer(std::function<void()> fn) { deferredNext_.push_back(std::move(fn)); }
void World::AtEndOfFrame(std::function<void()> fn) { endOfFrame_.push_back(std::move(fn)); }

// ---- objects --------------------------------------------------------------------------------

GameObject* World::CreateObject(std::string name, Transform* parent) {
  auto* o = new GameObject(std::move(name));
  o->worldSlot_ = objects_.size();
  objects_.push_back(o);
  NoteObjectAppears(o);
  o->scene_ = activeScene_;
  if (parent) {
    o->transform_.parent_ = parent;
    parent->children_.push_back(&o->transform_);
  }
  RefreshActivation(o);
  return o;
}

void World::NoteObjectAppears(const GameObject* o) {
  if (missedAt_ != ~0ull && o->name_ == missedName_) missedAt_ = ~0ull;
}

GameObject* World::Find(std::string_view name) const {
  if (missedAt_ == objectChanges_ && missedName_ == name) return nullptr;
  for (GameObject* o : objects_)
    if (o && o->activeInHierarchy_ && !o->destroyQueued_ && o->name_ == name) return o;
  missedName_.assign(name);
  missedAt_ = objectChanges_;
  return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
  for (GameObject* o : objects_)
    if (o && o->activeInHierarchy_ && !o->destroyQueued_ && o->tag_ == tag) return o;
  return nullptr;
}

void World::FindAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
  for (GameObject* o : objects_)
    if (o && o->activeInHierarchy_ && !o->destroyQueued_ && o->tag_ == tag) out.push_back(o);
}

void World::MarkTemplate(GameObject* object) {
  object->template_ = true;
  object->scene_ = -2;
  RefreshActivation(object);
}

void World::OnComponentAttached(Component* c) {
  GameObject* o = c->owner_;
  if (o->building_ || !o->activeInHierarchy_) return;
  c->awoken_ = true;
  c->Awake();
  if (c->enabled_ && o->activeInHierarchy_ && !c->destroyQueued_) EnableComponent(c);
}

void World::SetComponentEnabled(Component* c, bool value) {
  if (c->enabled_ == value) return;
  c->enabled_ = value;
  GameObject* o = c->owner_;
  if (!o || !o->activeInHierarchy_ || !c->awoken_) return;
  if (value) EnableComponent(c);
  else DisableComponent(c);
}

void World::Register(Component* c) {
  for (int k = 0; k < kHandlerListCount; ++k) {
    if (!(c->handlers_ & kListBits[k]) || c->listSlot_[k] >= 0) continue;
    c->listSlot_[k] = static_cast<int32_t>(lists_[k].size());
    lists_[k].push_back(c);
  }
}

void World::Unregister(Component* c) {
  for (int k = 0; k < kHandlerListCount; ++k) {
    if (c->listSlot_[k] < 0) continue;
    lists_[k][static_cast<size_t>(c->listSlot_[k])] = nullptr;
    c->listSlot_[k] = -1;
    listsDirty_ = true;
  }
}

void World::EnableComponent(Component* c) {
  if (c->onEnableCalled_) return;
  c->onEnableCalled_ = true;
  Register(c);
  if (!c->started_ && !c->startQueued_) {
    c->startQueued_ = true;
    pendingStart_.push_back(c);
  }
  c->OnEnable();
}

void World::DisableComponent(Component* c) {
  if (!c->onEnableCalled_) return;
  c->onEnableCalled_ = false;
  Unregister(c);
  c->OnDisable();
}

void World::ApplyActivation(GameObject* o, bool active) {
  if (active && !o->activeInHierarchy_) NoteObjectAppears(o);
  o->activeInHierarchy_ = active;
  if (active) {
    // Components added by a handler on the way are handled by AddComponent itself.
    for (size_t i = 0; i < o->components_.size() && o->activeInHierarchy_; ++i) {
      Component* c = o->components_[i].get();
      if (c->destroyQueued_) continue;
      if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
      }
      if (c->enabled_ && o->activeInHierarchy_) EnableComponent(c);
    }
  } else {
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      scheduler_->StopAll(c);
      DisableComponent(c);
    }
  }
}

void World::RefreshActivation(GameObject* root) {
  auto desired = [](GameObject* o) {
    Transform* p = o->transform_.parent_;
    return o->activeSelf_ && !o->building_ && !o->template_ &&
           (p ? p->owner_->activeInHierarchy_ : true);
  };
  if (desired(root) == root->activeInHierarchy_) return;
  // Handlers may re-parent, switch or destroy anything: walk a snapshot and re-check each object.
  if (snapshotDepth_ >= static_cast<int>(snapshotPool_.size())) snapshotPool_.emplace_back();
  auto& snap = snapshotPool_[static_cast<size_t>(snapshotDepth_++)];
  snap.clear();
  snap.push_back(root);
  for (size_t i = 0; i < snap.size(); ++i)
    if (GameObject* o = snap[i].Get())
      for (Transform* child : o->transform_.children_) snap.push_back(child->owner_);
  for (size_t i = 0; i < snap.size(); ++i) {
    GameObject* o = snap[i].Get();
    if (!o) continue;
    bool want = desired(o);
    if (want != o->activeInHierarchy_) ApplyActivation(o, want);
  }
  snap.clear();
  --snapshotDepth_;
}

void World::Destroy(GameObject* object, float delay) {
  if (!object || object->destroyQueued_) return;
  if (delay > 0) {
    delayedDestroys_.push_back({object, clock_.time + delay});
    return;
  }
  object->destroyQueued_ = true;
  destroyQueue_.push_back(object);
}

void World::Destroy(Component* component) {
  if (!component || component->destroyQueued_) return;
  component->destroyQueued_ = true;
  componentDestroyQueue_.push_back(component);
}

void World::DestroyImmediate(GameObject* object) {
  if (object) DestroyNow(object);
}

void World::FlushDestroys() {
  for (int round = 0; round < 16 && (!destroyQueue_.empty() || !componentDestroyQueue_.empty()); ++round) {
    std::vector<Ref<Component>> comps;
    comps.swap(componentDestroyQueue_);
    for (auto& r : comps)
      if (Component* c = r.Get()) DestroyComponentNow(c);
    std::vector<Ref<GameObject>> objs;
    objs.swap(destroyQueue_);
    for (auto& r : objs)
      if (GameObject* o = r.Get()) DestroyNow(o);
    // Hand the buffers back so steady-state destroys do not allocate.
    if (componentDestroyQueue_.empty()) {
      comps.clear();
      componentDestroyQueue_.swap(comps);
    }
    if (destroyQueue_.empty()) {
      objs.clear();
      destroyQueue_.swap(objs);
    }
  }
}

void World::DestroyComponentNow(Component* c) {
  GameObject* o = c->owner_;
  scheduler_->StopAll(c);
  DisableComponent(c);
  if (c->awoken_) c->OnDestroy();
  scheduler_->StopAll(c);  // OnDestroy may have started one
  for (auto& p : pendingStart_)
    if (p == c) p = nullptr;
  auto& list = o->components_;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == c) {
      list.erase(list.begin() + static_cast<long>(i));
      break;
    }
}

void World::DestroyNow(GameObject* object) {
  Ref<GameObject> self = object;
  // Switch the subtree off first (OnDisable everywhere), then OnDestroy children first.
  object->destroyQueued_ = true;
  if (object->activeInHierarchy_) {
    bool was = object->activeSelf_;
    object->activeSelf_ = false;
    RefreshActivation(object);
    if (!self) return;
    object->activeSelf_ = was;
  }
  while (!object->transform_.children_.empty()) {
    GameObject* child = object->transform_.children_.back()->owner_;
    DestroyNow(child);
  }
  for (size_t i = 0; i < object->components_.size(); ++i) {
    Component* c = object->components_[i].get();
    scheduler_->StopAll(c);
    if (c->awoken_ && !c->destroyQueued_) {
      c->destroyQueued_ = true;
      c->OnDestroy();
    }
    scheduler_->StopAll(c);
    Unregister(c);
    for (auto& p : pendingStart_)
      if (p == c) p = nullptr;
  }
  object->transform_.DetachFromParent();
  for (Transform* child : object->transform_.children_) child->parent_ = nullptr;  // created by OnDestroy
  object->transform_.children_.clear();
  if (object->worldSlot_ < objects_.size() && objects_[object->worldSlot_] == object) {
    objects_[object->worldSlot_] = nullptr;
    objectsDirty_ = true;
  }
  delete object;
}

void World::UnloadScene(int handle) {
  for (size_t i = 0; i < objects_.size(); ++i) {
    GameObject* o = objects_[i];
    if (o && !o->transform_.parent_ && o->scene_ == handle) DestroyNow(o);
  }
}

// ---- instantiate -----------------------------------------------------------------------------

GameObject* World::CloneTree(const GameObject* original, Transform* parent, CloneMap& map) {
  auto* o = new GameObject(original->name_);
  o->worldSlot_ = objects_.size();
  objects_.push_back(o);
  NoteObjectAppears(o);
  o->building_ = true;
  o->tag_ = original->tag_;
  o->layer_ = original->layer_;
  o->activeSelf_ = original->activeSelf_;
  o->scene_ = activeScene_;
  o->transform_.localPosition_ = original->transform_.localPosition_;
  o->transform_.localRotation_ = original->transform_.localRotation_;
  o->transform_.localScale_ = original->transform_.localScale_;
  if (parent) {
    o->transform_.parent_ = parent;
    parent->children_.push_back(&o->transform_);
  }
  map.pairs.emplace_back(original, o);
  for (auto& c : original->components_) {
    if (c->destroyQueued_) continue;
    if (!c->cloner_) {
      Log::Warning("Instantiate: a component of '", original->name_, "' cannot be copied and was left out");
      continue;
    }
    Component* copy = c->cloner_(*c);
    copy->cloner_ = c->cloner_;
    copy->owner_ = o;
    o->components_.emplace_back(copy);
    map.pairs.emplace_back(c.get(), copy);
  }
  for (Transform* child : original->transform_.children_) CloneTree(child->owner_, &o->transform_, map);
  return o;
}

GameObject* World::Instantiate(const GameObject* original, Transform* parent) {
  return InstantiateAt(original, parent, nullptr, nullptr);
}

GameObject* World::Instantiate(const GameObject* original, const Vec3& position, const Quat& rotation,
                               Transform* parent) {
  return InstantiateAt(original, parent, &position, &rotation);
}

GameObject* World::InstantiateAt(const GameObject* original, Transform* parent, const Vec3* position,
                                 const Quat* rotation) {
  if (!original) {
    Log::Warning("Instantiate: nothing to copy");
    return nullptr;
  }
  CloneMap map;
  GameObject* copy = CloneTree(original, nullptr, map);
  copy->name_ += "(Clone)";
  std::sort(map.pairs.begin(), map.pairs.end());
  for (auto& [from, to] : map.pairs)
    if (auto* c = dynamic_cast<Component*>(to)) c->OnCloned(map);
  if (parent) {
    copy->transform_.parent_ = parent;
    parent->children_.push_back(&copy->transform_);
  }
  // Place it before it wakes, so Awake and OnEnable see the final pose.
  if (position) copy->transform_.SetPositionAndRotation(*position, *rotation);
  else copy->transform_.MarkDirty();
  for (auto& [from, to] : map.pairs)
    if (auto* g = dynamic_cast<GameObject*>(to)) g->building_ = false;
  RefreshActivation(copy);
  return copy;
}

GameObject* CloneMap::Map(GameObject* original) const {
  auto it = std::lower_bound(pairs.begin(), pairs.end(), std::pair<const Object*, Object*>(original, nullptr),
                             [](auto& a, auto& b) { return a.first < b.first; });
  if (it != pairs.end() && it->first == original) return static_cast<GameObject*>(it->second);
  return original;
}

Component* CloneMap::Map(Component* original) const {
  auto it = std::lower_bound(pairs.begin(), pairs.end(), std::pair<const Object*, Object*>(original, nullptr),
                             [](auto& a, auto& b) { return a.first < b.first; });
  if (it != pairs.end() && it->first == original) return static_cast<Component*>(it->second);
  return original;
}

}  // namespace engine
