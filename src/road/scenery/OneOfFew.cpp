/*
 * Each enable draws one index and switches every part on or off against it, which also clears the
 * previous choice.
 */
#include "road/scenery/OneOfFew.h"

#include "engine/core/random.h"

void OneOfFew::OnCloned(const engine::CloneMap& map) {
  for (auto& o : objs) map.Remap(o);
}

void OneOfFew::OnEnable() {
  // Without parts the draw below would have an empty range.
  if (objs.empty()) return;
  const int k = engine::Random::R(0, static_cast<int>(objs.size()));
  for (int i = 0; i < static_cast<int>(objs.size()); ++i)
    if (engine::GameObject* o = objs[static_cast<size_t>(i)].Get()) o->SetActive(i == k);
}
