#include "road/roadside/ObjectPool.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "road/Pool.h"

namespace roadpool {

bool IsFree(const ObjectRef& object) {
  const engine::GameObject* o = object.Get();
  return o && !o->activeInHierarchy();
}

engine::GameObject* CopyInactive(const engine::GameObject* source, engine::Transform* parent, std::string_view pool) {
  if (!source) {
    engine::Log::Warning(pool, ": a template is missing; no copy made");
    return nullptr;
  }
  engine::GameObject* copy = engine::World::Get().Instantiate(source, parent);
  if (copy) copy->SetActive(false);
  return copy;
}

engine::GameObject* CopyRandomTemplate(const ObjectList& templates, engine::Transform* parent, std::string_view pool) {
  if (templates.empty()) {
    engine::Log::Warning(pool, ": no templates to copy");
    return nullptr;
  }
  const int k = engine::Random::R(0, static_cast<int>(templates.size()));
  return CopyInactive(templates[static_cast<size_t>(k)].Get(), parent, pool);
}

engine::GameObject* TakeObject(ObjectList& list, int& cursor, const ObjectList& templates,
                               engine::Transform* growParent, std::string_view pool) {
  const int taken = Take(
      static_cast<int>(list.size()), cursor, [&](int i) { return IsFree(list[static_cast<size_t>(i)]); },
      [&] {
        engine::GameObject* copy = CopyRandomTemplate(templates, growParent, pool);
        if (!copy) return false;
        list.emplace_back(copy);
        return true;
      });
  return taken < 0 ? nullptr : list[static_cast<size_t>(taken)].Get();
}

void DeactivateAll(const ObjectList& list) {
  for (const ObjectRef& ref : list)
    if (engine::GameObject* o = ref.Get()) o->SetActive(false);
}

}  // namespace roadpool
