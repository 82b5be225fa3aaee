/*
 * Implements scene objects and the non-template part of their components. Objects hold their own
 * name, layer, flags and component list, while anything that affects other objects, such as
 * lookup, activation, destruction and sequences, is passed to the current World. State changes are
 * stored here first and World is told afterwards, so it sees the new values.
 */
#include "engine/core/game_object.h"

#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(this) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return World::Get().CreateObject(std::move(name), parent);
}
GameObject* GameObject::Find(std::string_view name) { return World::Get().Find(name); }

void GameObject::SetName(std::string name) {
  name_ = std::move(name);
  World::NoteObjectRenamed();
}
GameObject* GameObject::FindWithTag(std::string_view tag) { return World::Get().FindWithTag(tag); }
std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  World::Get().FindAllWithTag(tag, out);
  return out;
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::Warning("layer ", layer, " of '", name_, "' is outside 0..31; kept ", layer_);
    return;
  }
  layer_ = layer;
}

void GameObject::SetLayerRecursively(int layer) {
  SetLayer(layer);
  // An out-of-range layer is refused at each object in turn, so the whole subtree keeps its old
  // layers.
  for (Transform* c : transform_.children()) c->gameObject()->SetLayerRecursively(layer);
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  // Only the object's own flag changes here; activeInHierarchy_ also depends on the parents and is
  // left to World.
  activeSelf_ = value;
  World::Get().RefreshActivation(this);
}

// scene_ counts only on a root, so the value is read there and a child follows its root when it is
// moved to another parent.
int GameObject::sceneHandle() const {
  const Transform* t = &transform_;
  while (t->parent()) t = t->parent();
  return t->gameObject()->scene_;
}

// Anything below a template counts as one too.
bool GameObject::isTemplate() const {
  for (const Transform* t = &transform_; t; t = t->parent())
    if (t->gameObject()->template_) return true;
  return false;
}

void GameObject::AttachComponent(Component* c) {
  // The owner is set before World hears of the component, so code reached from there can use
  // gameObject(). components_ takes ownership of the pointer.
  c->owner_ = this;
  components_.emplace_back(c);
  World::Get().OnComponentAttached(c);
}

void GameObject::OnParentChanged() { World::Get().RefreshActivation(this); }

void GameObject::Destroy(GameObject* object, float delay) { World::Get().Destroy(object, delay); }
void GameObject::Destroy(Component* component) { World::Get().Destroy(component); }

void GameObject::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  // The whole tree is marked through its root, even when a child is passed in.
  Transform* root = object->transform_.root();
  root->gameObject()->scene_ = -1;
}

// ---- Component ----

Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
Component::~Component() = default;

// These accessors need an attached component: owner_ is still null in a component's constructor,
// because AddComponent attaches it afterwards.
Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name(); }
std::string_view Component::tag() const { return owner_->tag(); }
bool Component::CompareTag(std::string_view t) const { return owner_->CompareTag(t); }

void Component::SetEnabled(bool value) {
  // With no owner there is nothing to notify, so just the flag is stored.
  if (!owner_) {
    enabled_ = value;
    return;
  }
  World::Get().SetComponentEnabled(this, value);
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

SequenceHandle Component::StartSequence(Sequence sequence) { return StartSequence({}, std::move(sequence)); }

SequenceHandle Component::StartSequence(std::string_view name, Sequence sequence) {
  // Sequences end when their object is switched off, so none may start on an inactive one; the
  // caller gets a default handle.
  if (!owner_ || !owner_->activeInHierarchy()) {
    Log::Warning("sequence '", name, "' not started: '", owner_ ? owner_->name() : std::string("?"),
                 "' is inactive");
    return {};
  }
  return World::Get().scheduler().Start(this, name, std::move(sequence));
}

void Component::StopSequence(std::string_view name) { World::Get().scheduler().StopNamed(this, name); }
void Component::StopSequence(SequenceHandle handle) { World::Get().scheduler().Stop(handle); }
void Component::StopAllSequences() { World::Get().scheduler().StopAll(this); }
bool Component::IsSequenceRunning(std::string_view name) const {
  return World::Get().scheduler().IsRunningNamed(this, name);
}

}  // namespace engine
