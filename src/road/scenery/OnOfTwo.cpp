#include "road/scenery/OnOfTwo.h"

#include "engine/core/random.h"

void OnOfTwo::OnEnable() {
  const bool first = engine::Random::Value() < chanceForFirst;
  engine::GameObject* a = firstObj.Get();
  if (a) a->SetActive(first);
  // The second follows the first's own flag, so exactly one of the two is shown.
  if (engine::GameObject* b = secondObj.Get()) b->SetActive(a ? !a->activeSelf() : !first);
}
