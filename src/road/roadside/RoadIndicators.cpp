/*
 * Turns the four template references into arrows for the road at Awake, replacing each with an
 * inactive copy of its own template or, with the stored setting off, of the empty one. From then
 * on the getters and HideArrows reach the copies. The setting is read once, before the loop, so
 * all four follow the same choice.
 */
#include "road/roadside/RoadIndicators.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/storage/kv_store.h"

bool RoadIndicators::indicatorsOn = true;

void RoadIndicators::OnCloned(const engine::CloneMap& map) {
  for (ObjectRef* r : {&gasIndicator, &serviceIndicator, &donutIndicator, &junkIndicator, &emptyIndicator})
    map.Remap(*r);
}

void RoadIndicators::Awake() {
  // A missing key counts as on; a stored value other than 1 counts as off.
  indicatorsOn = engine::Prefs::GetInt(kIndicatorsKey, 1) == 1;
  const char* names[] = {"gas", "service", "doughnut", "junkyard"};
  ObjectRef* arrows[] = {&gasIndicator, &serviceIndicator, &donutIndicator, &junkIndicator};
  for (int i = 0; i < 4; ++i) {
    engine::GameObject* source = indicatorsOn ? arrows[i]->Get() : emptyIndicator.Get();
    if (!source) {
      engine::Log::Warning("RoadIndicators: no ", indicatorsOn ? names[i] : "empty", " arrow template; the ",
                           names[i], " stops go unannounced");
      // With arrows off this field still holds its real template, which the getter would otherwise
      // hand out as an arrow.
      arrows[i]->Reset();
      continue;
    }
    engine::GameObject* copy = engine::World::Get().Instantiate(source);
    copy->SetActive(false);
    *arrows[i] = copy;
  }
}

void RoadIndicators::HideArrows() {
  for (ObjectRef* r : {&gasIndicator, &serviceIndicator, &donutIndicator, &junkIndicator})
    if (engine::GameObject* arrow = r->Get()) arrow->SetActive(false);
}
