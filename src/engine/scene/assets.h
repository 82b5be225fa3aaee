#pragma once
// Content by name. Two front doors over one registry:
//  - Addressables: builders registered under an address ("Main/CarsManager", "CarSetup/..."),
//    instantiated or loaded asynchronously: the callback runs on a later frame, with nothing when
//    the address is unknown.
//  - Content: lookup by path ("Cars/...", "Materials/..."), synchronous, nothing when missing.
// A template is a game object built once, kept inactive outside every scene, and copied on use.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/math.h"

namespace engine {

class GameObject;
class Transform;

class AssetRegistry {
 public:
  using TemplateBuilder = std::function<void(GameObject& root)>;

  // A template: `build` fills the given (inactive) root object.
  static void RegisterTemplate(std::string path, TemplateBuilder build);
  // A data asset of type T made by `make` the first time it is asked for, then shared.
  template <class T>
  static void RegisterAsset(std::string path, std::function<std::shared_ptr<T>()> make) {
    RegisterErased(std::move(path), std::type_index(typeid(T)),
                   [make = std::move(make)]() -> std::shared_ptr<void> { return make(); });
  }
  static bool Has(std::string_view path);
  static bool HasTemplate(std::string_view path);
  // The template object itself (built on first use), or null.
  static GameObject* Template(std::string_view path);
  template <class T>
  static std::shared_ptr<T> Asset(std::string_view path) {
    return std::static_pointer_cast<T>(AssetErased(path, std::type_index(typeid(T))));
  }
  // Forget everything (tests).
  static void Clear();
  // Drop built templates and cached assets but keep the builders (a new world).
  static void DropInstances();

 private:
  static void RegisterErased(std::string path, std::type_index type, std::function<std::shared_ptr<void>()> make);
  static std::shared_ptr<void> AssetErased(std::string_view path, std::type_index type);
};

class Addressables {
 public:
  // Copies the template at `address` on a later frame; `done` gets the copy or null.
  static void InstantiateAsync(std::string address, std::function<void(GameObject*)> done,
                               Transform* parent = nullptr);
  template <class T>
  static void LoadAssetAsync(std::string address, std::function<void(std::shared_ptr<T>)> done);
};

class Content {
 public:
  static GameObject* LoadTemplate(std::string_view path) { return AssetRegistry::Template(path); }
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    return AssetRegistry::Asset<T>(path);
  }
  // Copies a template at once; null when missing.
  static GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);
};

namespace detail {
void DeferLoad(std::function<void()> fn);
void LogMissing(std::string_view what, std::string_view address);
}  // namespace detail

template <class T>
void Addressables::LoadAssetAsync(std::string address, std::function<void(std::shared_ptr<T>)> done) {
  detail::DeferLoad([address = std::move(address), done = std::move(done)] {
    auto asset = AssetRegistry::Asset<T>(address);
    if (!asset) detail::LogMissing("asset", address);
    if (done) done(asset);
  });
}

}  // namespace engine
