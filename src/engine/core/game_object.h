#pragma once
// A named node of the scene tree with a transform and components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace engine {

class World;

class GameObject : public Object {
 public:
  explicit GameObject(std::string name = "GameObject");
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  // Creates an object in the current world, active, at the root (or under `parent`).
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  // The first active object with exactly this name, in any loaded scene.
  static GameObject* Find(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  const std::string& name() const { return name_; }
  void SetName(std::string name);
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void SetLayer(int layer);
  // Sets the layer of this object and its whole subtree.
  void SetLayerRecursively(int layer);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool value);

  // The scene this object belongs to (its root's); -1 for the survive-scene-loads scene.
  int sceneHandle() const;
  bool isTemplate() const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  void GetComponents(std::vector<T*>& out) const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    GetComponentsInChildren(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Destroys after the end of the frame (or after `delay` game seconds).
  static void Destroy(GameObject* object, float delay = 0);
  static void Destroy(Component* component);
  static void DontDestroyOnLoad(GameObject* object);
  bool destroyQueued() const { return destroyQueued_; }

 private:
  friend class World;
  friend class Transform;
  friend class Component;
  void AttachComponent(Component* c);
  void OnParentChanged();

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyQueued_ = false;
  bool building_ = false;  // under construction by Instantiate: no handlers yet
  int scene_ = 0;          // scene handle of a root object
  bool template_ = false;  // an address or content template: never active, never found
  size_t worldSlot_ = 0;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

// Maps originals to copies during Instantiate, so components can point their references at the copy.
class CloneMap {
 public:
  GameObject* Map(GameObject* original) const;
  Component* Map(Component* original) const;
  template <class T>
  void Remap(Ref<T>& ref) const {
    if (T* t = ref.Get()) {
      if constexpr (std::is_base_of_v<Component, T>) ref = static_cast<T*>(Map(static_cast<Component*>(t)));
      else ref = static_cast<T*>(Map(static_cast<GameObject*>(t)));
    }
  }
  template <class T>
  void Remap(T*& ptr) const {
    if (ptr) {
      if constexpr (std::is_base_of_v<Component, T>) ptr = static_cast<T*>(Map(static_cast<Component*>(ptr)));
      else ptr = static_cast<T*>(Map(static_cast<GameObject*>(ptr)));
    }
  }
  std::vector<std::pair<const Object*, Object*>> pairs;  // sorted by original for lookup
};

// --- templates ---

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
  auto* c = new T(std::forward<Args>(args)...);
  c->handlers_ = Component::HandlersOf<T>();
  c->kinds_ = Component::KindsOf<T>();
  if constexpr (std::is_copy_constructible_v<T>) {
    c->cloner_ = [](const Component& src) -> Component* {
      auto* copy = new T(static_cast<const T&>(src));
      copy->handlers_ = src.handlers();
      copy->kinds_ = src.kinds();
      return copy;
    };
  }
  AttachComponent(c);
  return c;
}

template <class T>
T* GameObject::GetComponent() const {
  constexpr uint32_t kinds = Component::KindsOf<T>();
  for (auto& c : components_)
    if (!c->destroyQueued_ && (kinds == 0 || (c->kinds_ & kinds) == kinds))  // a kind rules most out cheaply
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
  for (auto& c : components_)
    if (!c->destroyQueued_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (Transform* child : transform_.children())
    if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return;
  GetComponents(out);
  for (Transform* child : transform_.children())
    child->gameObject()->GetComponentsInChildren(out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = &transform_; t; t = t->parent())
    if (T* c = t->gameObject()->GetComponent<T>()) return c;
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return owner_ ? owner_->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return owner_ ? owner_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent() const {
  return owner_ ? owner_->GetComponentInParent<T>() : nullptr;
}

}  // namespace engine
