/*
 * Keeps builders in one shared map from path to entry and turns them into templates or shared
 * assets on first request. A template belongs to the world it was built in and is built again for
 * another one, while an asset stays cached until it is registered again or dropped. The
 * asynchronous door defers the same lookup through the current world; the synchronous one copies
 * the template at once.
 */
#include "engine/scene/assets.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {
namespace {
// One path can carry a template builder and an asset maker side by side, since each registration
// fills in only its own fields.
struct Entry {
  AssetRegistry::TemplateBuilder buildTemplate;
  std::type_index type = std::type_index(typeid(void));
  std::function<std::shared_ptr<void>()> make;
  std::shared_ptr<void> cached;
  Ref<GameObject> built;
  World* builtIn = nullptr;
};
std::map<std::string, Entry, std::less<>>& Registry() {
  static std::map<std::string, Entry, std::less<>> r;
  return r;
}
}  // namespace

void AssetRegistry::RegisterTemplate(std::string path, TemplateBuilder build) {
  Entry& e = Registry()[std::move(path)];
  e.buildTemplate = std::move(build);
  e.built.Reset();
}

void AssetRegistry::RegisterErased(std::string path, std::type_index type, std::function<std::shared_ptr<void>()> make) {
  Entry& e = Registry()[std::move(path)];
  e.type = type;
  e.make = std::move(make);
  e.cached.reset();
}

bool AssetRegistry::Has(std::string_view path) { return Registry().find(path) != Registry().end(); }

bool AssetRegistry::HasTemplate(std::string_view path) {
  auto it = Registry().find(path);
  return it != Registry().end() && it->second.buildTemplate;
}

GameObject* AssetRegistry::Template(std::string_view path) {
  auto it = Registry().find(path);
  if (it == Registry().end() || !it->second.buildTemplate) return nullptr;
  Entry& e = it->second;
  World* w = World::Current();
  if (!w) return nullptr;
  // A built root counts only while it is alive and belongs to the current world; otherwise the
  // builder runs again.
  if (GameObject* g = e.built.Get(); g && e.builtIn == w) return g;
  // The root is named after the last part of the path: "Cars/Sedan" has its slash at 4, so the
  // name starts at 5 and reads "Sedan"; without a slash the whole path is used.
  GameObject* root = w->CreateObject(std::string(path.substr(path.rfind('/') == std::string_view::npos
                                                                   ? 0
                                                                   : path.rfind('/') + 1)));
  w->MarkTemplate(root);
  e.buildTemplate(*root);
  e.built = root;
  e.builtIn = w;
  return root;
}

std::shared_ptr<void> AssetRegistry::AssetErased(std::string_view path, std::type_index type) {
  auto it = Registry().find(path);
  if (it == Registry().end() || !it->second.make) return nullptr;
  Entry& e = it->second;
  // Asset<T> casts the result back without a check of its own, so the type must match exactly
  // here; asking for a base class of the registered type is refused too.
  if (e.type != type) {
    Log::Warning("asset '", path, "' is of another type than asked for");
    return nullptr;
  }
  // A maker that returns null leaves the cache empty and is called again on the next request.
  if (!e.cached) e.cached = e.make();
  return e.cached;
}

void AssetRegistry::Clear() { Registry().clear(); }

void AssetRegistry::DropInstances() {
  for (auto& [path, e] : Registry()) {
    e.cached.reset();
    e.built.Reset();
    e.builtIn = nullptr;
  }
}

namespace detail {
void DeferLoad(std::function<void()> fn) {
  if (World* w = World::Current()) w->Defer(std::move(fn));
}
void LogMissing(std::string_view what, std::string_view address) {
  Log::Warning("no ", what, " at address '", address, "'");
}
}  // namespace detail

void Addressables::InstantiateAsync(std::string address, std::function<void(GameObject*)> done, Transform* parent) {
  // The parent may be gone by the time the copy is made: hold it weakly.
  Ref<GameObject> parentRef = parent ? parent->gameObject() : nullptr;
  // Kept apart from parentRef because a null reference alone cannot tell "no parent asked for"
  // from "parent destroyed meanwhile".
  bool wantedParent = parent != nullptr;
  detail::DeferLoad([address = std::move(address), done = std::move(done), parentRef, wantedParent] {
    GameObject* t = AssetRegistry::Template(address);
    GameObject* copy = nullptr;
    if (!t) {
      detail::LogMissing("template", address);
    } else if (wantedParent && !parentRef) {
      Log::Warning("InstantiateAsync '", address, "': the parent was destroyed before the copy was made");
    } else {
      copy = World::Get().Instantiate(t, parentRef ? &parentRef->transform() : nullptr);
    }
    if (done) done(copy);
  });
}

GameObject* Content::Instantiate(std::string_view path, Transform* parent) {
  GameObject* t = AssetRegistry::Template(path);
  if (!t) return nullptr;
  return World::Get().Instantiate(t, parent);
}

}  // namespace engine
